// The module's process-wide state behind the exports, driven directly: what
// ShowExerForm reports after a training that ended through an error, and
// what finalising and initialising do while a training runs. The program
// lies next to the sample archive.
#include "plugin/module_state.h"

#include "platform/clock.h"
#include "toolkit/message_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>

namespace sentara {
namespace {

// The system clock, except that the first reading after Arm() fails.
class FailingClock final : public Clock {
public:
    void Arm() { armed_ = true; }
    TimeValue Now() const override
    {
        if (armed_) {
            armed_ = false;
            throw std::runtime_error("zegar systemowy nie odpowiada");
        }
        return system_.Now();
    }

private:
    SystemClock system_;
    mutable bool armed_ = false;
};

int callbacks = 0;
void CountCallback(const TRN_RESULTS*) { ++callbacks; }

// Esc twice once the modal loop of the training runs: the closing message,
// then the end.
void EndWithEscapeTwice(ModuleState& module)
{
    QTimer::singleShot(0, [&module] {
        QWidget* window = module.ExerciseWindow();
        if (window == nullptr)
            return;
        for (int i = 0; i < 2; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            QApplication::sendEvent(window, &press);
        }
    });
}

class ModuleStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(module.Initialize(), 0);
        module.SetCallback(CountCallback);
        callbacks = 0;
    }
    void TearDown() override { module.Finalize(); }

    ModuleState& module = ModuleState::Instance();
    tk::ScopedMessageRecorder messages;
};

TEST_F(ModuleStateTest, ATrainingEndedByAnErrorReportsFailure)
{
    FailingClock clock;
    {
        ScopedClock scoped(clock);
        clock.Arm();  // the training's start reads the clock first
        EXPECT_EQ(module.RunTraining(1, 2), -1);
    }
    EXPECT_EQ(callbacks, 1);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "zegar systemowy nie odpowiada");

    // The next training, without an error, reports success again.
    EndWithEscapeTwice(module);
    EXPECT_EQ(module.RunTraining(3, 4), 0);
    EXPECT_EQ(callbacks, 2);
}

// Finalising from an event of the training (here the first one of its
// modal loop) must not free the window under its own feet: the training
// goes on to its end, then the windows go. Initialising meanwhile fails.
TEST_F(ModuleStateTest, FinalizingDuringATrainingWaitsForItsEnd)
{
    int initialiseDuring = 0;
    bool windowDuring = false;
    QTimer::singleShot(0, [&] {
        module.Finalize();
        initialiseDuring = module.Initialize();
        windowDuring = module.ExerciseWindow() != nullptr && module.SettingsPanel() != nullptr;
    });
    EndWithEscapeTwice(module);
    EXPECT_EQ(module.RunTraining(5, 6), 0);
    EXPECT_EQ(initialiseDuring, -1);
    EXPECT_TRUE(windowDuring);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(module.ExerciseWindow(), nullptr);
    EXPECT_EQ(module.SettingsPanel(), nullptr);
    EXPECT_EQ(module.RunTraining(7, 8), -1);
    // A later start is an ordinary one.
    EXPECT_EQ(module.Initialize(), 0);
    EXPECT_NE(module.ExerciseWindow(), nullptr);
}

} // namespace
} // namespace sentara
