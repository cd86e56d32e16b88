// CP1250 texts through the widgets, colour values, fonts and text sizes.
#include "platform/text.h"
#include "toolkit/toolkit.h"

#include "printers.h"

#include <QColor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace tk;
using namespace sentara::literals;

// Checks the toolkit's text, colour, font and label handling against Qt's own view of the same
// values. Text goes in as CP1250 bytes made by the _cp literal, is read back through the widgets
// as the same bytes, and is compared on the Qt side with the UTF-8 original. The font tests set a
// size or height and read the other, and the label tests build on that: a changed font or caption
// must resize an auto-sized label at once. Expected widths are mostly taken from the measuring
// calls, so they don't depend on the exact pixels of a face.
TEST(Cp1250Text, CaptionsAndTextsRoundTripThroughEveryKind)
{
    const std::string polish = "Ąą Łł Śś Żż Źź Ćć Ńń Óó Ęę"_cp;
    // Nine pairs and eight spaces make 26; as UTF-8 the 18 letters would take two bytes each and
    // give 44.
    ASSERT_EQ(polish.size(), 26u); // one byte per letter in CP1250
    TForm form;
    // The order matters: the cast below takes index 3 as the TEdit, and having the form itself in
    // the list is what sets the window title checked at the end.
    std::vector<TControl*> controls{new TLabel(&form),  new TPanel(&form),    new TButton(&form),
                                    new TEdit(&form),   new TCheckBox(&form), new TRadioButton(&form),
                                    new TGroupBox(&form), new TSpeedButton(&form), new TRadioGroup(&form),
                                    new TComboBox(&form), &form};
    for (TControl* control : controls) {
        control->SetCaption(polish);
        EXPECT_EQ(control->Caption(), polish) << KindName(control->Kind());
        EXPECT_EQ(control->Text(), polish) << KindName(control->Kind());
    }
    // Qt holds the real characters, not the bytes.
    auto* edit = static_cast<TEdit*>(controls[3]);
    EXPECT_EQ(static_cast<QLineEdit*>(edit)->text(), QString::fromUtf8("Ąą Łł Śś Żż Źź Ćć Ńń Óó Ęę"));
    EXPECT_EQ(form.Widget()->windowTitle(), QString::fromUtf8("Ąą Łł Śś Żż Źź Ćć Ńń Óó Ęę"));
}

TEST(Cp1250Text, NamesHintsAndItemsRoundTrip)
{
    const std::string word = "Przedmioty różne"_cp;
    TPanel panel;
    panel.SetName(word);
    panel.SetHint(word);
    EXPECT_EQ(panel.Name(), word);
    EXPECT_EQ(panel.Hint(), word);

    TComboBox combo;
    combo.SetItems({"Ludzie", word, "Określenia"_cp});
    EXPECT_EQ(combo.Item(1), word);
    EXPECT_EQ(combo.Items().back(), "Określenia"_cp);
}

TEST(Colours, ValuesHaveRedInTheLowByte)
{
    struct Row {
        TColor value;
        int r, g, b;
    };
    // The hexadecimal rows show the byte order: 0x00D3AA85 has 0x85 in the low byte, so red is
    // 0x85, green 0xAA and blue 0xD3.
    const Row rows[] = {
        {clRed, 255, 0, 0},          {clBlue, 0, 0, 255},       {clGreen, 0, 128, 0},
        {clLime, 0, 255, 0},         {clYellow, 255, 255, 0},   {clWhite, 255, 255, 255},
        {clBlack, 0, 0, 0},          {0x00D3AA85, 0x85, 0xAA, 0xD3}, {0x000DBF58, 0x58, 0xBF, 0x0D},
        {clBtnFace, 240, 240, 240},  {clInfoBk, 255, 255, 225}, {clWindowText, 0, 0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ToQColor(row.value), QColor(row.r, row.g, row.b)) << std::hex << row.value;
        // The way back starts from three channels alone, which can't restore a system colour's
        // flag, so flagged values are checked in one direction.
        if (!(row.value & kSystemColorFlag)) {
            EXPECT_EQ(FromQColor(QColor(row.r, row.g, row.b)), row.value) << std::hex << row.value;
        }
    }
    // 0xD9A98C is 217 * 65536 + 169 * 256 + 140 = 14264716.
    EXPECT_EQ(RGB(0x8C, 0xA9, 0xD9), 14264716u);
}

TEST(Fonts, SizeAndHeightAreTwoViewsOfOneValue)
{
    struct Row {
        int points;
        int height;
    };
    // Height = -(points * 96 / 72), rounded half away from zero.
    const Row rows[] = {{8, -11}, {1, -1}, {2, -3}, {9, -12}, {10, -13}, {48, -64}};
    // Reading the size back must round too: 10 points become 13.33, stored as -13, and 13 * 72 /
    // 96 = 9.75 has to give 10, not 9.
    for (const Row& row : rows) {
        TFont font;
        font.SetSize(row.points);
        EXPECT_EQ(font.Height(), row.height) << row.points;
        EXPECT_EQ(font.Size(), row.points) << row.points;
    }
    TFont font;
    font.SetHeight(-11);
    EXPECT_EQ(font.Size(), 8);
    EXPECT_EQ(font.ToQFont().pixelSize(), 11);
    font.SetHeight(-13);
    EXPECT_EQ(font.Size(), 10);
}

TEST(Fonts, PositiveHeightIsTheWholeLine)
{
    TFont font;
    font.SetName("Arial");
    font.SetHeight(20);
    // A negative height is the pixel size of the characters, but a positive one must hold ascent
    // and descent as well. The lower bound rules out a font that fits only by being far too small.
    EXPECT_LE(QFontMetrics(font.ToQFont()).height(), 20);
    EXPECT_GT(QFontMetrics(font.ToQFont()).height(), 14);
}

TEST(Fonts, AssignmentRunsTheOwnersHookButKeepsIt)
{
    int changes = 0;
    TFont target;
    target.SetChangeHook([&] { ++changes; });
    TFont source;
    source.SetName("Arial");
    source.SetBold(true);
    // The source has no hook. Had assignment copied that too, the later SetSize would leave the
    // count at 1.
    target = source;
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(target.SameLook(source));
    target.SetSize(20);
    EXPECT_EQ(changes, 2);
}

TEST(TextSize, MeasuresGrowWithTheFont)
{
    TFont small;
    small.SetName("Arial");
    small.SetSize(8);
    TFont big = small;
    big.SetSize(24);
    const std::string text = "PROSZĘ POPRAWIĆ"_cp;
    // The size triples from 8 to 24 points; asking for more than double leaves room for rounding
    // to whole pixels.
    EXPECT_GT(TextWidth(big, text), 2 * TextWidth(small, text));
    EXPECT_GT(TextHeight(big), 2 * TextHeight(small));
    EXPECT_EQ(TextWidth(small, ""), 0);
    // Polish letters are measured as characters, not as their bytes.
    EXPECT_EQ(TextWidth(small, "Ł"_cp), QFontMetrics(small.ToQFont()).horizontalAdvance(QString::fromUtf8("Ł")));
}

TEST(Label, AutoSizeFollowsCaptionAndFont)
{
    TPanel panel;
    auto* label = new TLabel(&panel);
    label->Font().SetName("Arial");
    label->Font().SetSize(8);
    label->SetCaption("Tempo zadania");
    const int width8 = label->Width();
    const int height8 = label->Height();
    EXPECT_EQ(width8, label->TextWidth("Tempo zadania"));
    EXPECT_EQ(height8, label->TextHeight());

    label->Font().SetSize(16);
    // 8 points are 11 pixels and 16 points are 21, so one and a half times is a cautious bound for
    // a doubled size.
    EXPECT_GT(label->Width(), width8 * 3 / 2);
    EXPECT_GT(label->Height(), height8 * 3 / 2);

    label->SetCaption("Tempo zadania, dłuższe"_cp);
    EXPECT_EQ(label->Width(), label->TextWidth("Tempo zadania, dłuższe"_cp));

    // Without auto-size the size stays as set.
    label->SetAutoSize(false);
    label->SetBounds(5, 6, 10, 10);
    label->SetCaption("a much longer caption than ten pixels");
    // TRect holds edges, not sizes: left 5 plus width 10 gives 15, top 6 plus height 10 gives 16.
    EXPECT_EQ(label->BoundsRect(), (TRect{5, 6, 15, 16}));
}

TEST(Label, AutoSizeKeepsThePosition)
{
    TPanel panel;
    auto* label = new TLabel(&panel);
    label->SetBounds(37, 35, 1, 1);
    label->SetCaption("wyższy"_cp);
    EXPECT_EQ(label->Left(), 37);
    EXPECT_EQ(label->Top(), 35);
}

TEST(Label, WordWrapKeepsTheWidthAndGrowsTheHeight)
{
    TPanel panel;
    auto* label = new TLabel(&panel);
    label->SetWordWrap(true);
    // Wrapping is turned on before the width is set, since an auto-sized label without it takes
    // its width from the caption.
    label->SetWidth(60);
    label->SetCaption("Maksymalna ilość czasu przeznaczona na rozwiązanie zadania"_cp);
    EXPECT_EQ(label->Width(), 60);
    EXPECT_GT(label->Height(), 2 * label->TextHeight());
}

TEST(Label, AccelCharIsNotMeasured)
{
    TPanel panel;
    auto* label = new TLabel(&panel);
    label->SetCaption("&Zastosuj");
    EXPECT_EQ(label->Width(), label->TextWidth("Zastosuj"));
    // Only the flag changes here, so the label must measure itself again without a new caption;
    // the ampersand then counts as an ordinary character.
    label->SetShowAccelChar(false);
    EXPECT_EQ(label->Width(), label->TextWidth("&Zastosuj"));
}

} // namespace

namespace {

TEST(Fonts, ClassicFacesResolveToTheirMetricTwin)
{
    for (const char* face : {"Arial", "MS Sans Serif"}) {
        tk::TFont font;
        font.SetName(face);
        font.SetSize(10);
        // QFontInfo reports the face Qt really found, so this needs Liberation Sans installed.
        EXPECT_EQ(QFontInfo(font.ToQFont()).family().toStdString(), "Liberation Sans") << face;
    }
}

// One family per font: a list of them would make Qt sort every installed face
// for fallbacks at each new size.
TEST(Fonts, FacesAreAskedForByOneFamily)
{
    const struct {
        const char* face;
        const char* asked;
    } cases[] = {
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"microsoft sans serif", "Liberation Sans"},
        {"DejaVu Serif", "DejaVu Serif"},
    };
    for (const auto& c : cases) {
        tk::TFont font;
        font.SetName(c.face);
        // This looks at the request, not the match. Joining the list makes a second family show up
        // as a difference, and a face without a twin must pass through unchanged.
        EXPECT_EQ(font.ToQFont().families().join(QStringLiteral(", ")).toStdString(), c.asked) << c.face;
    }
}

} // namespace
