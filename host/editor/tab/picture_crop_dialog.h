// Choosing the square of a picture that the exercise shows: the image with a
// square over it, moved by dragging and sized with the wheel or the slider.
#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>

class QSlider;

namespace sentara::editor {

class CropView;

class PictureCropDialog : public QDialog {
    Q_OBJECT
public:
    explicit PictureCropDialog(const QImage& image, QWidget* parent = nullptr);
    // The square chosen, in the image's pixels.
    QRect square() const;

private:
    CropView* view_;
    QSlider* size_;
};

} // namespace sentara::editor
