// The message sink and the timer.
#include "platform/text.h"
#include "toolkit/toolkit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QElapsedTimer>
#include <QThread>

#include "toolkit/qt_translation.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using namespace tk;
using namespace sentara::literals;

TEST(Messages, RecorderTakesEveryMessageAndRestoresTheSinkBefore)
{
    int outer = 0;
    TMessageSink before = SetMessageSink([&](const TMessage&) {
        ++outer;
        return mrOk;
    });
    {
        ScopedMessageRecorder recorder;
        EXPECT_EQ(ShowMessage("Nieprawidłowa wartość: x."_cp, "Błąd"_cp, TMsgIcon::Error,
                              TMsgButtons::Cancel),
                  mrCancel);
        ASSERT_EQ(recorder.Messages().size(), 1u);
        EXPECT_EQ(recorder.Messages()[0].text, "Nieprawidłowa wartość: x."_cp);
        EXPECT_EQ(recorder.Messages()[0].caption, "Błąd"_cp);
        EXPECT_EQ(recorder.Messages()[0].icon, TMsgIcon::Error);
        EXPECT_EQ(recorder.Messages()[0].buttons, TMsgButtons::Cancel);

        recorder.SetReply(mrNo);
        EXPECT_EQ(ShowMessage("?", "", TMsgIcon::Question, TMsgButtons::YesNo), mrNo);
        EXPECT_EQ(outer, 0);
    }
    EXPECT_EQ(ShowMessage("after"), mrOk);
    EXPECT_EQ(outer, 1);
    SetMessageSink(std::move(before));
}

TEST(Messages, DefaultButtonsOfEachSet)
{
    EXPECT_EQ(DefaultResult(TMsgButtons::Ok), mrOk);
    EXPECT_EQ(DefaultResult(TMsgButtons::Cancel), mrCancel);
    EXPECT_EQ(DefaultResult(TMsgButtons::YesNo), mrYes);
    EXPECT_EQ(DefaultResult(TMsgButtons::RetryCancel), mrRetry);
}

TEST(Messages, DefaultSinkOffscreenAnswersWithoutBlocking)
{
    // The test program runs on the offscreen platform: a real box would
    // wait for a user forever.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    EXPECT_EQ(ShowMessage("no one to answer", "", TMsgIcon::Warning, TMsgButtons::OkCancel), mrOk);
}

TEST(Messages, ASinkMayReplaceItselfWhileRunning)
{
    int second = 0;
    TMessageSink before = SetMessageSink([&](const TMessage&) {
        SetMessageSink([&](const TMessage&) {
            ++second;
            return mrOk;
        });
        return mrIgnore;
    });
    EXPECT_EQ(ShowMessage("one"), mrIgnore);
    EXPECT_EQ(ShowMessage("two"), mrOk);
    EXPECT_EQ(second, 1);
    SetMessageSink(std::move(before));
}

// Runs the event loop until `done` or the time is up.
template <class Pred>
void SpinUntil(Pred done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// A host's translation of Qt that names Cancel in German.
class HostTranslation : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const bool cancel = QLatin1String(context) == QLatin1String("QPlatformTheme") &&
                            QLatin1String(source) == QLatin1String("Cancel");
        return cancel ? QStringLiteral("Abbrechen") : QString();
    }
    bool isEmpty() const override { return false; }
};

QString CancelButtonText()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

// Qt's own Polish texts come only when the host loaded no translation.
TEST(QtTranslation, PolishButtonsUnlessTheHostTranslatedQt)
{
    {
        HostTranslation host;
        QCoreApplication::installTranslator(&host);
        EXPECT_TRUE(InstallQtTranslation());
        EXPECT_EQ(CancelButtonText(), "Abbrechen");
        QCoreApplication::removeTranslator(&host);
    }
    ASSERT_EQ(CancelButtonText(), "Cancel");
    EXPECT_TRUE(InstallQtTranslation());
    EXPECT_EQ(CancelButtonText(), "Anuluj");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), "OK");
    // A second call adds nothing.
    EXPECT_TRUE(InstallQtTranslation());
    EXPECT_EQ(CancelButtonText(), "Anuluj");
}

TEST(Timer, DefaultsToOneSecondAndEnabled)
{
    TTimer timer;
    EXPECT_EQ(timer.Interval(), 1000);
    EXPECT_TRUE(timer.Enabled());
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.Fire();
    EXPECT_EQ(ticks, 1);
}

TEST(Timer, TicksMissedWhileBlockedDoNotArriveAsABurst)
{
    TTimer timer;
    // Long intervals, so that a busy machine cannot make a second tick due
    // within the few milliseconds the check takes.
    timer.SetInterval(200);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetEnabled(true);

    QThread::msleep(200 * 3 + 50); // the thread is busy for three intervals
    // Everything that is due now arrives; then well before the next interval.
    QCoreApplication::processEvents();
    QThread::msleep(5);
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);

    // And it keeps ticking afterwards.
    SpinUntil([&] { return ticks >= 2; }, 3000);
    EXPECT_GE(ticks, 2);
}

TEST(Timer, DisabledOrZeroIntervalDoesNotTick)
{
    TTimer timer;
    timer.SetInterval(10);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetEnabled(false);
    QThread::msleep(30);
    QCoreApplication::processEvents();
    timer.SetEnabled(true);
    timer.SetInterval(0);
    QThread::msleep(30);
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 0);
}

TEST(Timer, OwnedTimerDiesWithItsOwner)
{
    auto* owner = new TPanel;
    QPointer<TTimer> timer = new TTimer(owner);
    timer->SetName("TimerSec");
    EXPECT_EQ(timer->Name(), "TimerSec");
    delete owner;
    EXPECT_TRUE(timer.isNull());
}

} // namespace
