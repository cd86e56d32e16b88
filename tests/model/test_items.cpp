/*
 * Checks the exercise item, the level that lists items, the current task that points at one of
 * them, and the step from a judged task to its result. An item keeps its before texts, answers and
 * after texts in parallel lists of one length, and out-of-range access is absorbed instead of
 * failing. The task copies nothing from its item, so the tests here create the item before the
 * task and keep it alive as long. Times are taken from a fake clock or passed in as numbers, so no
 * test waits.
 */
#include "model/items.h"

#include "platform/clock.h"

#include <gtest/gtest.h>

namespace sentara {
namespace {

// The common starting item. Its texts stay in UTF-8, since these tests store and compare them
// without looking at single letters.
CCwSentara TwoSentenceItem()
{
    CCwSentara item(2);
    item.pictureName = "mama";
    item.caption = "Mama gotuje";
    item.SetBeforeText(0, "Mama kroi ");
    item.SetAnswer(0, "chleb");
    item.SetAfterText(0, ".");
    item.SetBeforeText(1, "Mama pije ");
    item.SetAnswer(1, "herbatę");
    item.SetAfterText(1, "!");
    return item;
}

TEST(CCwSentara, ConstructionGivesEmptySentences)
{
    const CCwSentara item(3);
    EXPECT_EQ(item.sentenceCount, 3);
    EXPECT_EQ(item.beforeTexts, std::vector<std::string>(3));
    EXPECT_EQ(item.afterTexts, std::vector<std::string>(3));
    EXPECT_EQ(item.answers, std::vector<std::string>(3));
    EXPECT_FALSE(item.pictureNameExpanded);

    // A negative count has to be caught before it sizes the lists: turned into an unsigned size it
    // would be huge and the vector would throw.
    const CCwSentara none(-2);
    EXPECT_TRUE(none.answers.empty());
}

TEST(CCwSentara, SettersIgnoreIndexesOutsideTheSentences)
{
    CCwSentara item(4);
    // 4 is the first index past the four sentences; index 3 below is the last one that takes a
    // text.
    for (int i : {4, 5, -1}) {
        item.SetBeforeText(i, "x");
        item.SetAfterText(i, "x");
        item.SetAnswer(i, "x");
    }
    EXPECT_EQ(item.beforeTexts, std::vector<std::string>(4));
    EXPECT_EQ(item.afterTexts, std::vector<std::string>(4));
    EXPECT_EQ(item.answers, std::vector<std::string>(4));

    item.SetAnswer(3, "kot");
    EXPECT_EQ(item.answers[3], "kot");
}

// The name is wrapped as it stands, blanks included. Even an empty name is expanded and sets the
// flag, so the flag says that the step was made, not that there is a picture.
TEST(CCwSentara, ExpandPictureName)
{
    const struct {
        const char* name;
        const char* expanded;
    } cases[] = {{"kot", "v:\\kot.jpg"}, {"", "v:\\.jpg"}, {"mama w kuchni", "v:\\mama w kuchni.jpg"}};
    for (const auto& c : cases) {
        CCwSentara item(1);
        item.pictureName = c.name;
        item.ExpandPictureName();
        EXPECT_EQ(item.pictureName, c.expanded) << c.name;
        EXPECT_TRUE(item.pictureNameExpanded);
    }
}

TEST(SameSentences, ComparesBeforeAndAfterTextsExactlyOnly)
{
    const CCwSentara a = TwoSentenceItem();
    CCwSentara b = a;
    // Picture and answer are changed but the frame is not, so the items still count as the same.
    b.pictureName = "inny";
    b.SetAnswer(0, "bułkę");
    EXPECT_TRUE(SameSentences(a, b));

    CCwSentara upper = a;
    upper.SetBeforeText(0, "MAMA kroi ");
    EXPECT_FALSE(SameSentences(a, upper));

    CCwSentara after = a;
    after.SetAfterText(1, "?");
    EXPECT_FALSE(SameSentences(a, after));

    // Its one sentence equals the first sentence of the other item, so only the number of
    // sentences tells them apart.
    CCwSentara shorter(1);
    shorter.SetBeforeText(0, "Mama kroi ");
    shorter.SetAfterText(0, ".");
    EXPECT_FALSE(SameSentences(a, shorter));
}

// One sentence frame with other answers and pictures ("Na stole leży
// jabłko." and "Na stole leży książka."): each position is its own item.
TEST(CPoziom, ItemAtYieldsTheItemAtThatPositionEvenWhenItsFrameRepeats)
{
    CPoziom<CCwSentara> level;
    CCwSentara first = TwoSentenceItem();
    first.pictureName = "v:\\pierwszy.jpg";
    first.SetAnswer(0, "jabłko");
    CCwSentara second = TwoSentenceItem();
    second.pictureName = "v:\\drugi.jpg";
    second.SetAnswer(0, "książka");
    CCwSentara other(1);
    other.SetBeforeText(0, "To jest ");
    other.pictureName = "v:\\kot.jpg";
    level.Add(first);
    level.Add(other);
    level.Add(second);

    // Secures the premise of the test: the first and third items have equal frames, so a lookup by
    // frame would return the first picture for position 2 as well.
    ASSERT_TRUE(SameSentences(first, second));
    ASSERT_EQ(level.Count(), 3);
    EXPECT_EQ(level.ItemAt(0).pictureName, "v:\\pierwszy.jpg");
    EXPECT_EQ(level.ItemAt(1).pictureName, "v:\\kot.jpg");
    EXPECT_EQ(level.ItemAt(2).pictureName, "v:\\drugi.jpg");
    EXPECT_EQ(level.ItemAt(2).answers[0], "książka");
    // Equal addresses show that the level hands out its own element and not a copy.
    EXPECT_EQ(&level.ItemAt(2), &level.Items()[2]);
}

// Covers an empty level, the index just past the end, one far beyond it and a negative one. Each
// gives an item with no sentences, so callers can read the result without a range check.
TEST(CPoziom, ItemAtOutsideTheLevelGivesAnEmptyItem)
{
    CPoziom<CCwSentara> level;
    EXPECT_EQ(level.ItemAt(0).sentenceCount, 0);
    level.Add(TwoSentenceItem());
    EXPECT_EQ(level.ItemAt(1).sentenceCount, 0);
    EXPECT_EQ(level.ItemAt(-1).sentenceCount, 0);
    EXPECT_TRUE(level.ItemAt(5).answers.empty());
}

// One task takes items of every size in turn: each SetItem leaves exactly
// the new item, with nothing of a longer or shorter one before it.
TEST(CThisCwiczenie, SetItemTakesTheNewItemWhateverCameBefore)
{
    // Builds an item whose texts all carry the tag, so anything left from an earlier item would
    // show in the comparison. After texts alternate between a single mark and a long text.
    const auto item = [](int sentences, const std::string& tag, bool expanded) {
        CCwSentara made(sentences);
        made.pictureName = "v:\\" + tag + " z dluga nazwa obrazka.jpg";
        made.caption = tag;
        made.pictureNameExpanded = expanded;
        for (int i = 0; i < sentences; ++i) {
            made.SetBeforeText(i, tag + " zdanie numer " + std::to_string(i) + " przed luka ");
            made.SetAnswer(i, tag + std::to_string(i));
            made.SetAfterText(i, i % 2 == 0 ? "." : " po luce, dluzszy tekst.");
        }
        return made;
    };
    // The sentence counts run 1, 4, 1, 3, 0, 2, 2, so the task sees growth, shrinking, an item
    // with no sentences and two of equal size in a row.
    const CCwSentara sequence[] = {item(1, "a", true), item(4, "b", false), item(1, "c", true),
                                   item(3, "d", true), item(0, "e", false), item(2, "f", true),
                                   item(2, "g", false)};
    CThisCwiczenie task;
    for (const CCwSentara& source : sequence) {
        SCOPED_TRACE(source.caption);
        task.SetItem(source);
        EXPECT_EQ(task.sentenceCount, source.sentenceCount);
        EXPECT_EQ(task.Item().sentenceCount, source.sentenceCount);
        EXPECT_EQ(task.Item().pictureName, source.pictureName);
        EXPECT_EQ(task.Item().caption, source.caption);
        EXPECT_EQ(task.Item().pictureNameExpanded, source.pictureNameExpanded);
        EXPECT_EQ(task.Item().beforeTexts, source.beforeTexts);
        EXPECT_EQ(task.Item().afterTexts, source.afterTexts);
        EXPECT_EQ(task.Item().answers, source.answers);
    }
    // The task refers to the item it was given; it copies nothing.
    EXPECT_EQ(&task.Item(), &sequence[6]);
}

TEST(CThisCwiczenie, TextsOfAnIndexOutsideTheSentencesReadSentenceZero)
{
    const CCwSentara item = TwoSentenceItem();
    CThisCwiczenie task;
    task.SetItem(item);
    EXPECT_EQ(task.sentenceCount, 2);
    EXPECT_EQ(task.AnswerOf(1), "herbatę");
    EXPECT_EQ(task.AfterTextOf(1), "!");
    // 2 is the first index past the two sentences; like 7 and -1 it reads sentence 0 and not an
    // empty text.
    for (int i : {2, 7, -1}) {
        EXPECT_EQ(task.AnswerOf(i), "chleb") << i;
        EXPECT_EQ(task.BeforeTextOf(i), "Mama kroi ") << i;
        EXPECT_EQ(task.AfterTextOf(i), ".") << i;
    }
}

TEST(CThisCwiczenie, ItemWithoutSentencesReadsEmptyTexts)
{
    const CCwSentara empty(0);
    const CCwSentara two = TwoSentenceItem();
    CThisCwiczenie task;
    task.SetItem(empty);
    EXPECT_EQ(task.AnswerOf(0), "");
    EXPECT_EQ(task.BeforeTextOf(3), "");
    // A count written directly past the item's lists is not trusted either.
    task.SetItem(two);
    // Index 3 is now inside the count but outside the item's two entries. It reads as empty, not
    // as sentence 0, which would give "chleb"; index 1 is still found.
    task.sentenceCount = 4;
    EXPECT_EQ(task.AnswerOf(3), "");
    EXPECT_EQ(task.AnswerOf(1), "herbatę");
}

TEST(CThisCwiczenie, SetCurrentSentenceAcceptsZeroToFour)
{
    const struct {
        int index;
        int expected;
    } cases[] = {{4, 4}, {5, 2}, {-1, 2}, {0, 0}, {2, 2}};
    for (const auto& c : cases) {
        CThisCwiczenie task;
        // Starting from 2 makes a refused index visible: 5 and -1 leave the 2 in place, where
        // falling back to the start would give 0. The highest index accepted is 4.
        task.SetCurrentSentence(2);
        task.SetCurrentSentence(c.index);
        EXPECT_EQ(task.currentSentence, c.expected) << c.index;
    }
}

TEST(CThisCwiczenie, ResetTaskClearsTheTaskButKeepsTheItem)
{
    // Declared before the ScopedClock that installs it, so the clock is still alive when that one
    // is destroyed.
    FakeClock clock(46000.0 + 0.5);
    ScopedClock installed(clock);
    const CCwSentara item = TwoSentenceItem();
    CThisCwiczenie task;
    task.SetItem(item);
    // Every field the reset must clear gets a value other than its cleared one, or the checks
    // below would prove nothing. A new field of the task belongs both here and below.
    task.State = 3;
    task.TimedOut = 1;
    task.Countdown = 9;
    task.Pauses = 2;
    task.SavedState = 4;
    task.SavedCountdown = 5;
    task.IsCorrect = true;
    task.Corrections = 1;
    task.PauseTime = 0.1;
    task.SavedCaption = "pauza";
    task.currentSentence = 3;
    task.Replays = 2;
    task.SoundPending = true;
    // Moves on after the setup, so StartTime can match 46000.5 plus 30 seconds only if ResetTask()
    // reads the clock itself.
    clock.AdvanceSeconds(30);

    task.ResetTask();

    EXPECT_EQ(task.State, 0);
    EXPECT_EQ(task.TimedOut, 0);
    EXPECT_EQ(task.Countdown, 0);
    EXPECT_EQ(task.Pauses, 0);
    EXPECT_EQ(task.SavedState, 0);
    EXPECT_EQ(task.SavedCountdown, 0);
    EXPECT_FALSE(task.IsCorrect);
    EXPECT_EQ(task.Corrections, 0);
    EXPECT_EQ(task.PauseTime, 0.0);
    EXPECT_EQ(task.SavedCaption, "");
    EXPECT_EQ(task.currentSentence, 0);
    EXPECT_EQ(task.Replays, 0);
    EXPECT_FALSE(task.SoundPending);
    // Date and time, so a reaction across midnight is measured whole.
    EXPECT_NEAR(task.StartTime, 46000.5 + 30 * kOneSecond, 1e-9);
    // The item and the sentence count belong to the assignment made by SetItem(), not to the run
    // of the task, so they survive.
    EXPECT_EQ(task.sentenceCount, 2);
    EXPECT_EQ(task.AnswerOf(1), "herbatę");
    EXPECT_EQ(task.maxSentences, 4);
}

// A reset through the shared part resets this exercise's own fields too.
TEST(CThisCwiczenie, SharedResetClearsOwnFields)
{
    CThisCwiczenie task;
    task.Replays = 3;
    // The call goes through the base type, so Replays is cleared only if ResetTask() dispatches to
    // the task's own version.
    CBaseAktualneCw& shared = task;
    shared.ResetTask();
    EXPECT_EQ(task.Replays, 0);
}

// Item() and the text methods can be used before the first SetItem(): a new task starts with a
// blank item of four sentences.
TEST(CThisCwiczenie, NewTaskHoldsFourEmptySentences)
{
    const CThisCwiczenie task;
    EXPECT_EQ(task.Item().sentenceCount, 4);
    EXPECT_EQ(task.Item().answers.size(), 4u);
    EXPECT_EQ(task.AnswerOf(3), "");
}

// The reaction is end minus start minus pauses, with one second as the floor. 20 seconds with 4
// paused give 16; 12 with 11.5 paused leave 0.5, which is raised to 1. Above the floor nothing is
// rounded, so 5.7 stays 5.7.
TEST(ReactionTimeOf, ShortOrNegativeSpansCountOneSecond)
{
    const double start = 0.5;
    const struct {
        double endSeconds, pauseSeconds, expectedSeconds;
    } cases[] = {
        {0.4, 0, 1},    // judged within the first second
        {0.0, 0, 1},
        {-3, 0, 1},     // the clock went backwards
        {12, 11.5, 1},  // almost all of it paused
        {5.7, 0, 5.7},  // kept as it is, milliseconds included
        {20, 4, 16},
    };
    for (const auto& c : cases) {
        const TimeValue reaction
            = ReactionTimeOf(start + c.endSeconds * kOneSecond, start, c.pauseSeconds * kOneSecond);
        // Compared in seconds and with a tolerance, because adding small fractions to the start
        // and taking it away again loses a few digits.
        EXPECT_NEAR(reaction / kOneSecond, c.expectedSeconds, 1e-6) << c.endSeconds;
    }
}

TEST(ResultOfTask, CopiesTheTaskAndCapsCorrections)
{
    CThisCwiczenie task;
    task.StartTime = 0.25;
    task.PauseTime = 2 * kOneSecond;
    task.Pauses = 1;
    task.Corrections = 5;
    task.IsCorrect = true;
    task.TimedOut = 0;
    task.Replays = 2;

    // The end lies 10 seconds after the start and 2 were paused, which leaves a reaction of 8. The
    // third argument caps the corrections, so 5 become 2, and the last is a level index counted
    // from 0, so 4 is reported as level 5.
    const CWyniki result = ResultOfTask(task, 0.25 + 10 * kOneSecond, 2, 4);
    EXPECT_EQ(result.Pauses, 1);
    EXPECT_EQ(result.Corrections, 2);
    EXPECT_NEAR(result.PauseTime / kOneSecond, 2, 1e-6);
    EXPECT_NEAR(result.ReactionTime / kOneSecond, 8, 1e-6);
    EXPECT_TRUE(result.IsCorrect);
    EXPECT_EQ(result.Level, 5);
    EXPECT_EQ(result.Replays, 2);
    EXPECT_EQ(result.reserved, 0);
}

} // namespace
} // namespace sentara
