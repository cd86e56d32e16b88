// Presses keys in a window on a timetable: each step waits its delay after
// the previous one, then sends a key press and release to the window, as if
// a person had typed it there.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace sentara::host {

struct KeyStep {
    int afterMs = 0;   // delay after the previous step (or the start)
    int key = 0;       // Qt::Key
    QString text;      // the text the key types, if any
    QString note;      // what the step is for, for the log
};

class KeyScript {
public:
    KeyScript(QWidget* target, std::vector<KeyStep> steps);

    void Start();
    // No further keys, also when steps are left.
    void Stop();
    bool finished() const { return next_ >= steps_.size(); }
    // One line per key sent: time since start, key, note.
    const QStringList& log() const { return log_; }
    // Total of all delays.
    int durationMs() const;

private:
    void ScheduleNext();
    void SendCurrent();

    QPointer<QWidget> target_;
    std::vector<KeyStep> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
    qint64 elapsedMs_ = 0;
    QStringList log_;
};

// Sends one key press and its release to `target`.
void SendKey(QWidget* target, int key, const QString& text);

} // namespace sentara::host
