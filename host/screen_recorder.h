// Saves a numbered PNG of a window each time what it shows changes. The
// window is grabbed on a timer; an image equal to the last saved one is
// dropped, so a screen that stays put for several seconds is saved once.
#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace sentara::host {

class ScreenRecorder {
public:
    ScreenRecorder(QWidget* target, QString folder, int intervalMs = 200);

    void Start();
    void Stop();
    // Grabs at once; saves when the picture changed. Hidden windows are
    // not grabbed.
    void CaptureNow();

    const QStringList& files() const { return files_; }
    // The first failure to write a picture, if any.
    const QString& error() const { return error_; }

private:
    QPointer<QWidget> target_;
    QString folder_;
    QTimer timer_;
    QImage last_;
    QStringList files_;
    QString error_;
};

} // namespace sentara::host
