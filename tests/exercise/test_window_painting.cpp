// What the exercise window paints, and when. Feedback reaches the screen
// before the sounds that follow it: nothing is painted while a sound is
// played and waited for, so what a step shows must be painted before its
// sound starts. The driver runs no event loop between its steps, so every
// paint seen there was made by the window itself. A task waiting for its
// judgement paints nothing.
#include "training_driver.h"
#include "training_steps.h"

#include "controls/control_panel.h"
#include "platform/text.h"
#include "toolkit/label.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>

namespace sentara::testing {
namespace {

TrainingArchiveOptions OneItem(const char* materialUtf8)
{
    TrainingArchiveOptions options;
    options.materialUtf8 = materialUtf8;
    return options;
}

// Every paint of the judgement text, the panel's status text and the
// sentence lines, with how many sounds had been played by then.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(TrainingDriver& driver) : driver_(driver) { qApp->installEventFilter(this); }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }

    struct Paint {
        std::string text;
        std::size_t soundsBefore;
    };
    // The number of sounds played before `text` was first painted; -1 when
    // it never was.
    long FirstPaintOf(const std::string& text) const
    {
        for (const Paint& paint : paints_)
            if (paint.text == text)
                return long(paint.soundsBefore);
        return -1;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            if (const tk::TLabel* label = Watched(object))
                paints_.push_back({Cp1250ToUtf8(label->Caption()), driver_.Sounds().size()});
        return false;
    }

private:
    const tk::TLabel* Watched(QObject* object) const
    {
        TSentaraFormMain& window = driver_.Window();
        std::vector<const tk::TLabel*> labels(window.sentenceLabels().begin(), window.sentenceLabels().end());
        labels.push_back(window.LDobrzeZle);
        if (window.controlPanel() != nullptr)
            labels.push_back(window.controlPanel()->StatusLabel());
        for (const tk::TLabel* label : labels)
            if (label != nullptr && label->Widget() == object)
                return label;
        return nullptr;
    }

    TrainingDriver& driver_;
    std::vector<Paint> paints_;
};

// Qt paints only a window the platform has exposed; the driver's script
// starts before the window system's events of the showing were handled.
bool WaitUntilExposed(TSentaraFormMain& window)
{
    QWindow* handle = window.Widget()->windowHandle();
    for (int i = 0; i < 100 && (handle == nullptr || !handle->isExposed()); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        handle = window.Widget()->windowHandle();
    }
    return handle != nullptr && handle->isExposed();
}

// Counts every paint of any widget while it lives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(int& count) : count_(count) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count_ += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    int& count_;
};

// The position of the first sound of that name played at or after `from`.
long SoundIndex(const std::vector<std::string>& sounds, const std::string& name, std::size_t from = 0)
{
    const auto found = std::find(sounds.begin() + long(from), sounds.end(), name);
    return found == sounds.end() ? -1 : long(found - sounds.begin());
}

struct FeedbackCase {
    const char* what;
    char answer;              // 'c' Enter, 'w' N
    const char* shown;        // a text that must be on screen ...
    const char* beforeSound;  // ... before this sound (the first after the judgement's ping)
};

class FeedbackPainting : public ::testing::TestWithParam<FeedbackCase> {};

TEST_P(FeedbackPainting, ShownBeforeTheNextSound)
{
    const FeedbackCase& c = GetParam();
    TrainingArchive archive(OneItem("POZIOM 1\nPOJEDYNCZE 1 kot / Kot\n1. Na kanapie śpi kot.\n"));
    TrainingDriver driver(archive);
    driver.Set("SentaraCkInformacjaSluchowa", "1");
    driver.Set("SentaraCkPrezentacjaSluchowaZdan", "1");
    driver.Run([&](TrainingDriver& d) {
        ASSERT_TRUE(WaitUntilExposed(d.Window()));
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        PaintRecorder paints(d);
        const std::size_t judged = d.Sounds().size();
        JudgeByKeys(d, std::string(1, c.answer));
        ASSERT_TRUE(d.TickUntilState(kShowAnswer));
        const std::vector<std::string> sounds = d.SoundNames();
        const long ping = SoundIndex(sounds, c.answer == 'c' ? "_ping_dobrze.wav" : "_ping_zle.wav", judged);
        ASSERT_GE(ping, 0);
        const long sound = SoundIndex(sounds, c.beforeSound, std::size_t(ping) + 1);
        ASSERT_GT(sound, ping) << c.beforeSound << " was not played";
        const long painted = paints.FirstPaintOf(c.shown);
        ASSERT_GE(painted, 0) << c.shown << " was never painted";
        EXPECT_LE(painted, sound) << c.shown << " reached the screen only after " << c.beforeSound;
    });
}

INSTANTIATE_TEST_SUITE_P(
    Table, FeedbackPainting,
    ::testing::Values(
        FeedbackCase{"correct: the text", 'c', "DOBRZE!", "_silence_1_0.wav"},
        FeedbackCase{"correct: the panel", 'c', "DOBRZE", "_silence_1_0.wav"},
        FeedbackCase{"correct: the sentence", 'c', "Na kanapie śpi kot .", "wav\\Na kanapie śpi kot_(Caly).wav"},
        FeedbackCase{"wrong: the text", 'w', "ŹLE!", "prawidłowe wykonanie.wav"},
        FeedbackCase{"wrong: the announcement", 'w', "PRAWIDŁOWE WYKONANIE", "prawidłowe wykonanie.wav"},
        FeedbackCase{"wrong: the sentence", 'w', "Na kanapie śpi kot .", "wav\\Na kanapie śpi kot_(Caly).wav"}));

// A task waiting for the judgement ticks once a second and nothing on the
// screen changes (the information panel shows only the level by default):
// nothing is painted, although the tick sets the panel's texts each time.
TEST(IdlePainting, WaitingTaskPaintsNothing)
{
    TrainingArchive archive;
    TrainingDriver driver(archive);
    driver.Run([](TrainingDriver& d) {
        ASSERT_TRUE(WaitUntilExposed(d.Window()));
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        // What the task's start changed is painted first.
        d.Tick();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        int paints = 0;
        PaintCounter counter(paints);
        for (int second = 0; second < 5; ++second) {
            d.Tick();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(d.State(), kAnswering);
        EXPECT_EQ(paints, 0);
    });
}

} // namespace
} // namespace sentara::testing
