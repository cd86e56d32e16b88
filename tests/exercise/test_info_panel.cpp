// The training summary panel: where it goes on the screen, its labels and
// group boxes with their texts, places and fonts, and the summary texts it
// writes from a results record.
#include "exercise/info_panel.h"

#include "platform/text.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/screen.h"

#include <QFontInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <clocale>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace sentara {
namespace {

using namespace sentara::literals;

// --- Geometry ----------------------------------------------------------------

struct PlaceCase {
    int screenWidth, screenHeight;
    int left, top;
};

// The panel is 457 by 230 on every screen. Left is (width - 457) div 2, so 1024 gives 567 div 2 =
// 283. Top leaves 13 % of the screen height free below the panel and drops the fraction toward
// zero, which for negative values means upwards: -29.9 becomes -29.
TEST(InfoPanel, PlacedFromTheScreenSize)
{
    const PlaceCase cases[] = {
        {1024, 768, 283, 438},   // trunc(768 - 230 - 99.84)
        {800, 600, 171, 292},    // 600 - 230 - 78 exactly
        {1280, 1024, 411, 660},  // trunc(660.88)
        {1920, 1080, 731, 709},  // trunc(709.6)
        {1920, 1200, 731, 814},  // 13 % of 1200 is a whole 156
        {457, 230, 0, -29},      // the panel cannot fit: above the screen's top
        {400, 200, -28, -56},    // trunc(-56.0) and (400 - 457) div 2 toward zero
    };
    for (const PlaceCase& c : cases) {
        const tk::TRect r = InfoPanelBounds(c.screenWidth, c.screenHeight);
        EXPECT_EQ(r.Left, c.left) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(r.Top, c.top) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(r.Width(), 457);
        EXPECT_EQ(r.Height(), 230);
    }
}

// --- The panel built on a window ---------------------------------------------

class InfoPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<tk::TForm>();
        window->SetBorderStyle(tk::TBorderStyle::bsNone);
        window->SetBounds(0, 0, 1024, 768);
        // The window is given as the owner. The fixture keeps a plain pointer and never deletes
        // the panel itself.
        panel = new InfoPanel(window.get());
    }

    // Looks at the direct children of the panel only. The kind is tested before the static_cast,
    // which would otherwise be undefined for another control with the same caption. ADD_FAILURE
    // records the miss but does not end the test, so callers check the result for null before they
    // use it.
    tk::TGroupBox* Box(const std::string& caption) const
    {
        for (tk::TControl* child : panel->Children())
            if (child->Kind() == tk::Kind::GroupBox && child->Caption() == caption)
                return static_cast<tk::TGroupBox*>(child);
        ADD_FAILURE() << "no group box " << caption;
        return nullptr;
    }

    // The label of `parent` whose top-left corner is (left, top).
    static tk::TLabel* LabelAt(tk::TControl* parent, int left, int top)
    {
        // Labels are found by place because the thirteen value labels all start with the caption
        // "Data" and get new captions from each summary; the corner is what stays the same.
        for (tk::TControl* child : parent->Children())
            if (child->Kind() == tk::Kind::Label && child->Left() == left && child->Top() == top)
                return static_cast<tk::TLabel*>(child);
        ADD_FAILURE() << "no label at " << left << "," << top;
        return nullptr;
    }

    std::unique_ptr<tk::TForm> window;
    InfoPanel* panel = nullptr;
};

TEST_F(InfoPanelTest, TheOwnerIsTheParentAndTheScreenGivesThePlace)
{
    EXPECT_EQ(panel->Parent(), window.get());
    // The place follows the real screen, not the 1024 x 768 window of the fixture. That screen's
    // size varies between machines, so the expected corner is computed with InfoPanelBounds, whose
    // own numbers are checked above.
    const tk::TRect expected = InfoPanelBounds(tk::Screen().Width(), tk::Screen().Height());
    EXPECT_EQ(panel->Left(), expected.Left);
    EXPECT_EQ(panel->Top(), expected.Top);
    EXPECT_EQ(panel->Width(), 457);
    EXPECT_EQ(panel->Height(), 230);
}

// The parent of a label, and the first sort key of LabelRow. Label positions are counted from this
// parent.
enum Where { OnPanel, InLevel, InAnswers };

// One label as the tests compare it, with the text in code page 1250. Both operators use the same
// fields in the same order, so two sorted lists are equal exactly when they hold the same labels,
// duplicates included.
struct LabelRow {
    Where where;
    std::string text;
    int left, top;
    bool bold;

    bool operator<(const LabelRow& o) const
    {
        return std::tie(where, left, top, text, bold) < std::tie(o.where, o.left, o.top, o.text, o.bold);
    }
    bool operator==(const LabelRow& o) const
    {
        return std::tie(where, left, top, text, bold) == std::tie(o.where, o.left, o.top, o.text, o.bold);
    }
};

// GoogleTest finds this function through the namespace of LabelRow, so it has to stay in that
// namespace. The text is converted to UTF-8 to keep Polish letters readable in failure output.
void PrintTo(const LabelRow& row, std::ostream* out)
{
    *out << "{" << row.where << " \"" << Cp1250ToUtf8(row.text) << "\" " << row.left << "," << row.top
         << (row.bold ? " bold}" : "}");
}

// The labels as built, before any summary is written: every value still reads "Data". Twenty rows
// are written out and the loop adds 3 * 4 = 12, which makes 32.
std::vector<LabelRow> ExpectedLabels()
{
    std::vector<LabelRow> rows = {
        {OnPanel, "Trening - podsumowanie", 8, 8, true},
        {OnPanel, "Data", 32, 40, false},
        {OnPanel, "Data", 128, 40, true},
        {OnPanel, "Czas trwania", 32, 64, false},
        {OnPanel, "Data", 128, 64, true},
        {OnPanel, "min", 184, 64, false},
        {OnPanel, "Czas do końca"_cp, 232, 64, false},
        {OnPanel, "Data", 328, 64, true},
        {OnPanel, "min", 384, 64, false},
        {OnPanel, "Liczba powtórzeń prezentacji dźwiękowej"_cp, 30, 208, false},
        {OnPanel, "Data", 260, 208, true},
        {InLevel, "początkowy"_cp, 8, 16, false},
        {InLevel, "aktualny", 8, 36, false},
        {InLevel, "Data", 104, 16, true},
        {InLevel, "Data", 104, 36, true},
        {InAnswers, "prawidłowe"_cp, 8, 16, false},
        {InAnswers, "błędne"_cp, 8, 32, false},
        {InAnswers, "przekr. czasu", 8, 48, false},
        {InAnswers, "Liczba poprawek", 8, 80, false},
        {InAnswers, "Data", 96, 80, true},
    };
    // The three answer lines share one pattern: the count, an opening bracket, the percentage and
    // "%)", at the same four left positions on each line.
    for (int top : {16, 32, 48}) {
        rows.push_back({InAnswers, "Data", 88, top, true});
        rows.push_back({InAnswers, "(", 120, top, false});
        rows.push_back({InAnswers, "Data", 126, top, true});
        rows.push_back({InAnswers, "%)", 170, top, false});
    }
    return rows;
}

TEST_F(InfoPanelTest, ThirtyTwoLabelsInTwoGroupBoxesAndOnThePanel)
{
    tk::TGroupBox* level = Box("Poziom");
    tk::TGroupBox* answers = Box("Odpowiedzi");
    ASSERT_NE(level, nullptr);
    ASSERT_NE(answers, nullptr);
    EXPECT_EQ(level->BoundsRect(), (tk::TRect{24, 88, 24 + 185, 88 + 57}));
    EXPECT_EQ(answers->BoundsRect(), (tk::TRect{232, 88, 232 + 205, 88 + 105}));

    std::vector<LabelRow> actual;
    int others = 0;
    const std::pair<Where, tk::TControl*> parents[] = {{OnPanel, panel}, {InLevel, level}, {InAnswers, answers}};
    for (const auto& [where, parent] : parents) {
        for (tk::TControl* child : parent->Children()) {
            // Labels are collected. Group boxes are expected directly on the panel; any other kind
            // of control, or a box inside a box, is counted as a stray.
            if (child->Kind() == tk::Kind::Label)
                actual.push_back({where, child->Caption(), child->Left(), child->Top(), child->Font().Bold()});
            else if (child->Kind() != tk::Kind::GroupBox || parent != panel)
                ++others;
        }
    }
    std::vector<LabelRow> expected = ExpectedLabels();
    // Checks the table itself first, so a row lost from it is not mistaken for a fault of the
    // panel.
    ASSERT_EQ(expected.size(), 32u);
    // The order in which the panel creates its labels is not part of the rule, so both lists are
    // sorted before they are compared.
    std::sort(actual.begin(), actual.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(others, 0);
    // Direct children only: eleven labels and the two boxes. The other 21 labels belong to the
    // boxes.
    EXPECT_EQ(panel->ControlCount(), 11 + 2);
}

// Every label and both boxes: the small dialog face at -11 pixels, not the
// window's font, drawn with the metric twin; captions regular, the title and
// the values bold, all in the window text colour.
TEST_F(InfoPanelTest, FontsAreTheirOwnNotTheWindows)
{
    // The window's font changes after the panel is built, so a control that still followed its
    // parent would show Arial at -37 here.
    window->Font().SetName("Arial");
    window->Font().SetHeight(-37);
    // Two levels are enough, since the boxes hold nothing but labels: 32 labels and 2 boxes make
    // 34. The panel itself is not in the list.
    std::vector<tk::TControl*> controls;
    for (tk::TControl* child : panel->Children()) {
        controls.push_back(child);
        for (tk::TControl* inner : child->Children())
            controls.push_back(inner);
    }
    ASSERT_EQ(controls.size(), 34u);
    int bold = 0;
    for (tk::TControl* control : controls) {
        const std::string what = Cp1250ToUtf8(control->Caption());
        EXPECT_FALSE(control->ParentFont()) << what;
        EXPECT_EQ(control->Font().Name(), "MS Sans Serif") << what;
        EXPECT_EQ(control->Font().Height(), -11) << what;
        // The same size in points: 11 pixels * 72 / 96 dpi = 8.25, rounded to 8.
        EXPECT_EQ(control->Font().Size(), 8) << what;
        EXPECT_EQ(control->Font().Color(), tk::clWindowText) << what;
        EXPECT_FALSE(control->Font().Italic()) << what;
        // QFontInfo tells which font Qt really uses, not which one was asked for, so this line
        // needs Liberation Sans to be available on the machine that runs the test.
        EXPECT_EQ(QFontInfo(control->Font().ToQFont()).family().toStdString(), "Liberation Sans") << what;
        EXPECT_EQ(QFontInfo(control->Font().ToQFont()).pixelSize(), 11) << what;
        if (control->Font().Bold()) {
            ++bold;
            // No summary has been written yet, so a value can still be known by its caption
            // "Data". Together with the count after the loop this proves that no value is left
            // regular.
            EXPECT_TRUE(control->Caption() == "Data" || control->Caption() == "Trening - podsumowanie") << what;
        }
    }
    EXPECT_EQ(bold, 1 + 13);  // the title and the thirteen values
}

// --- The summary texts -------------------------------------------------------

// The decimal point of the number format the panel follows.
std::string DecimalPoint()
{
    // The C library may overwrite the text behind this pointer on a later call; the returned
    // std::string is a copy of its own.
    return std::localeconv()->decimal_point;
}

// "66.67" with the decimal point of the system's number format.
std::string Percent(const char* text)
{
    // The text must contain a point. Without one, find gives npos and replace throws
    // std::out_of_range.
    std::string result = text;
    result.replace(result.find('.'), 1, DecimalPoint());
    return result;
}

// One record and the texts it must give. The worked time includes the pauses and is shown whole;
// the time left is the limit minus (worked - paused), and never less than zero. The percentages
// stand in the order correct, incorrect, timed out, and are written with a point that Percent
// exchanges for the system's own.
struct SummaryCase {
    const char* what;
    int correct, incorrect, timeExp;
    int workedSeconds;
    int pausedSeconds;
    int limitMinutes;
    const char* worked;
    const char* left;
    const char* percents[3];
};

TRN_RESULTS Record(const SummaryCase& c)
{
    TRN_RESULTS r{};
    r.StartTime = EncodeDateTime(CivilTime{2026, 5, 14, 9, 41, 7});
    r.WorkTime = c.workedSeconds * kOneSecond;
    r.PauseTime = c.pausedSeconds * kOneSecond;
    // The levels 3 and 5, the 4 replays and the 2 corrections all differ, so a value written to
    // the wrong label is noticed.
    r.LevelStart = 3;
    r.LevelStop = 5;
    r.Correct = c.correct;
    r.Incorrect = c.incorrect;
    r.TimeExp = c.timeExp;
    // The panel does not read Total; kept in range for the huge-count cases.
    r.Total = static_cast<std::int32_t>(
        std::min<long long>(static_cast<long long>(c.correct) + c.incorrect, INT32_MAX));
    r.Replays = 4;
    r.Corrections = 2;
    return r;
}

// One panel through all cases: every summary must replace what the last one
// wrote.
TEST_F(InfoPanelTest, SummaryTexts)
{
    // Each percentage is the count * 100 / (correct + incorrect + timeExp), with a divisor of at
    // least 1. For 1, 2 and 4 the divisor is 7, which gives 14.29, 28.57 and 57.14. INT_MAX twice
    // adds up to 4294967294, so the sum needs more than 32 bits to come out at 50.00 each.
    const SummaryCase cases[] = {
        {"no answers: divisor 1", 0, 0, 0, 0, 0, 30, "00:00:00", "00:30:00", {"0.00", "0.00", "0.00"}},
        // Two decimals, rounded: 2 of 3 is 66.67, not 66.00.
        {"rounded to two decimals", 2, 1, 0, 750, 0, 30, "00:12:30", "00:17:30", {"66.67", "33.33", "0.00"}},
        {"time-outs count in the divisor", 1, 2, 4, 61, 0, 60, "00:01:01", "00:58:59", {"14.29", "28.57", "57.14"}},
        {"half a hundredth rounds up", 1, 7, 0, 0, 0, 30, "00:00:00", "00:30:00", {"12.50", "87.50", "0.00"}},
        {"all correct", 7, 0, 0, 3725, 0, 1380, "01:02:05", "21:57:55", {"100.00", "0.00", "0.00"}},
        // Pauses are no work: 31 minutes, 5 of them paused, leave 4 of 30.
        {"pauses left out of the time left", 0, 1, 0, 1860, 300, 30, "00:31:00", "00:04:00", {"0.00", "100.00", "0.00"}},
        {"time over shows nothing left", 0, 0, 3, 1860, 0, 30, "00:31:00", "00:00:00", {"0.00", "0.00", "100.00"}},
        {"counts beyond 32 bits together", INT_MAX, INT_MAX, 0, 0, 0, 30, "00:00:00", "00:30:00",
         {"50.00", "50.00", "0.00"}},
    };
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Hidden again in each round, so that the check for Visible proves that ShowSummary itself
        // shows the panel.
        panel->Hide();
        panel->ShowSummary(Record(c), c.limitMinutes * 60 * kOneSecond);
        EXPECT_TRUE(panel->Visible());

        tk::TGroupBox* level = Box("Poziom");
        tk::TGroupBox* answers = Box("Odpowiedzi");
        ASSERT_NE(level, nullptr);
        ASSERT_NE(answers, nullptr);
        EXPECT_EQ(LabelAt(panel, 128, 40)->Caption(), "2026-05-14");
        EXPECT_EQ(LabelAt(panel, 128, 64)->Caption(), c.worked);
        EXPECT_EQ(LabelAt(panel, 328, 64)->Caption(), c.left);
        EXPECT_EQ(LabelAt(panel, 260, 208)->Caption(), "4");
        EXPECT_EQ(LabelAt(level, 104, 16)->Caption(), "3");
        EXPECT_EQ(LabelAt(level, 104, 36)->Caption(), "5");
        EXPECT_EQ(LabelAt(answers, 96, 80)->Caption(), "2");
        // Counts, tops and percentages run in parallel: index 0 is correct, 1 incorrect, 2 timed
        // out.
        const int counts[3] = {c.correct, c.incorrect, c.timeExp};
        const int tops[3] = {16, 32, 48};
        for (int line = 0; line < 3; ++line) {
            EXPECT_EQ(LabelAt(answers, 88, tops[line])->Caption(), std::to_string(counts[line])) << line;
            EXPECT_EQ(LabelAt(answers, 126, tops[line])->Caption(), Percent(c.percents[line])) << line;
        }
    }
}

// Filled with the widest values a training gives, no text runs into the
// next one on its line or out of its box.
TEST_F(InfoPanelTest, FilledTextsFitWithoutOverlapping)
{
    TRN_RESULTS r{};
    r.StartTime = EncodeDateTime(CivilTime{2026, 12, 28, 23, 59, 59});
    r.WorkTime = (22 * 3600 + 58 * 60 + 58) * kOneSecond;
    r.LevelStart = 22;
    r.LevelStop = 22;
    r.Correct = 888;
    // With no other answers the share of the 888 correct ones is 100.00, the widest percentage
    // there is. The limit of 23 hours leaves 00:01:02.
    r.Incorrect = 0;
    r.TimeExp = 0;
    r.Replays = 888;
    r.Corrections = 888;
    panel->ShowSummary(r, 23 * 3600 * kOneSecond);
    for (tk::TControl* parent : std::vector<tk::TControl*>{panel, Box("Poziom"), Box("Odpowiedzi")}) {
        std::vector<tk::TControl*> labels;
        for (tk::TControl* child : parent->Children())
            if (child->Kind() == tk::Kind::Label)
                labels.push_back(child);
        for (tk::TControl* a : labels) {
            const std::string what = Cp1250ToUtf8(a->Caption());
            // Positions are counted from the parent's corner, so the right and bottom edges
            // compare directly with its size.
            EXPECT_LE(a->Left() + a->Width(), parent->Width()) << what;
            EXPECT_LE(a->Top() + a->Height(), parent->Height()) << what;
            for (tk::TControl* b : labels) {
                // Only labels on the same line are compared, each pair from its left member. Two
                // labels with the same left edge are not skipped, so they fail as overlapping.
                if (a == b || a->Top() != b->Top() || a->Left() > b->Left())
                    continue;
                // Strictly less keeps at least one free pixel between neighbours: the bracket at
                // 120 may be at most 5 wide, because its percentage starts at 126.
                EXPECT_LT(a->Left() + a->Width(), b->Left()) << what << " runs into " << Cp1250ToUtf8(b->Caption());
            }
        }
    }
}

// --- Percentage pattern ------------------------------------------------------

struct PatternCase {
    // The value is in hundredths, so 6667 stands for 66.67. An empty `thousands` means no
    // grouping.
    long long value;
    const char* decimalPoint;
    const char* thousands;
    const char* text;
};

TEST(InfoPanelPercentText, GroupsAndDecimals)
{
    // There are always two decimals and at least one digit before them, and the sign stays even
    // when that digit is zero: -5 gives "-0,05". Groups of three count from the decimal point.
    // LLONG_MIN has no positive counterpart in long long, so it cannot simply be negated. The
    // literal "1\xA0" "000,00" is split because the hex escape would otherwise take in the zeros
    // after it.
    const PatternCase cases[] = {
        {0, ".", "", "0.00"},
        {6667, ",", "\xA0", "66,67"},
        {5, ".", "", "0.05"},
        {10000, ",", "\xA0", "100,00"},
        {99990, ",", ".", "999,90"},
        {100000, ",", "\xA0", "1\xA0" "000,00"},
        {123456701, ".", ",", "1,234,567.01"},
        {10000000, ".", "", "100000.00"},
        {-500, ",", ".", "-5,00"},
        {-5, ",", ".", "-0,05"},
        {-123450, ",", ".", "-1.234,50"},
        {LLONG_MIN, ".", ",", "-92,233,720,368,547,758.08"},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(PercentText(c.value, c.decimalPoint, c.thousands), c.text) << c.value;
}

}  // namespace
}  // namespace sentara
