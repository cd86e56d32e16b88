// CBasePanelCont: the common settings groups built on a given panel.
#include "settings/common_settings_panel.h"

#include "platform/text.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/shape.h"
#include "toolkit/up_down.h"
#include "toolkit/virtual_keys.h"

#include <algorithm>
#include <vector>

namespace sentara {

namespace {

// Builds groups of settings controls on a panel the caller supplies, plus the two buttons of the
// dialog around it. Each group is a borderless panel with a shape for its box and frame, filled
// through small helpers that take UTF-8 texts and convert them to CP1250. The controls are kept as
// plain pointers in members, which the event handlers and the threshold code use later. Two groups
// are placed from the panel's height and the buttons from its bounds, so the panel needs its final
// size first. Tab order and naming walk the finished controls and come last.
std::string Cp(std::string_view utf8)
{
    return Utf8ToCp1250(utf8);
}

// Places `control` so that its vertical middle is that of `anchor`.
void CentreOn(tk::TControl& control, const tk::TControl& anchor)
{
    // The control's height must be final by now, while its top is simply replaced, so callers pass
    // 0 for it. A taller control moves up: for an anchor at top 29, height 17, a control 24 high
    // lands at 29 + (-7) / 2 = 26, the division cutting toward zero.
    control.SetTop(anchor.Top() + (anchor.Height() - control.Height()) / 2);
}

} // namespace

// Builds no controls; the flags are only kept until BuildBasicGroup chooses between a check box
// and a plain label for each numeric row.
CBasePanelCont::CBasePanelCont(RowFlags rowFlags, tk::TControl* parent) : tk::TForm(parent), rowFlags_(rowFlags) {}

CBasePanelCont::~CBasePanelCont() = default;

// --- Pieces ----------------------------------------------------------------------

GroupParts CBasePanelCont::MakeGroup(tk::TPanel& panel, int left, int top, int width, int height,
                                     tk::TColor colour)
{
    // Children of the group are placed relative to it, so a group can be moved without touching
    // its contents.
    GroupParts parts;
    parts.group = new tk::TPanel(&panel);
    parts.group->SetBevelInner(tk::TBevelCut::bvNone);
    parts.group->SetBevelOuter(tk::TBevelCut::bvNone);
    parts.group->SetColor(panel.Color());
    parts.group->SetBounds(left, top, width, height);
    // The shape draws the group: a filled box in the group colour with the
    // default black one-pixel frame.
    parts.shape = new tk::TShape(parts.group);
    // The shape follows the group's size by its alignment and needs no bounds of its own. It is
    // made before the group's other controls, which have to show on top of it.
    parts.shape->SetAlign(tk::TAlign::alClient);
    parts.shape->SetBrushColor(colour);
    return parts;
}

// The title goes into `parts`, so the group must already exist with its final width. Called after
// the shapes are made, so that none of them covers the text.
void CBasePanelCont::AddTitle(GroupParts& parts, std::string_view titleUtf8)
{
    parts.title = new tk::TLabel(parts.group);
    parts.title->SetTransparent(true);
    parts.title->Font().SetUnderline(true);
    parts.title->SetCaption(Cp(titleUtf8));
    parts.title->SetTop(2);
    // Centring reads the label's width, so font and caption are set first. In a group 200 wide, a
    // title of 120 starts at 40.
    parts.title->SetLeft((parts.group->Width() - parts.title->Width()) / 2);
}

// A negative `width` keeps the width the new box already has; the height is never changed.
tk::TCheckBox* CBasePanelCont::MakeCheckBox(tk::TPanel& group, std::string_view captionUtf8, int left, int top,
                                            int width, tk::TColor colour)
{
    auto* box = new tk::TCheckBox(&group);
    box->SetCaption(Cp(captionUtf8));
    box->SetColor(colour);
    box->SetBounds(left, top, width < 0 ? box->Width() : width, box->Height());
    return box;
}

tk::TLabel* CBasePanelCont::MakeLabel(tk::TPanel& group, std::string_view captionUtf8, int left, int top,
                                      tk::TColor colour)
{
    auto* label = new tk::TLabel(&group);
    label->SetColor(colour);
    label->SetCaption(Cp(captionUtf8));
    label->SetLeft(left);
    label->SetTop(top);
    return label;
}

// `index` counts from 0 in the order of `itemsUtf8`, so the items have to be added before it is
// set: index 1 of "wolne", "normalne", "szybkie" selects "normalne".
tk::TComboBox* CBasePanelCont::MakeList(tk::TPanel& group, std::initializer_list<const char*> itemsUtf8, int index,
                                        int left, int top, int width, int height, tk::TComboBoxStyle style)
{
    auto* list = new tk::TComboBox(&group, style);
    list->SetColor(tk::clInfoBk);
    for (const char* item : itemsUtf8)
        list->AddItem(Cp(item));
    list->SetItemIndex(index);
    list->SetBounds(left, top, width, height);
    return list;
}

// Ties an edit and its spinner into one checked entry. Entering remembers the text, leaving runs
// the checks, and a refused text is replaced by the remembered one. The handlers hold references
// to both controls, so neither may be destroyed while the other can still raise events.
void CBasePanelCont::MakeNumericEdit(tk::TEdit& edit, tk::TUpDown& spinner)
{
    edit.SetColor(tk::clInfoBk);
    edit.SetBorder(tk::TEditBorder::Flat);
    spinner.SetAssociate(&edit);
    edit.OnEnter = [this, &edit] { RememberText(edit); };
    edit.OnExit = [this, &edit, &spinner] { AcceptEntry(edit, spinner); };
    edit.OnKeyDown = [this, &edit, &spinner](int& key, tk::TShiftState) {
        // Other keys go on to the edit untouched.
        if (key != tk::vk::Up && key != tk::vk::Down)
            return;
        StepWithKey(edit, spinner, key == tk::vk::Up);
        // The key is passed by reference and cleared even when the typed text was refused, so the
        // arrow is used up here in either case.
        key = 0;
    };
}

// --- Basic group -----------------------------------------------------------------

NumericRow CBasePanelCont::BuildNumericRow(tk::TPanel& group, tk::TColor colour, int row, int pitch, bool showBox,
                                           std::string_view captionUtf8, std::string_view hintUtf8, int minimum,
                                           int maximum, int position)
{
    // With the basic group's width of 200 the box starts at 16, the edit covers 153 to 178 and the
    // spinner 178 to 195, so the two stand edge to edge. Rows count from 1: at a pitch of 24 the
    // first lies at 29, which leaves room for the title.
    const int width = group.Width();
    const int top = pitch * row + 5;
    NumericRow parts;
    parts.box = MakeCheckBox(group, captionUtf8, width / 12, top, width * 4 / 6, colour);
    parts.box->SetChecked(true);
    parts.box->SetHint(Cp(hintUtf8));
    parts.label = MakeLabel(group, captionUtf8, width / 12, top, colour);
    // Box and label share one place and one caption, and exactly one of them is shown. The hidden
    // box stays ticked, so a row without a visible box starts editable.
    parts.box->SetVisible(showBox);
    parts.label->SetVisible(!showBox);

    parts.edit = new tk::TEdit(&group);
    parts.edit->SetBounds(width - 47, 0, 25, parts.edit->Height());
    parts.edit->SetHint(Cp(hintUtf8));
    // Centred on the box even when the label is the one shown, so rows line up the same way in
    // both forms.
    CentreOn(*parts.edit, *parts.box);
    parts.spinner = new tk::TUpDown(&group);
    parts.spinner->SetBounds(width - 22, 0, 17, 24);
    parts.spinner->SetHint(Cp(hintUtf8));
    CentreOn(*parts.spinner, *parts.box);
    // The range goes in before the position, so that the position is set against this row's limits
    // and not the spinner's initial ones.
    parts.spinner->SetMin(minimum);
    parts.spinner->SetMax(maximum);
    parts.spinner->SetPosition(position);
    parts.spinner->SetIncrement(1);
    MakeNumericEdit(*parts.edit, *parts.spinner);

    // A ticked row is editable; the handler is installed after the default
    // state, so building the row runs no handler.
    parts.box->OnClick = [box = parts.box, edit = parts.edit, spinner = parts.spinner] {
        // The handler holds copies of the three pointers, because `parts` is gone once this
        // function returns. BuildBasicGroup unticks the reaction time row after this handler is in
        // place.
        edit->SetEnabled(box->Checked());
        spinner->SetEnabled(box->Checked());
    };
    return parts;
}

// A negative `height` or `pitch` asks for the default; zero is taken as given. The default pitch
// comes from the height actually used, so a caller who passes only a height of 220 gets 220 / 7.3,
// cut to 30.
void CBasePanelCont::BuildBasicGroup(tk::TPanel& panel, tk::TColor colour, int height, int pitch)
{
    constexpr int kRows = 6;
    constexpr int kWidth = 200;
    // Single-precision factors, cut toward zero: 177 and 24 for six rows.
    if (height < 0)
        height = static_cast<int>((static_cast<float>(kRows) + 1.1f) * 25.0f);
    // The divisor leaves room for six rows, the title above them and a margin below: with 177 and
    // 24 the last list ends at 6 * 24 + 4 + 24 = 172.
    if (pitch < 0)
        pitch = static_cast<int>(static_cast<float>(height) / (static_cast<float>(kRows) + 1.3f));

    basicGroup = MakeGroup(panel, 15, 15, kWidth, height, colour);
    tk::TPanel& group = *basicGroup.group;
    group.SetHint(Cp("Ustawienia podstawowe."));
    // Three more shapes inside the box; the middle one, framed in the group
    // colour, hides the inner lines of the other two, so the group still
    // shows one box with a black frame.
    for (int i = 0; i < 3; ++i) {
        basicShapes[i] = new tk::TShape(&group);
        basicShapes[i]->SetBrushColor(colour);
    }
    // At the default height the first shape ends at 70 and the second starts at 107. The third
    // spans 35 to 167 and so covers both inner edges; its left of 1 and width of 198 spare the
    // black frame at the sides.
    basicShapes[0]->SetBounds(0, 0, kWidth, 70);
    basicShapes[1]->SetBounds(0, height - 70, kWidth, 70);
    basicShapes[2]->SetBounds(1, height / 5, kWidth - 2, 3 * height / 4);
    basicShapes[2]->SetPenColor(colour);
    AddTitle(basicGroup, "Ustawienia podstawowe");

    const NumericRow level = BuildNumericRow(group, colour, 1, pitch, rowFlags_.level, "Poziom trudności",
                                             "Początkowy poziom trudności.", 1, 100, 1);
    const NumericRow training =
        BuildNumericRow(group, colour, 2, pitch, rowFlags_.trainingTime, "Czas treningu [min]",
                        "Ilość czasu przeznaczonego na trening.", 5, 60, 30);
    const NumericRow reaction = BuildNumericRow(
        group, colour, 3, pitch, rowFlags_.reactionTime, "Czas reakcji [min]",
        "Maksymalna ilość czasu przeznaczona\nna rozwiązanie pojedynczego zadania.", 1, 5, 3);
    const NumericRow corrections = BuildNumericRow(
        group, colour, 4, pitch, rowFlags_.corrections, "Liczba poprawek",
        "Maksymalna liczba dopuszczalnych poprawek\ndla pojedynczego zadania.", 1, 3, 2);
    // The reaction time starts switched off.
    reaction.box->SetChecked(false);

    // The row structures are local, so their pointers are copied to the members through which the
    // rest of the class reaches these controls.
    CkPoziom = level.box, LPoziom = level.label, EPoziom = level.edit, UDPoziom = level.spinner;
    CkCzasTreningu = training.box, LCzasTreningu = training.label;
    ECzasTreningu = training.edit, UDCzasTreningu = training.spinner;
    CkCzasReakcji = reaction.box, LCzasReakcji = reaction.label;
    ECzasReakcji = reaction.edit, UDCzasReakcji = reaction.spinner;
    CkLiczbaPoprawek = corrections.box, LLiczbaPoprawek = corrections.label;
    ELiczbaPoprawek = corrections.edit, UDLiczbaPoprawek = corrections.spinner;
    // NameControls keeps a name set here and puts its prefix in front; a control left without one
    // gets a running number.
    LPoziom->SetName("LPoziom"), CkPoziom->SetName("CkPoziom");
    EPoziom->SetName("EPoziom"), UDPoziom->SetName("UDPoziom");
    LCzasTreningu->SetName("LCzasTreningu"), CkCzasTreningu->SetName("CkCzasTreningu");
    ECzasTreningu->SetName("ECzasTreningu"), UDCzasTreningu->SetName("UDCzasTreningu");
    LCzasReakcji->SetName("LCzasReakcji"), CkCzasReakcji->SetName("CkCzasReakcji");
    ECzasReakcji->SetName("ECzasReakcji"), UDCzasReakcji->SetName("UDCzasReakcji");
    LLiczbaPoprawek->SetName("LLiczbaPoprawek"), CkLiczbaPoprawek->SetName("CkLiczbaPoprawek");
    ELiczbaPoprawek->SetName("ELiczbaPoprawek"), UDLiczbaPoprawek->SetName("UDLiczbaPoprawek");

    const std::string infoHint = Cp("Informacja wyświetlana na pasku\nkontrolnym ćwiczenia.");
    LInformacja = MakeLabel(group, "Informacja", 16, 5 * pitch + 6, colour);
    // Automatic sizing has to be off before the width is set, or the label could go back to the
    // width of its caption.
    LInformacja->SetAutoSize(false);
    LInformacja->SetWidth(kWidth * 4 / 5);
    LInformacja->SetHint(infoHint);
    CBInfoPanel = MakeList(group, {"brak", "poziom", "wszystko"}, 1, LInformacja->Left() + 100, 0, 80, 24,
                           tk::TComboBoxStyle::csDropDownList);
    CBInfoPanel->SetName("CBInfoPanel");
    CBInfoPanel->Font().SetSize(9);
    CBInfoPanel->SetHint(infoHint);
    // Done after the font is set, so that the list's final height is the one centred.
    CentreOn(*CBInfoPanel, *LInformacja);

    const std::string paceHint = Cp("Opóźnienia pomiędzy zdarzeniami podczas zadania.");
    LSzybkosc = MakeLabel(group, "Tempo zadania", 16, 6 * pitch + 6, colour);
    LSzybkosc->SetName("LSzybkosc");
    LSzybkosc->SetHint(paceHint);
    CBSzybkosc = MakeList(group, {"wolne", "normalne", "szybkie"}, 1, 16 + 100, 6 * pitch + 4, 80, 24,
                          tk::TComboBoxStyle::csDropDownList);
    CBSzybkosc->SetName("CBSzybkosc");
    CBSzybkosc->Font().SetSize(9);
    CBSzybkosc->SetHint(paceHint);
}

// --- Thresholds group --------------------------------------------------------------

void CBasePanelCont::BuildThresholdRow(tk::TPanel& group, tk::TColor colour, int row, std::string_view captionUtf8,
                                       std::string_view hintUtf8, tk::TLabel*& caption, tk::TLabel*& percent,
                                       tk::TEdit*& edit, tk::TUpDown** spinner, int minimum, int maximum,
                                       int position)
{
    // For the group of 185 by 120 the rows lie at 76 * row / 3 + 10, which gives 35, 60 and 86.
    const int width = group.Width();
    const int h = group.Height();
    const int top = static_cast<int>((h - h / 5 - h / 6) * row / 3) + h / 12;
    // The label and edit parameters are references to pointers, so the members passed in are
    // filled as the controls are made.
    caption = MakeLabel(group, captionUtf8, width / 5, top, colour);
    caption->SetTransparent(true);
    percent = MakeLabel(group, "%", width * 4 / 5 + 10, top, colour);
    percent->SetTransparent(true);

    edit = new tk::TEdit(&group);
    // With a spinner the edit covers 111 to 136, where the spinner's fixed left begins. Without
    // one it takes the spinner's 17 pixels as well (25 + 17 = 42), so the right edges of the rows
    // agree. A different group width needs the spinner's left changed too.
    edit->SetBounds(width * 3 / 5, 0, spinner ? 25 : 42, edit->Height());
    edit->SetColor(tk::clInfoBk);
    edit->SetBorder(tk::TEditBorder::Flat);
    CentreOn(*edit, *caption);
    // A null `spinner` makes a display row: it returns before any hint or handler is attached, and
    // the hint, range and position arguments go unused.
    if (!spinner) {
        // A field that only shows: Tab passes it by.
        edit->SetReadOnly(true);
        edit->SetTabStop(false);
        return;
    }
    const std::string hint = Cp(hintUtf8);
    caption->SetHint(hint);
    edit->SetHint(hint);
    *spinner = new tk::TUpDown(&group);
    (*spinner)->SetBounds(136, 0, 17, 24);
    (*spinner)->SetHint(hint);
    CentreOn(**spinner, *caption);
    (*spinner)->SetMin(minimum);
    (*spinner)->SetMax(maximum);
    (*spinner)->SetPosition(position);
    (*spinner)->SetIncrement(1);
    // By now the member behind `edit` points at this control. AcceptEntry depends on that: it
    // compares addresses to tell which threshold was typed.
    MakeNumericEdit(*edit, **spinner);
}

// Stands 15 pixels above the panel's bottom edge, so the panel's height must be set before: a
// height of 400 puts the group at 265. The left of 225 is 10 pixels past the basic group's right
// edge.
void CBasePanelCont::BuildThresholdsGroup(tk::TPanel& panel, tk::TColor colour)
{
    thresholdsGroup = MakeGroup(panel, 225, panel.Height() - 120 - 15, 185, 120, colour);
    tk::TPanel& group = *thresholdsGroup.group;
    group.SetName("PRegulacjaPoziomuTrudnosci");
    group.SetHint(Cp("Progi poziomu trudności"));
    AddTitle(thresholdsGroup, "Progi poziomu trudności");

    // The ranges are offset by the 15 points the thresholds keep between them: 15 to 100 here, 0
    // to 85 for the lower one. Whatever value one takes, the other therefore has a permitted value
    // far enough away.
    BuildThresholdRow(group, colour, 1, "wyższy",
                      "Procent poprawnych odpowiedzi koniecznych\ndo klasyfikacji na poziom wyższy.",
                      LPoziomWyzszy, percentLabels[0], EPoziomWyzszy, &UDPoziomWyzszy, 15, 100, 80);
    BuildThresholdRow(group, colour, 2, "niższy",
                      "Procent poprawnych odpowiedzi, poniżej którego\nnastępuje klasyfikacja na poziom niższy.",
                      LPoziomNizszy, percentLabels[1], EPoziomNizszy, &UDPoziomNizszy, 0, 85, 60);
    BuildThresholdRow(group, colour, 3, "aktualny", "", LPoziomAktualny, percentLabels[2], EPoziomAktualny,
                      nullptr, 0, 0, 0);
    EPoziomWyzszy->SetName("EPoziomWyzszy"), UDPoziomWyzszy->SetName("UDPoziomWyzszy");
    EPoziomNizszy->SetName("EPoziomNizszy"), UDPoziomNizszy->SetName("UDPoziomNizszy");
    EPoziomAktualny->SetName("EPoziomAktualny");
    // Both spinners must exist here. Their starting positions of 60 and 80 show as "60-79".
    EPoziomAktualny->SetText(KeptLevelRange(UDPoziomNizszy->Position(), UDPoziomWyzszy->Position()));

    // The wiring is crossed on purpose: the clicked threshold keeps its value and the other gives
    // way. With 60 and 75, stepping the upper one down to 74 makes FitLowerThreshold move the
    // lower one to 59.
    UDPoziomWyzszy->OnClick = [this](tk::TUDBtnType) { FitLowerThreshold(); };
    UDPoziomNizszy->OnClick = [this](tk::TUDBtnType) { FitUpperThreshold(); };
}

// --- Input devices and feedback --------------------------------------------------

void CBasePanelCont::BuildInputDevicesGroup(tk::TPanel& panel, tk::TColor colour)
{
    devicesGroup = MakeGroup(panel, 420, panel.Height() - 120 - 15, 175, 120, colour);
    AddTitle(devicesGroup, "Urządzenia peryferyjne");
    tk::TPanel& group = *devicesGroup.group;
    const int left = group.Width() / 5;
    // Heights are given in twelfths of the group, so the boxes lie at 30, 50, 70 and 90.
    auto top = [&](int b) { return group.Height() * b / 12; };
    CkKlawiatura = MakeCheckBox(group, "klawiatura", left, top(3), -1, colour);
    CkPanel = MakeCheckBox(group, "panel", left, top(5), -1, colour);
    CkMysz = MakeCheckBox(group, "mysz", left, top(7), -1, colour);
    CkEkran = MakeCheckBox(group, "ekran dotykowy", left, top(9), 110, colour);
    CkKlawiatura->SetName("CkKlawiatura");
    CkPanel->SetName("CkPanel");
    CkMysz->SetName("CkMysz");
    CkEkran->SetName("CkEkran");
    // Ticked before the handlers are installed, while the device boxes are still being set up one
    // by one.
    CkKlawiatura->SetChecked(true);
    CkMysz->SetChecked(true);
    for (tk::TCheckBox* box : {CkKlawiatura, CkPanel, CkMysz, CkEkran})
        box->OnClick = [this, box] { KeepOneDevice(box); };
}

// Keeps at least one input device ticked: when the last one is unticked, it is ticked again at
// once. Several may be ticked together.
void CBasePanelCont::KeepOneDevice(tk::TCheckBox* clicked)
{
    // One ticked box is enough to leave everything as it is. Null pointers are skipped, so the
    // check can also run before the boxes are built.
    for (const tk::TCheckBox* box : {CkEkran, CkKlawiatura, CkMysz, CkPanel})
        if (box && box->Checked())
            return;
    const bool isDevice = clicked && (clicked == CkEkran || clicked == CkKlawiatura || clicked == CkMysz ||
                                      clicked == CkPanel);
    // A null pointer or a control that is not one of the four falls back to the keyboard.
    tk::TCheckBox* again = isDevice ? clicked : CkKlawiatura;
    if (again)
        again->SetChecked(true);
}

// Shares its left edge and width with the input devices group and stands above it, so the two form
// one column in the tab order. Its boxes have no click handler, so all three may be unticked.
void CBasePanelCont::BuildFeedbackGroup(tk::TPanel& panel, tk::TColor colour)
{
    feedbackGroup = MakeGroup(panel, 420, 15, 175, 86, colour);
    AddTitle(feedbackGroup, "Inf. zwrotna o wykonaniu");
    tk::TPanel& group = *feedbackGroup.group;
    const int left = group.Width() / 8;
    const int width = group.Width() * 4 / 5;
    auto top = [&](int b) { return group.Height() * b / 20; };
    CkInformacjaWzrokowa = MakeCheckBox(group, "wzrokowa", left, top(6), width, colour);
    CkInformacjaSluchowa = MakeCheckBox(group, "słuchowa", left, top(10), width, colour);
    CkInformacjaZmianyPoziomu = MakeCheckBox(group, "zmiana poziomu", left, top(14), width, colour);
    CkInformacjaWzrokowa->SetName("CkInformacjaWzrokowa");
    CkInformacjaSluchowa->SetName("CkInformacjaSluchowa");
    CkInformacjaZmianyPoziomu->SetName("CkInformacjaZmianyPoziomu");
    CkInformacjaWzrokowa->SetChecked(true);
}

// --- Dialog buttons ----------------------------------------------------------------

void CBasePanelCont::BuildDialogButtons(tk::TPanel& panel, tk::TForm& form)
{
    // Buttons of an earlier call are removed first, so calling again replaces the pair. Deleting a
    // null pointer does nothing, which covers the first call.
    delete BZastosuj;
    delete BAnuluj;
    BZastosuj = BAnuluj = nullptr;

    // Automatic sizing stays off while style and buttons change and comes back once both buttons
    // are placed, so the form is fitted to the finished layout.
    form.SetAutoSize(false);
    form.SetBorderStyle(tk::TBorderStyle::bsDialog);
    form.SetPosition(tk::TPosition::poScreenCenter);
    form.SetBorderWidth(8);
    form.SetColor(tk::clBtnFace);

    // The buttons belong to the form, not to the panel. Their places are worked out from the
    // panel's own Left and Top, which requires the panel to lie directly on that form.
    auto makeButton = [&form](std::string_view captionUtf8, tk::TModalResult result) {
        auto* button = new tk::TButton(&form);
        button->SetCaption(Cp(captionUtf8));
        button->SetWidth(80);
        button->SetModalResult(result);
        button->Font().SetName("MS Sans Serif");
        button->Font().SetSize(8);
        button->SetVisible(true);
        return button;
    };
    BZastosuj = makeButton("&Zastosuj", tk::mrOk);
    // The 80 here and below is the width set in makeButton and has to change with it. For a panel
    // at left 0 and 610 wide, this button starts at 530 and the other at 442, with a gap of 8.
    BZastosuj->SetLeft(panel.Left() + panel.Width() - 80);
    BZastosuj->SetTop(panel.Top() + panel.Height() + 8);
    BZastosuj->SetDefault(true);
    BAnuluj = makeButton("&Anuluj", tk::mrCancel);
    BAnuluj->SetLeft(BZastosuj->Left() - 80 - 8);
    BAnuluj->SetTop(BZastosuj->Top());
    BAnuluj->SetCancel(true);

    form.SetAutoSize(true);
    panel.SetBevelInner(tk::TBevelCut::bvLowered);
    panel.SetBevelOuter(tk::TBevelCut::bvNone);
}

// --- Tab order -----------------------------------------------------------------------

void CBasePanelCont::OrderTabsDownColumns(tk::TPanel& panel)
{
    // Middles of controls on one line (an edit centred on its check box)
    // lie this close; the rows of a group are further apart.
    constexpr int kSameRow = 6;
    // Positions are turned from group to panel coordinates, so that stops of different groups can
    // be compared.
    struct Stop {
        tk::TControl* control;
        int column;  // the left edge of its group
        int middle;  // its vertical middle on the panel
        int left;
    };
    std::vector<Stop> stops;
    // Looks exactly one level deep: controls lying directly on the panel, or in a panel inside a
    // group, are not collected.
    for (tk::TControl* group : panel.Children()) {
        if (group->Kind() != tk::Kind::Panel)
            continue;
        for (tk::TControl* child : group->Children()) {
            // Controls that cannot take the focus are left out, and so is the read-only field of
            // the thresholds, whose tab stop is off.
            if (child->IsWindowed() && child->TabStop())
                stops.push_back({child, group->Left(), group->Top() + child->Top() + child->Height() / 2,
                                 group->Left() + child->Left()});
        }
    }
    // The tolerance for one line is not applied here. "Closer than 6" is no valid sort order: 50
    // and 54 would count as equal, 54 and 58 too, but not 50 and 58. Sorting by exact middles
    // first and cutting into lines afterwards avoids that.
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
        return a.column != b.column ? a.column < b.column : a.middle < b.middle;
    });
    // Each line of a column is read from left to right.
    for (std::size_t begin = 0; begin < stops.size();) {
        // A line holds at least its first stop, so the loop always advances. Each further stop is
        // compared with the one before it, not with the first: middles of 50, 54 and 58 make one
        // line.
        std::size_t end = begin + 1;
        while (end < stops.size() && stops[end].column == stops[begin].column &&
               stops[end].middle - stops[end - 1].middle < kSameRow)
            ++end;
        std::stable_sort(stops.begin() + static_cast<std::ptrdiff_t>(begin),
                         stops.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Stop& a, const Stop& b) { return a.left < b.left; });
        begin = end;
    }
    std::vector<tk::TControl*> order;
    for (const Stop& stop : stops)
        order.push_back(stop.control);
    // Then the dialog buttons, as they stand from left to right.
    for (tk::TControl* button : {static_cast<tk::TControl*>(BAnuluj), static_cast<tk::TControl*>(BZastosuj)})
        if (button != nullptr)
            order.push_back(button);
    // The buttons are not among the panel's children, hence their separate place at the end; those
    // not built are skipped. Call this after the groups and buttons exist, since later controls
    // would be missing from the order.
    tk::TControl::SetTabOrder(order);
}

// --- Naming ------------------------------------------------------------------------

void CBasePanelCont::NameControls(tk::TControl& container, std::string_view prefix)
{
    // The container itself keeps its name; only what lies inside is renamed.
    for (tk::TControl* child : container.Children()) {
        std::string name = child->Name();
        // The counter is a member, so numbering runs on through nested containers and later calls
        // instead of starting again and repeating a number.
        if (name.empty())
            name = std::to_string(nameCounter_++);
        // The prefix goes in front of whatever name is there, so a second pass over the same
        // container adds it twice: "A" turns "LPoziom" into "ALPoziom", then "AALPoziom".
        child->SetName(std::string(prefix) + name);
        // Only panels and group boxes are entered, so the inner parts of any other control keep
        // their names.
        if (child->Kind() == tk::Kind::Panel || child->Kind() == tk::Kind::GroupBox)
            NameControls(*child, prefix);
    }
}

} // namespace sentara
