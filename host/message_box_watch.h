// Without a display nobody can answer a message box, and a modal one would
// stop an unattended run for good. The watch looks for open message boxes
// on a timer, notes their text and closes them with their default button.
#pragma once

#include <QStringList>
#include <QTimer>

namespace sentara::host {

class MessageBoxWatch {
public:
    explicit MessageBoxWatch(int intervalMs = 200);

    void Start();
    void Stop();
    // Closes every visible message box now.
    void Sweep();

    // "title: text" of every box closed so far.
    const QStringList& messages() const { return messages_; }

private:
    QTimer timer_;
    QStringList messages_;
};

} // namespace sentara::host
