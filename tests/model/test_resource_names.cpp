/*
 * Pins down how file names are made from an item's sentence and from the text shown on the screen.
 * Each look-up has two names, a first one under a drive mark (v: for pictures, w: for sound) and a
 * second one in the folder fot or wav. OneSentence builds the item, the naming functions turn its
 * parts into names, and one test makes sure that the way from the item and the way from the
 * display text meet at the same recording.
 */
#include "model/resource_names.h"

#include "model/hints.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace sentara {
namespace {

using namespace sentara::literals;

// The texts must already be in CP1250. ExpandPictureName turns the bare "kot" into the stored form
// "v:\kot.jpg", which PictureNames then gives as the first name.
CCwSentara OneSentence(const std::string& before, const std::string& answer, const std::string& after)
{
    CCwSentara item(1);
    item.pictureName = "kot";
    item.ExpandPictureName();
    item.SetBeforeText(0, before);
    item.SetAnswer(0, answer);
    item.SetAfterText(0, after);
    return item;
}

TEST(ResourceNames, PictureFirstAsStoredThenInThePictureFolder)
{
    const ResourceNames names = PictureNames(OneSentence("To ", "kot", "."));
    EXPECT_EQ(names.first, "v:\\kot.jpg");
    EXPECT_EQ(names.second, "fot\\kot.jpg");
}

TEST(ResourceNames, SentenceRecordings)
{
    // The cut-off name keeps the marks of the before-text and loses the blank at its end, while
    // the whole name drops the marks . ? and ! wherever they stand. So "? ! " with the answer
    // "x?y" gives "? !" for the first and "xy" within the second.
    const struct {
        const char *before, *answer, *after;
        const char *cutOff, *whole;
    } cases[] = {
        // Ordinary sentences: the closing mark leaves the name.
        {"Mama kroi ", "chleb", ".", "Mama kroi_(Urwany).wav", "Mama kroi chleb_(Caly).wav"},
        {"Mama pije ", "herbatę", "!", "Mama pije_(Urwany).wav", "Mama pije herbatę_(Caly).wav"},
        {"Czy to ", "kot", "?", "Czy to_(Urwany).wav", "Czy to kot_(Caly).wav"},
        {"Co ", "to", "?!", "Co_(Urwany).wav", "Co to_(Caly).wav"},
        {"Kot ._", "mruczy", "!?.", "Kot .__(Urwany).wav", "Kot_ mruczy_(Caly).wav"},
        // Gap inside: the rest of the sentence follows the answer.
        {"Ta ", "sukienka", " jest czerwona.", "Ta_(Urwany).wav", "Ta sukienka jest czerwona_(Caly).wav"},
        {"Ta jest ", "sukienka", "", "Ta jest_(Urwany).wav", "Ta jest sukienka_(Caly).wav"},
        // A "..." in the before-text marks where the answer is spoken.
        {"Tam ... stoi ", "pani domu", "!", "Tam_(Urwany).wav", "Tam pani domu stoi_(Caly).wav"},
        {"Tam ...stoi ", "kot", ".", "Tam_(Urwany).wav", "Tam kot toi_(Caly).wav"},
        {"Tam ... ", "kot", ".", "Tam_(Urwany).wav", "Tam kot_(Caly).wav"},
        {"... leży ", "kot", ".", "_(Urwany).wav", " kot leży_(Caly).wav"},
        {"", "kot", ".", "_(Urwany).wav", " kot_(Caly).wav"},
        // Marks that come again and again, side by side.
        {"Ha ", "ha", "!!!", "Ha_(Urwany).wav", "Ha ha_(Caly).wav"},
        {"Aa ._._ ", "bb", "._._", "Aa ._.__(Urwany).wav", "Aa__ bb___(Caly).wav"},
        {"? ! ", "x?y", "! _ _", "? !_(Urwany).wav", "  xy ___(Caly).wav"},
    };
    for (const auto& c : cases) {
        // The after-text is passed unconverted because the cases use only ASCII there, which is
        // the same in UTF-8 and CP1250.
        const CCwSentara item = OneSentence(Utf8ToCp1250(c.before), Utf8ToCp1250(c.answer), c.after);
        const ResourceNames cutOff = CutOffRecordingNames(item, 0);
        const ResourceNames whole = WholeRecordingNames(item, 0);
        EXPECT_EQ(cutOff.first, "w:\\" + Utf8ToCp1250(c.cutOff)) << c.before;
        EXPECT_EQ(cutOff.second, "wav\\" + Utf8ToCp1250(c.cutOff)) << c.before;
        EXPECT_EQ(whole.first, "w:\\" + Utf8ToCp1250(c.whole)) << c.before;
        EXPECT_EQ(whole.second, "wav\\" + Utf8ToCp1250(c.whole)) << c.before;
    }
}

TEST(ResourceNames, EverySecondNameReplacesEveryFolderMark)
{
    CCwSentara item = OneSentence("Plik w:\\a ", "kot", ".");
    // Set after OneSentence has expanded the name, so this text is used as it stands. Both marks
    // in it are replaced, which shows that the second name comes from a replacement throughout the
    // text and not from a new prefix.
    item.pictureName = "v:\\a v:\\b";
    EXPECT_EQ(PictureNames(item).second, "fot\\a fot\\b");
    EXPECT_EQ(CutOffRecordingNames(item, 0).second, "wav\\Plik wav\\a_(Urwany).wav");
}

TEST(ResourceNames, SentenceOutsideTheItemGivesNamesWithoutText)
{
    const CCwSentara item = OneSentence("To ", "kot", ".");
    // An index past the end or below zero is allowed and acts like a sentence with empty texts;
    // the suffix is still added.
    EXPECT_EQ(CutOffRecordingNames(item, 3).first, "w:\\_(Urwany).wav");
    // Of the two blanks around the missing answer, " _" takes one away.
    EXPECT_EQ(WholeRecordingNames(item, -1).first, "w:\\ _(Caly).wav");
}

TEST(SoundNames, FromTheCompleteDisplayText)
{
    // Two blanks in a row mark the gap before the answer. The cut-off name takes the text before
    // the first such run, or the whole text if there is none. The complete name ends before the
    // first closing mark and shrinks runs of blanks to one, so "Kto? To  kot ." gives "Kto" as the
    // complete name but "Kto? To" as the cut-off one.
    const struct {
        const char *display, *complete, *cutOff;
    } cases[] = {
        {"Ala ma  kota .", "Ala ma kota_(Caly).wav", "Ala ma_(Urwany).wav"},
        {"Mama   pije  herbatę !", "Mama pije herbatę_(Caly).wav", "Mama_(Urwany).wav"},
        {"Ta  sukienka  jest czerwona.", "Ta sukienka jest czerwona_(Caly).wav", "Ta_(Urwany).wav"},
        {"Czy to  kot ?", "Czy to kot_(Caly).wav", "Czy to_(Urwany).wav"},
        {"Kto? To  kot .", "Kto_(Caly).wav", "Kto? To_(Urwany).wav"},
        {"bez przerwy", "bez przerwy_(Caly).wav", "bez przerwy_(Urwany).wav"},
        {"", "_(Caly).wav", "_(Urwany).wav"},
    };
    for (const auto& c : cases) {
        const std::string display = Utf8ToCp1250(c.display);
        EXPECT_EQ(CompleteSoundName(display), Utf8ToCp1250(c.complete)) << c.display;
        EXPECT_EQ(CutOffSoundName(display), Utf8ToCp1250(c.cutOff)) << c.display;
    }
}

// The display text of a loaded sentence names the same recording as the resource check.
TEST(SoundNames, DisplayTextNamesCheckedRecording)
{
    // The task refers to the item it is given, so the item is declared first and outlives the
    // task.
    const CCwSentara item = OneSentence("Mama pije ", "herbatę"_cp, "!");
    CThisCwiczenie task;
    task.SetItem(item);
    const std::string display = SentenceText(task, 0, kCompleteSentence, false);
    // One comparison takes the first name and the other the second. If the two ways of naming
    // drifted apart, the check could report a recording as present that the exercise then asks for
    // under another name.
    EXPECT_EQ(SoundNames(CompleteSoundName(display)).first, WholeRecordingNames(task.Item(), 0).first);
    EXPECT_EQ(SoundNames(CutOffSoundName(display)).second, CutOffRecordingNames(task.Item(), 0).second);
}

TEST(SoundNames, FirstUnderTheDriveMarkThenInTheSoundFolder)
{
    const ResourceNames names = SoundNames("Ala ma_(Urwany).wav");
    EXPECT_EQ(names.first, "w:\\Ala ma_(Urwany).wav");
    EXPECT_EQ(names.second, "wav\\Ala ma_(Urwany).wav");
}

} // namespace
} // namespace sentara
