/*
 * Checks the text clean-up and the font fitting used to lay out sentences. The fitting tests put
 * labels on one window, pass FitSentenceLabels the complete text for each label by index, and look
 * at the returned width and wrap flags as well as at the labels, which the call changes in place.
 */
#include "exercise/sentence_layout.h"

#include "platform/text.h"
#include "toolkit/form.h"
#include "toolkit/label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sentara {

using namespace sentara::literals;

TEST(SentenceLayout, SqueezeBlanks)
{
    // A run of blanks becomes one blank, also at the ends: three blanks alone give one, not an
    // empty string.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Ala ma  kota .", "Ala ma kota ."},
        {"Na wsi stoi  d...  .", "Na wsi stoi d... ."},
        {"   ", " "},
        {"", ""},
        {"bez", "bez"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SqueezeBlanks(c.in), c.out) << "'" << c.in << "'";
}

TEST(SentenceLayout, CaptionDisplayText)
{
    // Folder, extension and capitals all go, so a full path to Dom.jpg gives "dom". Polish
    // capitals are lowered too, in code page 1250.
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"Kot", "kot"},
        {"fot\\Żółw.jpg"_cp, "żółw"_cp},
        {"v:\\a\\b\\Dom.jpg", "dom"},
        {"Kot.JPG", "kot"},  // lower case first, so the extension is found
        {"Mały kot"_cp, "mały kot"_cp},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptionDisplayText(c.in), c.out) << Cp1250ToUtf8(c.in);
}

class SentenceFitTest : public ::testing::Test {
protected:
    tk::TLabel* Line(const std::string& text)
    {
        auto* label = new tk::TLabel(&window);
        label->Font().SetName("Arial");
        // This is 28 points at 96 dpi (37 * 72 / 96 = 27.75), the size from which the fitting
        // starts.
        label->Font().SetHeight(-37);
        label->SetShowAccelChar(false);
        label->SetCaption(text);
        labels.push_back(label);
        return label;
    }

    tk::TForm window;
    std::vector<tk::TLabel*> labels;
};

TEST_F(SentenceFitTest, LinesThatFitKeepTheirFont)
{
    Line("Na wsi stoi d... .");
    const SentenceFit fit = FitSentenceLabels(labels, {"Na wsi stoi dom ."}, 1000);
    EXPECT_EQ(labels[0]->Font().Size(), 28);
    EXPECT_FALSE(fit.wrapped[0]);
    // The width is the wider of the two texts.
    EXPECT_EQ(fit.width, labels[0]->TextWidth("Na wsi stoi dom ."));
}

TEST_F(SentenceFitTest, AWideCompleteTextShrinksEveryLineUntilItFits)
{
    Line("Krótkie ... .");
    Line("Dłuższe zdanie ... .");
    const std::vector<std::string> complete = {"Krótkie zdanie o czymś bardzo długim i szerokim .",
                                               "Dłuższe zdanie kończy się tutaj ."};
    const SentenceFit fit = FitSentenceLabels(labels, complete, 500);
    EXPECT_LT(fit.width, 500);
    EXPECT_LT(labels[0]->Font().Size(), 28);
    // One point per pass for every line alike.
    EXPECT_EQ(labels[0]->Font().Size(), labels[1]->Font().Size());
    EXPECT_GE(labels[0]->Font().Size(), kMinSentencePoints);
    // One point larger would not have fitted.
    labels[0]->Font().SetSize(labels[0]->Font().Size() + 1);
    // The first complete text decides the size here: one point more and it alone reaches the
    // limit.
    EXPECT_GE(labels[0]->TextWidth(complete[0]), 500);
    EXPECT_FALSE(fit.wrapped[0]);
    EXPECT_FALSE(fit.wrapped[1]);
}

TEST_F(SentenceFitTest, ALineThatCannotFitStopsAtTheMinimumAndWraps)
{
    std::string longText;
    for (int i = 0; i < 30; ++i)
        longText += "słowo ";
    Line(longText);
    Line("Krótkie ... .");
    const SentenceFit fit = FitSentenceLabels(labels, {longText + "koniec .", "Krótkie zdanie ."}, 300);
    EXPECT_EQ(labels[0]->Font().Size(), kMinSentencePoints);
    // All lines shrink together, so the long line takes the short one down to the minimum as well,
    // though only the long one wraps.
    EXPECT_EQ(labels[1]->Font().Size(), kMinSentencePoints);
    EXPECT_TRUE(fit.wrapped[0]);
    EXPECT_FALSE(fit.wrapped[1]);
    // A width must stay below the limit, so a wrapped line gets the largest one allowed, 300 - 1.
    EXPECT_EQ(fit.width, 299);
    EXPECT_EQ(labels[0]->Width(), 299);
    EXPECT_TRUE(labels[0]->WordWrap());
    // Tall enough for the complete text, which wraps onto more lines.
    EXPECT_GT(labels[0]->Height(), 3 * labels[0]->TextHeight());
    // The complete text serves for measuring only: the label keeps its own caption, without
    // "koniec .".
    EXPECT_EQ(labels[0]->Caption(), longText);
}

TEST_F(SentenceFitTest, NoLinesNoWidth)
{
    const SentenceFit fit = FitSentenceLabels(labels, {}, 300);
    EXPECT_EQ(fit.width, 0);
    EXPECT_TRUE(fit.wrapped.empty());
}

} // namespace sentara
