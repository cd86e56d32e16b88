/*
 * Timer ticks and direct calls both go through CaptureNow, which compares the grab with last_ and
 * adds the path to files_ once the picture is written.
 */
#include "screen_recorder.h"

#include "checked_file.h"

#include <QDir>
#include <QPixmap>

namespace sentara::host {

ScreenRecorder::ScreenRecorder(QWidget* target, QString folder, int intervalMs)
    : target_(target), folder_(std::move(folder))
{
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { CaptureNow(); });
}

void ScreenRecorder::Start()
{
    timer_.start();
}

void ScreenRecorder::Stop()
{
    timer_.stop();
}

void ScreenRecorder::CaptureNow()
{
    if (target_ == nullptr || !target_->isVisible())
        return;
    const QImage image = target_->grab().toImage();
    if (image.isNull() || image == last_)
        return;
    last_ = image;
    // The number is the count of files written so far plus one: the first is screen_001.png, and a
    // failed write leaves its number to the next picture.
    const QString file = QDir(folder_).filePath(
        QStringLiteral("screen_%1.png").arg(files_.size() + 1, 3, 10, QLatin1Char('0')));
    // Whole or absent: a full disk leaves no truncated picture behind.
    QString error;
    if (!SavePngChecked(image, file, error)) {
        if (error_.isEmpty())
            error_ = error;
        return;
    }
    files_.append(file);
}

} // namespace sentara::host
