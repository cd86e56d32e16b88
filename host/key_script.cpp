/*
 * Sends scripted keys to a widget, one step per timer shot. Start resets the position and the log,
 * then ScheduleNext and SendCurrent call each other in turn until finished() holds.
 */
#include "key_script.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace sentara::host {

void SendKey(QWidget* target, int key, const QString& text)
{
    if (target == nullptr)
        return;
    // The press may close or even destroy the window.
    const QPointer<QWidget> alive(target);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    if (alive == nullptr)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(alive.data(), &release);
}

KeyScript::KeyScript(QWidget* target, std::vector<KeyStep> steps)
    : target_(target), steps_(std::move(steps))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { SendCurrent(); });
}

void KeyScript::Start()
{
    next_ = 0;
    elapsedMs_ = 0;
    log_.clear();
    ScheduleNext();
}

void KeyScript::Stop()
{
    timer_.stop();
    // Moving to the end makes finished() true, so a Stop called while a key is being handled also
    // keeps SendCurrent from scheduling another.
    next_ = steps_.size();
}

int KeyScript::durationMs() const
{
    int total = 0;
    for (const KeyStep& step : steps_)
        total += step.afterMs;
    return total;
}

void KeyScript::ScheduleNext()
{
    if (finished())
        return;
    timer_.start(steps_[next_].afterMs);
}

void KeyScript::SendCurrent()
{
    if (finished())
        return;
    const KeyStep& step = steps_[next_++];
    // Adds up the planned delays, not clock time: steps of 1500 and 700 ms are logged at 1.5 and
    // 2.2 s.
    elapsedMs_ += step.afterMs;
    log_.append(QStringLiteral("%1 s  %2  %3")
                    .arg(static_cast<double>(elapsedMs_) / 1000.0, 6, 'f', 1)
                    .arg(QKeySequence(step.key).toString(), -8)
                    .arg(step.note));
    SendKey(target_, step.key, step.text);
    ScheduleNext();
}

} // namespace sentara::host
