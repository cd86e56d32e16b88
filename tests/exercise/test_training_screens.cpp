// The screens of a training in detail: spoken sentences and their names,
// the worked example, replays, pace, the keys each screen takes, and what a
// task records.
#include "training_driver.h"
#include "training_steps.h"

#include "controls/control_panel.h"
#include "controls/framed_picture.h"
#include "controls/tempo_dialog.h"
#include "exercise/info_panel.h"
#include "platform/text.h"
#include "settings/panel_assignment.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/form.h"
#include "toolkit/radio_button.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/virtual_keys.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sentara::testing {

using namespace sentara::literals;

namespace {

// A difference of two clock values can come out a hair below a whole second, as 123.9999. Rounding
// keeps the later cast to int from losing that second.
double Seconds(TimeValue value) { return std::round(value / kOneSecond); }

// Takes the list by value, so the caller's copy keeps its entries. Every entry equal to `dropped`
// goes and the others keep their order.
std::vector<std::string> Without(std::vector<std::string> names, const std::string& dropped)
{
    names.erase(std::remove(names.begin(), names.end(), dropped), names.end());
    return names;
}

// The unnamed check boxes of the hints group, by their final names.
void ExpectHintBoxes(TrainingDriver& driver)
{
    // An ASSERT in a helper leaves only the helper: after a failure the calling test still runs
    // on, already marked as failed.
    TSentaraPanelForm& form = driver.Form();
    // The tests switch these boxes by name, so each name is first tied to the form's own field. If
    // the numbering of the controls shifted, a test would otherwise set some other control without
    // notice.
    ASSERT_EQ(FindPanelControl(form, "Sentara16"), static_cast<tk::TControl*>(form.firstSyllableBox));
    ASSERT_EQ(FindPanelControl(form, "Sentara17"), static_cast<tk::TControl*>(form.instructionBox));
    ASSERT_EQ(FindPanelControl(form, "Sentara19"), static_cast<tk::TControl*>(form.pictureCaptionBox));
}

TrainingArchiveOptions OneItem(const char* materialUtf8)
{
    TrainingArchiveOptions options;
    options.materialUtf8 = materialUtf8;
    return options;
}

// The child of `root` named `name`, at any depth.
tk::TControl* FindNamed(tk::TControl* root, const char* name)
{
    // Depth first: a child is compared before its own children, and the first match ends the
    // search. `root` itself is not compared.
    for (tk::TControl* child : root->Children()) {
        if (child->Name() == name)
            return child;
        if (tk::TControl* found = FindNamed(child, name))
            return found;
    }
    return nullptr;
}

// Answers the tempo dialog, once it shows, with the radio button `choice`
// and "OK".
void AnswerTempoDialog(const char* choice)
{
    // The call is only posted here and runs when an event loop next gets control, so it must be
    // queued before the key that opens the dialog is pressed. The pointer `choice` is kept until
    // then, which a string literal allows.
    QMetaObject::invokeMethod(
        qApp,
        [choice] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                // A widget that belongs to no form gives null here and is passed over, as are
                // other forms and a hidden tempo dialog.
                auto* form = dynamic_cast<tk::TForm*>(tk::TControl::FromWidget(widget));
                if (form == nullptr || form->Name() != kTempoDialogName || !form->Visible())
                    continue;
                // The choice is made before "OK" confirms it. If the radio button is missing, "OK"
                // is still clicked, so the dialog is answered and the test fails at its check of
                // the pace.
                if (tk::TControl* radio = FindNamed(form, choice))
                    radio->Click();
                if (tk::TControl* ok = FindNamed(form, "BOk"))
                    ok->Click();
            }
        },
        Qt::QueuedConnection);
}

// A status text of the control panel's information rows, UTF-8.
std::string InfoText(TrainingDriver& driver, InfoLabel label)
{
    // "(none)" tells a missing row from one with an empty text. ClockSeconds turns it into -1,
    // because it is not eight characters long.
    const tk::TLabel* value = driver.Window().controlPanel()->Info(label);
    return value != nullptr ? Cp1250ToUtf8(value->Caption()) : "(none)";
}

// "HH:MM:SS" in seconds; -1 for any other text.
int ClockSeconds(const std::string& text)
{
    // `tail` catches a character left over after the seconds: "1:02:03x" has eight characters too,
    // but gives four conversions instead of three and so -1. "00:29:56" gives 29 * 60 + 56 = 1796.
    int h = 0, m = 0, s = 0;
    char tail = 0;
    if (text.size() != 8 || std::sscanf(text.c_str(), "%2d:%2d:%2d%c", &h, &m, &s, &tail) != 3)
        return -1;
    return h * 3600 + m * 60 + s;
}

} // namespace

TEST(TrainingScreens, SpokenSentenceCutOffAtTheGapThenWholeWithTheAnswer)
{
    TrainingArchive archive(OneItem("POZIOM 1\nPOJEDYNCZE 1 kot / Kot\n1. Na kanapie śpi kot.\n"));
    TrainingDriver driver(archive);
    driver.Set("SentaraCkPrezentacjaSluchowaZdan", "1");
    driver.Run([](TrainingDriver& d) {
        // An ASSERT inside the script ends only the script. The checks after Run are still made.
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        // The recording stops before the missing word "kot", so what is heard does not give the
        // answer away. Two silences follow it before the task is open for an answer.
        EXPECT_EQ(d.SoundNames(), (std::vector<std::string>{"wav\\Na kanapie śpi_(Urwany).wav",
                                                            "_silence_1_0.wav", "_silence_1_0.wav"}));
        // The reaction time starts once the sentence was heard.
        EXPECT_DOUBLE_EQ(d.Window().scenario().task.StartTime, d.Clock().Now());
        EXPECT_TRUE(d.Shown("loudspeaker"));
        // These three ticks are the whole reaction time checked at the end. Clearing the sounds
        // then leaves only what the judgement and the answer screen play.
        d.Tick(3);
        d.ClearSounds();
        d.Press(tk::vk::Return);
        d.Tick();
        ASSERT_EQ(d.State(), kShowAnswer);
        // The gap is now filled in, and the recording played with it is the whole sentence instead
        // of the cut-off one.
        EXPECT_EQ(d.Sentences(), (std::vector<std::string>{"Na kanapie śpi kot ."}));
        EXPECT_EQ(d.SoundNames(), (std::vector<std::string>{"_silence_1_0.wav", "wav\\Na kanapie śpi kot_(Caly).wav",
                                                            "_silence_1_0.wav", "_silence_1_0.wav"}));
        RecordAndQuit(d);
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    // Judged three ticks after the sentence was heard; the screens after the
    // judgement do not count.
    EXPECT_FLOAT_EQ(driver.Callbacks()[0].totals.MinReaction, 3.0f);
    // With a single judged task the shortest and the longest reaction are the same value.
    EXPECT_FLOAT_EQ(driver.Callbacks()[0].totals.MaxReaction, 3.0f);
}

TEST(TrainingScreens, RecordingsInTheFirstFolderWinOverTheArchiveFolder)
{
    TrainingArchiveOptions options = OneItem("POZIOM 1\nPOJEDYNCZE 1 kot / Kot\n1. Na kanapie śpi kot.\n");
    // Names in the archive are in code page 1250, hence `_cp`, while SoundNames is compared with
    // UTF-8. The archive also holds the same recording under "wav\", so the test shows which of
    // the two is taken.
    options.extraSounds = {"w:\\Na kanapie śpi_(Urwany).wav"_cp};
    TrainingArchive archive(options);
    TrainingDriver driver(archive);
    driver.Set("SentaraCkPrezentacjaSluchowaZdan", "1");
    driver.Run([](TrainingDriver& d) {
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        // Guards the access to the first entry below.
        ASSERT_FALSE(d.SoundNames().empty());
        EXPECT_EQ(d.SoundNames()[0], "w:\\Na kanapie śpi_(Urwany).wav");
    });
}

TEST(TrainingScreens, WorkedExampleReplaysAndTheNextSentenceOfAGroup)
{
    TrainingArchive archive(OneItem("POZIOM 1\n"
                                    "CWICZENIE 3 samochód / Samochód\n"
                                    "1. Na ulicy stoi samochód.\n"
                                    "2. Tata myje samochód.\n"
                                    "3. Mama prowadzi samochód!\n"));
    TrainingDriver driver(archive);
    // Must come before "Sentara17" is set, as that name is valid only while the box is numbered
    // so.
    ExpectHintBoxes(driver);
    driver.Set("SentaraRBGrupy", "1");
    driver.Set("Sentara17", "1");  // the worked example
    // With the first letter switched off the gaps read "...". Under the default setting the test
    // of the end mark expects "h..." instead.
    driver.Set("SentaraCkLitera", "0");
    driver.Set("SentaraCkPrezentacjaSluchowaZdan", "1");
    driver.Set("SentaraCBLiczbaPowtorzen", "2");
    driver.Run([](TrainingDriver& d) {
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        // Only the first sentence, the worked example, is complete. The other two keep their gap
        // until the answer is shown.
        EXPECT_EQ(d.Sentences(), (std::vector<std::string>{"Na ulicy stoi samochód .", "Tata myje ... .",
                                                           "Mama prowadzi ... !"}));
        // The example is spoken whole at the start and on a replay.
        EXPECT_EQ(d.SoundNames().at(0), "wav\\Na ulicy stoi samochód_(Caly).wav");
        d.ClearSounds();
        d.Press(tk::vk::Space);
        // The silences around a replay are left out of the comparison: what matters is that the
        // example is spoken once, and whole.
        EXPECT_EQ(Without(d.SoundNames(), "_silence_1_0.wav"),
                  (std::vector<std::string>{"wav\\Na ulicy stoi samochód_(Caly).wav"}));
        // "NASTĘPNE" (the E key) moves to the next sentence, cut off.
        d.ClearSounds();
        d.Press('E');
        // The list is compared without dropping silences, so moving on plays the cut-off recording
        // and nothing else.
        EXPECT_EQ(d.SoundNames(), (std::vector<std::string>{"wav\\Tata myje_(Urwany).wav"}));
        EXPECT_TRUE(d.Click("PNext"));
        EXPECT_EQ(d.SoundNames().back(), "wav\\Mama prowadzi_(Urwany).wav");
        // The index counts from zero: two moves from the first sentence lead to 2, the third one.
        EXPECT_EQ(d.Window().groupIndex(), 2);
        // The fourth place of the group has no sentence: nothing is spoken.
        d.ClearSounds();
        EXPECT_TRUE(d.Click("PNext"));
        EXPECT_TRUE(d.SoundNames().empty());
        // Two replays are allowed after each "NASTĘPNE": the loudspeaker goes.
        d.Press(tk::vk::Space);
        EXPECT_FALSE(d.Shown("loudspeaker"));
        d.ClearSounds();
        // With the loudspeaker gone the key is still pressed, to show that the limit holds for the
        // keyboard too.
        d.Press(tk::vk::Space);
        EXPECT_TRUE(d.SoundNames().empty());
        JudgeByKeys(d, "c");
        RecordAndQuit(d);
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    // Space was pressed three times, but the total stays at the limit of two set above.
    EXPECT_EQ(driver.Callbacks()[0].totals.Replays, 2);
}

TEST(TrainingScreens, ALineMarkedAsTheEndHidesItselfAndWhatFollows)
{
    // The space behind \x06 also ends the escape for the compiler, which would read a following
    // hexadecimal digit as part of the number. The third sentence carries no mark and is there to
    // show that it disappears as well.
    TrainingArchive archive(OneItem("POZIOM 1\n"
                                    "CWICZENIE 3 herbata / Herbata\n"
                                    "1. Piję gorącą herbatę.\n"
                                    "2. \x06 koniec herbata.\n"
                                    "3. W kubku jest herbata.\n"));
    TrainingDriver driver(archive);
    driver.Set("SentaraRBGrupy", "1");
    driver.Run([](TrainingDriver& d) {
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        // The list must hold exactly one sentence. Its gap shows the first letter of the missing
        // word.
        EXPECT_EQ(d.Sentences(), (std::vector<std::string>{"Piję gorącą h... ."}));
    });
}

TEST(TrainingScreens, TheOpeningInstructionLastsSixTicksDividedByThePace)
{
    // One tick comes on top of the quotient: 6 / 1 + 1 = 7, 6 / 2 + 1 = 4 and 6 / 3 + 1 = 3.
    const struct {
        const char* pace;
        int ticks;
    } cases[] = {{"wolne", 7}, {"normalne", 4}, {"szybkie", 3}};
    TrainingArchive archive;
    for (const auto& c : cases) {
        // Each pace gets a new driver, and so a new training, while the archive is shared.
        TrainingDriver driver(archive);
        driver.Set("SentaraCBSzybkosc", c.pace);
        driver.Run([&](TrainingDriver& d) {
            EXPECT_EQ(d.Info(), "Proszę dokończyć zdania.");
            // Stopping one tick short and then adding the last one pins the exact length: a screen
            // that is too short fails the first check, one that is too long the second.
            d.Tick(c.ticks - 1);
            EXPECT_EQ(d.State(), kIntro) << c.pace;
            d.Tick();
            EXPECT_EQ(d.State(), kAnswering) << c.pace;
            // The expected pace is read back from the tick count: 7 is pace 1, 4 is pace 2, and
            // what remains is pace 3.
            EXPECT_EQ(d.Window().pace(), c.ticks == 7 ? 1 : c.ticks == 4 ? 2 : 3);
        });
    }
}

TEST(TrainingScreens, KeysWorkOnlyWhileATaskIsAnswered)
{
    TrainingArchive archive;
    TrainingDriver driver(archive);
    driver.Run([](TrainingDriver& d) {
        // The opening instruction: a judgement key does nothing.
        d.Press(tk::vk::Return);
        EXPECT_EQ(d.State(), kIntro);
        // Called while the opening instruction is still on the screen, so JudgeByKeys itself has
        // to bring the training to the task. The letter "c" stands for Enter, a right answer, and
        // "w" for N, a wrong one.
        JudgeByKeys(d, "c");
        ASSERT_EQ(d.State(), kJudged);
        d.Tick();
        ASSERT_EQ(d.State(), kShowAnswer);
        // The casts give the braced list one element type. Without them the key constants and the
        // character 'N' could differ in type and the loop would not compile.
        for (int key : {int(tk::vk::Return), int('N'), int(tk::vk::Pause), int(tk::vk::Add)}) {
            d.Press(key);
            EXPECT_EQ(d.State(), kShowAnswer) << key;
        }
        EXPECT_FALSE(d.Window().summaryPanel()->Visible());
        // Numeric-pad + drops the task on screen without a result.
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        d.Press(tk::vk::Add);
        EXPECT_EQ(d.State(), kAnswering);
        // Only the task judged first is in the list, so the dropped one left no entry.
        EXPECT_EQ(d.Window().scenario().tasks.size(), 1u);
        JudgeByKeys(d, "w");
        RecordAndQuit(d);
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    // One right and one wrong answer. The task dropped with + is missing from the total as well.
    EXPECT_EQ(driver.Callbacks()[0].totals.Total, 2);
    EXPECT_EQ(driver.Callbacks()[0].totals.Incorrect, 1);
}

TEST(TrainingScreens, EscDuringAPauseEndsItAndASecondEscClosesAtOnce)
{
    TrainingArchive archive;
    TrainingDriver driver(archive);
    driver.Run([](TrainingDriver& d) {
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        d.Press(tk::vk::Pause);
        ASSERT_EQ(d.State(), kPaused);
        // Esc works straight from the pause, with no need to resume the task first.
        d.Press(tk::vk::Escape);
        EXPECT_EQ(d.State(), kEnding);
        EXPECT_EQ(d.Info(), "KONIEC TRENINGU");
        EXPECT_FALSE(d.Window().summaryPanel()->Visible());
        // The first Esc only leads to the closing screen. The second ends the training without
        // waiting for that screen to run out.
        d.Press(tk::vk::Escape);
        EXPECT_FALSE(d.Running());
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    // Leaving with Esc is reported as a break by the user.
    EXPECT_EQ(driver.Callbacks()[0].totals.UsrBreak, 1);
    EXPECT_EQ(driver.Callbacks()[0].totals.Pauses, 0);  // the paused task was not recorded
    EXPECT_EQ(driver.Callbacks()[0].totals.LevelStart, 1);  // written by the pause
}

TEST(TrainingScreens, JudgementTextStandsVisibleAboveTheControlPanel)
{
    TrainingArchive archive;
    TrainingDriver driver(archive);
    driver.Set("SentaraCkInformacjaSluchowa", "1");
    driver.Run([](TrainingDriver& d) {
        JudgeByKeys(d, "w");
        // With the audible information on, the tick after a judgement leads to the feedback
        // screen. Without it, a right answer goes straight to the answer screen, as the test of
        // the keys shows.
        d.Tick();
        ASSERT_EQ(d.State(), kFeedback);
        EXPECT_EQ(d.Judgement(), "ŹLE!");
        const tk::TLabel& label = *d.Window().LDobrzeZle;
        EXPECT_EQ(label.Font().Color(), 0x000020E0u);
        // The text must lie wholly inside the centre panel: its upper edge not above the panel's,
        // its lower edge not below the panel's height.
        EXPECT_GE(label.Top(), 0);
        EXPECT_LE(label.Top() + label.Height(), d.Window().PCenter->Height());
        // Centred over the window's full width. The halving is done in whole pixels, so an odd
        // remainder is dropped.
        EXPECT_EQ(label.Left(), (d.Window().Width() - label.Width()) / 2);
        EXPECT_EQ(d.SoundNames().back(), "_ping_zle.wav");
        // Three ticks later the right answer is announced and shown.
        d.Tick(3);
        EXPECT_EQ(d.State(), kFeedback);
        // The fourth tick makes the change. The judgement text has to be gone by then, as the
        // status line now announces the right answer.
        d.Tick();
        EXPECT_EQ(d.State(), kShowAnswer);
        EXPECT_EQ(d.Status(), "PRAWIDŁOWE WYKONANIE");
        EXPECT_EQ(d.Judgement(), "");
    });
}

TEST(TrainingScreens, CaptionOnThePictureInLowerCase)
{
    // (With a single level the caption rule takes the level for the last
    // category, which never shows a caption.)
    TrainingArchive archive(OneItem("POZIOM 1\nPOJEDYNCZE 1 kot / Mały Kot\n1. Na kanapie śpi kot.\n"
                                    "POZIOM 2\nPOJEDYNCZE 1 dom / Dom\n1. Na wsi stoi dom.\n"));
    TrainingDriver driver(archive);
    ExpectHintBoxes(driver);
    driver.Set("Sentara19", "1");
    driver.Run([](TrainingDriver& d) {
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        const tk::TLabel& caption = *d.Window().captionLabel;
        EXPECT_TRUE(caption.Visible());
        // The caption keeps one space on each side of the name, and the capitals of "Mały Kot" are
        // gone.
        EXPECT_EQ(Cp1250ToUtf8(caption.Caption()), " mały kot ");
        // The caption has to stay at least ten pixels narrower than the picture.
        EXPECT_LE(caption.Width(), d.Window().picture->getWidth() - 10);
    });
}

// The numeric pad star asks for the tempo, which then divides the countdowns.
TEST(TrainingScreens, StarAsksForTheTempo)
{
    TrainingArchive archive;
    TrainingDriver driver(archive);
    driver.Run([](TrainingDriver& d) {
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        // The test starts from pace 2, so the 3 found after the dialog can come only from the
        // choice made there.
        ASSERT_EQ(d.Window().pace(), 2);
        AnswerTempoDialog("RBTempo3");
        d.Press(tk::vk::Multiply);
        EXPECT_EQ(d.Window().pace(), 3);
        // The new pace is kept in the settings of the training as well as in the window.
        EXPECT_EQ(d.Window().scenario().settings.pace, 3);
        // The answer screen now lasts (6 / 3) * 2 + 1 ticks.
        d.Press(tk::vk::Return);
        d.Tick();
        ASSERT_EQ(d.State(), kShowAnswer);
        // At pace 3 that makes 5 ticks: four leave the answer on screen and the fifth ends it. At
        // the former pace 2 the same formula gives 7, so a pace that was not taken over would fail
        // here.
        d.Tick(4);
        EXPECT_EQ(d.State(), kShowAnswer);
        d.Tick();
        EXPECT_EQ(d.State(), kMessage);
    });
    // The script ends without quitting the training, and still exactly one report is expected.
    ASSERT_EQ(driver.Callbacks().size(), 1u);
}

TEST(TrainingScreens, TabReleasedReplaysTheSentence)
{
    TrainingArchive archive(OneItem("POZIOM 1\nPOJEDYNCZE 1 kot / Kot\n1. Na kanapie śpi kot.\n"));
    TrainingDriver driver(archive);
    driver.Set("SentaraCkPrezentacjaSluchowaZdan", "1");
    driver.Run([](TrainingDriver& d) {
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        d.ClearSounds();
        // Pressing and releasing are sent apart, because the replay belongs to the release:
        // nothing may sound while the key is held down.
        d.KeyDown(tk::vk::Tab);
        EXPECT_TRUE(d.SoundNames().empty());
        d.KeyUp(tk::vk::Tab);
        EXPECT_EQ(d.SoundNames(), (std::vector<std::string>{"wav\\Na kanapie śpi_(Urwany).wav"}));
        // Read from the task still on screen, so the replay is counted at once and not only when
        // the task is recorded.
        EXPECT_EQ(d.Window().scenario().task.Replays, 1);
    });
}

TEST(TrainingScreens, IndependentWorkAfterATimeOutRecordsTheTaskAsWrong)
{
    // Whether the patient still presses "DALEJ" or lets the time-out screen
    // run out, the task counts as wrong and the right answer follows.
    for (const bool pressDalej : {true, false}) {
        // Archive and driver are new in each round, so sounds and reports of the first round
        // cannot add to the counts of the second.
        TrainingArchive archive;
        TrainingDriver driver(archive);
        driver.Set("SentaraRBSamodzielny", "1");
        driver.Set("SentaraCkCzasReakcji", "1");
        driver.Set("SentaraCkInformacjaSluchowa", "1");
        driver.Run([&](TrainingDriver& d) {
            // The number is the most ticks to wait, so a state that never comes fails the test
            // instead of hanging it.
            ASSERT_TRUE(d.TickUntilState(kReactionOver, 100));
            d.Tick();
            if (pressDalej) {
                EXPECT_TRUE(d.Click("PDalej"));
                EXPECT_EQ(d.State(), kShowAnswer);
            } else {
                EXPECT_TRUE(d.TickUntilState(kShowAnswer, 10));
            }
            EXPECT_EQ(d.Status(), "PRAWIDŁOWE WYKONANIE");
            RecordAndQuit(d);
        });
        ASSERT_EQ(driver.Callbacks().size(), 1u);
        const TRN_RESULTS& totals = driver.Callbacks()[0].totals;
        // The value streamed to the message tells which of the two rounds failed.
        EXPECT_EQ(totals.Incorrect, 1) << pressDalej;
        EXPECT_EQ(totals.TimeExp, 1) << pressDalej;
        // The sounds of the whole run are counted. The elapsed time and the right answer are each
        // announced once, and the ping for a wrong answer stays out although the audible
        // information is on.
        const std::vector<std::string> sounds = driver.SoundNames();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "minął czas.wav"), 1) << pressDalej;
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "prawidłowe wykonanie.wav"), 1) << pressDalej;
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "_ping_zle.wav"), 0) << pressDalej;
    }
}

TEST(TrainingScreens, ClosingLinesOfTheLog)
{
    TrainingArchive archive;
    TrainingDriver driver(archive);
    driver.Run([](TrainingDriver& d) {
        // Two right answers and a wrong one: the Correct=2, Incorrect=1 and Total=3 expected
        // below.
        JudgeByKeys(d, "ccw");
        RecordAndQuit(d);
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    const CallbackRecord& report = driver.Callbacks()[0];
    const auto closing = driver.LogWith("Zamknięcie: ");
    const auto settings = driver.LogWith("Ustawienia: ");
    ASSERT_EQ(closing.size(), 1u);
    ASSERT_EQ(settings.size(), 1u);
    // The working time and the properties come from the report itself, so the log line has to
    // agree with what the callback received. No separator is added before "Script=".
    EXPECT_EQ(closing[0], "Zamknięcie: Ekranow=3;CzasPracy=" + LongTimeText(report.totals.WorkTime) +
                              ";Percent=99;UsrBreak=1;Props=" + Cp1250ToUtf8(report.props) + "Script=;");
    EXPECT_EQ(settings[0], "Ustawienia: LevelStart=1;LevelStop=1;Correct=2;Incorrect=1;Total=3;TimeExp=0;");
    // The settings read at the start come first, the two closing lines last.
    ASSERT_GE(driver.Log().size(), 3u);
    // The size check above keeps `size() - 2` from wrapping round, since the size is unsigned.
    EXPECT_EQ(driver.Log()[driver.Log().size() - 2], closing[0]);
    EXPECT_EQ(driver.Log().back(), settings[0]);
    EXPECT_EQ(driver.LogWith("Właściwości: ").size(), 1u);
    // The closing line would match even with a working time of zero, as it is built from the same
    // value. This check demands at least one second.
    EXPECT_GE(Seconds(report.totals.WorkTime), 1);
}

// The level and the counters belong to a task from its first frame: when
// it appears (before any tick of it), supervised or independent.
struct StatusCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* what;
    bool independent;
};

class StatusTexts : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusTexts, FilledWhenTheTaskAppears)
{
    TrainingArchive archive;
    TrainingDriver driver(archive);
    driver.Set("SentaraCBInfoPanel", "wszystko");
    if (GetParam().independent)
        driver.Set("SentaraRBSamodzielny", "1");
    // A task done independently starts by waiting for "DALEJ", a supervised one is open for an
    // answer at once.
    const int taskState = GetParam().independent ? kWaiting : kAnswering;
    driver.Run([&](TrainingDriver& d) {
        ASSERT_TRUE(d.TickUntilState(taskState, 100));
        EXPECT_EQ(InfoText(d, InfoLabel::LabelLevel), "1");
        EXPECT_EQ(InfoText(d, InfoLabel::LabelLevelNumber), "1");
        EXPECT_EQ(InfoText(d, InfoLabel::LabelCorrect), "0");
        EXPECT_EQ(InfoText(d, InfoLabel::LabelFailed), "0");
        // The opening instruction took its few seconds of the 30 minutes.
        const int left = ClockSeconds(InfoText(d, InfoLabel::LabelTimeLeft));
        // The strict bounds also refuse the -1 of an unreadable text. With an opening of four
        // ticks about 29:56 is left, that is 1796, between 1740 and 1800.
        EXPECT_GT(left, 29 * 60);
        EXPECT_LT(left, 30 * 60);
        const int worked = ClockSeconds(InfoText(d, InfoLabel::LabelTimeExpired));
        EXPECT_GE(worked, 0);
        // The times go on while the task waits (for "DALEJ" too).
        d.Tick(2);
        // Each tick is one second: two ticks add 2 to the time worked and take 2 from the time
        // left.
        EXPECT_EQ(ClockSeconds(InfoText(d, InfoLabel::LabelTimeExpired)), worked + 2);
        EXPECT_EQ(ClockSeconds(InfoText(d, InfoLabel::LabelTimeLeft)), left - 2);
        if (GetParam().independent) {
            // "DALEJ" is clicked only once the task has left its waiting state. Clicked in time,
            // it counts as a right answer, just as Enter does in supervised work.
            ASSERT_TRUE(d.TickUntilState(kAnswering, 20));
            ASSERT_TRUE(d.Click("PDalej"));
        } else {
            d.Press(tk::vk::Return);
        }
        // The next task shows the answer just counted at once.
        ASSERT_TRUE(d.TickUntil([&] { return d.State() == taskState && d.Status().empty(); }, 100));
        EXPECT_EQ(InfoText(d, InfoLabel::LabelCorrect), "1");
        EXPECT_EQ(InfoText(d, InfoLabel::LabelFailed), "0");
    });
}

// The names give "supervised" and "independent" instead of bare numbers in the test report.
INSTANTIATE_TEST_SUITE_P(Modes, StatusTexts,
                         ::testing::Values(StatusCase{"supervised", false}, StatusCase{"independent", true}),
                         [](const auto& info) { return std::string(info.param.what); });

// "Czas do końca" counts the used time as the training-time rule does: a
// pause in an earlier task is no work, and over time it stays at zero.
TEST(TrainingScreens, TimeLeftLeavesPausesOutAndStopsAtZero)
{
    TrainingArchive archive;
    TrainingDriver driver(archive);
    driver.Set("SentaraCBInfoPanel", "wszystko");
    driver.Set("SentaraECzasTreningu", "5");
    driver.Run([&](TrainingDriver& d) {
        ASSERT_TRUE(d.TickUntilState(kAnswering, 100));
        // The time left and the clock are both read after this tick, so they belong to the same
        // moment.
        d.Tick();
        const int left = ClockSeconds(InfoText(d, InfoLabel::LabelTimeLeft));
        const TimeValue before = d.Clock().Now();
        d.Press(tk::vk::Pause);
        // These 100 seconds pass on the clock but are no work. The check below takes them off: if
        // 110 seconds went by in all, the time left may fall by only 10.
        d.Tick(100);
        d.Press(tk::vk::Pause);
        d.Press(tk::vk::Return);
        ASSERT_TRUE(d.TickUntil([&] { return d.State() == kAnswering && d.Status().empty(); }, 100));
        d.Tick();
        const int elapsed = static_cast<int>(Seconds(d.Clock().Now() - before));
        EXPECT_EQ(ClockSeconds(InfoText(d, InfoLabel::LabelTimeLeft)), left - (elapsed - 100));
        // Past the limit while the task is still answered.
        d.Tick(6 * 60);
        EXPECT_EQ(d.State(), kAnswering);
        EXPECT_EQ(InfoText(d, InfoLabel::LabelTimeLeft), "00:00:00");
    });
}

// A training begun a few seconds before midnight: the working time and the
// time left run on past 00:00:00 instead of jumping back a day.
TEST(TrainingScreens, StatusTimesRunOnAcrossMidnight)
{
    TrainingArchive archive;
    TrainingDriver driver(archive);
    driver.Set("SentaraCBInfoPanel", "wszystko");
    // The clock counts in days, with the time of day as the fraction. It must be set before Run,
    // so that the training begins 30 seconds before the day changes from 46387 to 46388.
    driver.Clock().Set(46387.0 + (86400 - 30) * kOneSecond);
    driver.Run([&](TrainingDriver& d) {
        ASSERT_TRUE(d.TickUntilState(kAnswering, 100));
        // Makes sure the first readings are taken before midnight: the opening has to fit into the
        // 30 seconds.
        ASSERT_LT(d.Clock().Now(), 46388.0);
        const int worked = ClockSeconds(InfoText(d, InfoLabel::LabelTimeExpired));
        const int left = ClockSeconds(InfoText(d, InfoLabel::LabelTimeLeft));
        ASSERT_GE(worked, 0);
        // 40 ticks are more than the 30 seconds to midnight, so the second readings fall on the
        // next day.
        d.Tick(40);
        // Still the same task, so the two readings differ by nothing but the ticks between them.
        ASSERT_EQ(d.State(), kAnswering);
        ASSERT_GT(d.Clock().Now(), 46388.0);
        EXPECT_EQ(ClockSeconds(InfoText(d, InfoLabel::LabelTimeExpired)), worked + 40);
        EXPECT_EQ(ClockSeconds(InfoText(d, InfoLabel::LabelTimeLeft)), left - 40);
    });
}

} // namespace sentara::testing
