#include "exercise/info_panel.h"

#include "platform/text.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/screen.h"

#include <algorithm>
#include <clocale>
#include <string>

namespace sentara {

using namespace sentara::literals;

namespace {

constexpr int kPanelWidth = 457;
constexpr int kPanelHeight = 230;
// Every value label carries this until the first summary replaces it.
constexpr const char* kPlaceholder = "Data";
// The tops of the three answer lines inside "Odpowiedzi".
constexpr int kAnswerTops[3] = {16, 32, 48};

// The small dialog face of the classic desktop, -11 pixels (8 points), in
// the window text colour; the toolkit draws it with its metric twin.
tk::TFont SummaryFont(bool bold)
{
    tk::TFont font;
    font.SetName("MS Sans Serif");
    font.SetHeight(-11);
    font.SetBold(bold);
    font.SetColor(tk::clWindowText);
    return font;
}

// A label sized to its text at (left, top), in its own font rather than the
// parent's.
tk::TLabel* AddLabel(tk::TControl* parent, const std::string& text, int left, int top, bool bold)
{
    auto* label = new tk::TLabel(parent);
    label->SetFont(SummaryFont(bold));
    label->SetLeft(left);
    label->SetTop(top);
    label->SetCaption(text);
    return label;
}

tk::TLabel* AddValue(tk::TControl* parent, int left, int top)
{
    return AddLabel(parent, kPlaceholder, left, top, true);
}

tk::TGroupBox* AddGroupBox(tk::TControl* parent, const std::string& caption, const tk::TRect& bounds)
{
    auto* box = new tk::TGroupBox(parent);
    box->SetFont(SummaryFont(false));
    box->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    box->SetCaption(caption);
    return box;
}

// A separator of the C library's number format, as CP1250. The application
// sets that format from the environment at start, so it is the system's.
// The locale's texts are UTF-8; one that CP1250 cannot hold (a narrow
// no-break space, say) becomes `fallback`.
std::string LocaleSeparator(const char* utf8, const std::string& fallback)
{
    const std::string_view text = utf8 != nullptr ? utf8 : "";
    if (!FitsCp1250(text))
        return fallback;
    return Utf8ToCp1250(text);
}

// The decimal point and the thousands separator of the system's number
// format. A locale without grouping gives no thousands separator.
struct NumberFormat {
    std::string decimalPoint;
    std::string thousands;
};

NumberFormat SystemNumberFormat()
{
    const lconv* format = std::localeconv();
    NumberFormat result{LocaleSeparator(format->decimal_point, "."), LocaleSeparator(format->thousands_sep, "\xA0")};
    if (result.decimalPoint.empty())
        result.decimalPoint = ".";
    return result;
}

// Count x 100 / n in hundredths, rounded half up, n being the three counts
// together (1 when they add up to 0): 2 of 3 gives 6667. 64-bit, so that no
// count can overflow it.
long long PercentHundredths(int count, long long n)
{
    return (static_cast<long long>(count) * 20000 + n) / (2 * n);
}

}  // namespace

tk::TRect InfoPanelBounds(int screenWidth, int screenHeight)
{
    const int left = (screenWidth - kPanelWidth) / 2;
    // trunc(h - 230 - 0.13 h) = trunc((87 h - 23000) / 100), exactly.
    const long long top = (87LL * screenHeight - 100LL * kPanelHeight) / 100;
    return tk::TRect{left, static_cast<int>(top), left + kPanelWidth, static_cast<int>(top) + kPanelHeight};
}

std::string PercentText(long long hundredths, std::string_view decimalPoint, std::string_view thousandsSeparator)
{
    // The magnitude as unsigned, so that the most negative value has one too.
    const unsigned long long magnitude = hundredths < 0 ? 0ULL - static_cast<unsigned long long>(hundredths)
                                                        : static_cast<unsigned long long>(hundredths);
    const std::string digits = std::to_string(magnitude / 100);
    std::string text = hundredths < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += thousandsSeparator;
        text += digits[i];
    }
    const unsigned long long fraction = magnitude % 100;
    text += decimalPoint;
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
    return text;
}

InfoPanel::InfoPanel(tk::TControl* owner)
    : tk::TPanel(owner)
{
    const tk::TRect bounds = InfoPanelBounds(tk::Screen().Width(), tk::Screen().Height());
    SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    // The panel draws no text of its own; in the labels' face, a new label
    // starts out in it and is not measured in the window's large font first.
    SetFont(SummaryFont(false));
    BuildTimes();
    BuildLevelBox();
    BuildAnswersBox();
}

void InfoPanel::BuildTimes()
{
    AddLabel(this, "Trening - podsumowanie", 8, 8, true);
    AddLabel(this, "Data", 32, 40, false);
    startDate_ = AddValue(this, 128, 40);
    AddLabel(this, "Czas trwania", 32, 64, false);
    timeWorked_ = AddValue(this, 128, 64);
    AddLabel(this, "min", 184, 64, false);
    AddLabel(this, "Czas do końca"_cp, 232, 64, false);
    timeLeft_ = AddValue(this, 328, 64);
    AddLabel(this, "min", 384, 64, false);
    AddLabel(this, "Liczba powtórzeń prezentacji dźwiękowej"_cp, 30, 208, false);
    replays_ = AddValue(this, 260, 208);
}

void InfoPanel::BuildLevelBox()
{
    levelBox_ = AddGroupBox(this, "Poziom", tk::TRect{24, 88, 24 + 185, 88 + 57});
    AddLabel(levelBox_, "początkowy"_cp, 8, 16, false);
    AddLabel(levelBox_, "aktualny", 8, 36, false);
    levelStart_ = AddValue(levelBox_, 104, 16);
    levelNow_ = AddValue(levelBox_, 104, 36);
}

void InfoPanel::BuildAnswersBox()
{
    answersBox_ = AddGroupBox(this, "Odpowiedzi", tk::TRect{232, 88, 232 + 205, 88 + 105});
    const std::string captions[3] = {"prawidłowe"_cp, "błędne"_cp, "przekr. czasu"};
    for (int line = 0; line < 3; ++line)
        AddLabel(answersBox_, captions[line], 8, kAnswerTops[line], false);
    for (int line = 0; line < 3; ++line) {
        const int top = kAnswerTops[line];
        answers_[line].count = AddValue(answersBox_, 88, top);
        AddLabel(answersBox_, "(", 120, top, false);
        answers_[line].percent = AddValue(answersBox_, 126, top);
        AddLabel(answersBox_, "%)", 170, top, false);
    }
    AddLabel(answersBox_, "Liczba poprawek", 8, 80, false);
    corrections_ = AddValue(answersBox_, 96, 80);
}

void InfoPanel::ShowSummary(const TRN_RESULTS& results, TimeValue timeLimit)
{
    startDate_->SetCaption(IsoDateText(results.StartTime));
    // Time left counts as the training-time rule does: pauses are no work,
    // and a training that ran over has nothing left rather than less.
    const TimeValue used = results.WorkTime - std::max<TimeValue>(0, results.PauseTime);
    timeLeft_->SetCaption(LongTimeText(std::max<TimeValue>(0, timeLimit - used)));
    timeWorked_->SetCaption(LongTimeText(results.WorkTime));
    levelStart_->SetCaption(std::to_string(results.LevelStart));
    levelNow_->SetCaption(std::to_string(results.LevelStop));
    replays_->SetCaption(std::to_string(results.Replays));
    corrections_->SetCaption(std::to_string(results.Corrections));

    const int counts[3] = {results.Correct, results.Incorrect, results.TimeExp};
    long long n = 0LL + results.Correct + results.Incorrect + results.TimeExp;
    if (n == 0)
        n = 1;
    const NumberFormat format = SystemNumberFormat();
    for (int line = 0; line < 3; ++line) {
        answers_[line].count->SetCaption(std::to_string(counts[line]));
        answers_[line].percent->SetCaption(
            PercentText(PercentHundredths(counts[line], n), format.decimalPoint, format.thousands));
    }
    Show();
}

}  // namespace sentara
