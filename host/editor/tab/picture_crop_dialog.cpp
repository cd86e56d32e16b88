/*
 * Shows an image scaled to fit its widget and lets the user pick the square part of it to keep.
 * The slider holds the side length: the wheel asks for a new side through onResize, the slider
 * limits it to its range, and its valueChanged goes on to CropView::SetSide. Dragging moves the
 * square without the slider. The square stays in image pixels and Target() supplies the scale, so
 * resizing the window does not change the choice.
 */
#include "picture_crop_dialog.h"

#include "picture_import.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>

namespace sentara::editor {

// The image scaled into the widget with the square drawn over it; the
// square is kept in image pixels and always inside the image.
class CropView : public QWidget {
public:
    explicit CropView(const QImage& image) : image_(image), square_(CentredSquare(image.size()))
    {
        setObjectName(QStringLiteral("cropView"));
        setMinimumSize(420, 320);
    }

    QRect square() const { return square_; }
    int longest() const { return std::min(image_.width(), image_.height()); }

    // Resizes around the present centre, then lets Clamped push the square back inside. A square
    // of side 100 at the left edge has its centre at 49; at side 200 it would start at -51 and is
    // moved to 0.
    void SetSide(int side)
    {
        const QPoint centre = square_.center();
        side = std::clamp(side, 16, longest());
        square_ = Clamped(QRect(centre.x() - side / 2, centre.y() - side / 2, side, side));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x40, 0x40, 0x40));
        const QRectF target = Target();
        painter.drawImage(target, image_);
        // Widget pixels per image pixel. A 400x300 image in an 800x700 widget is drawn 800x600
        // from y = 50, so the scale is 2 and image x 50 lands at 100.
        const double scale = target.width() / image_.width();
        const QRectF box(target.left() + square_.x() * scale, target.top() + square_.y() * scale,
                         square_.width() * scale, square_.height() * scale);
        QPainterPath outside;
        outside.addRect(target);
        QPainterPath inside;
        inside.addRect(box);
        painter.fillPath(outside.subtracted(inside), QColor(0, 0, 0, 140));
        painter.setPen(QPen(Qt::yellow, 2));
        painter.drawRect(box);
    }

    void mousePressEvent(QMouseEvent* event) override { last_ = event->position(); }

    // The wheel makes the square a twentieth of the image larger or smaller.
    void wheelEvent(QWheelEvent* event) override
    {
        // longest() is the shorter side of the image, the largest square that fits: 300 gives
        // steps of 15. The lower limit of 1 matters below 20 pixels, where the division gives 0.
        const int step = std::max(1, longest() / 20);
        if (onResize)
            onResize(square_.width() + (event->angleDelta().y() > 0 ? step : -step));
        event->accept();
    }

public:
    // Asked for a new side by the wheel; the dialog's slider answers.
    std::function<void(int)> onResize;

protected:

    // Mouse tracking is off by default, so moves arrive only while a button is held and last_ was
    // set by the press. Dividing by the scale turns widget distance into image distance: 10 pixels
    // at scale 2 move the square by 5.
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const double scale = Target().width() / image_.width();
        const QPointF delta = (event->position() - last_) / scale;
        last_ = event->position();
        square_ = Clamped(square_.translated(delta.toPoint()));
        update();
    }

private:
    QRectF Target() const
    {
        const QSizeF size = QSizeF(image_.size()).scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
        return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    }

    // Moves the square without resizing it, so it must not be larger than the image; otherwise the
    // upper limit of std::clamp would fall below 0.
    QRect Clamped(QRect square) const
    {
        square.moveLeft(std::clamp(square.left(), 0, image_.width() - square.width()));
        square.moveTop(std::clamp(square.top(), 0, image_.height() - square.height()));
        return square;
    }

    QImage image_;
    QRect square_;
    QPointF last_;
};

PictureCropDialog::PictureCropDialog(const QImage& image, QWidget* parent)
    : QDialog(parent), view_(new CropView(image)), size_(new QSlider(Qt::Horizontal))
{
    setWindowTitle(QStringLiteral("Wycinanie kwadratu"));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(QStringLiteral(
        "Ćwiczenie pokazuje kwadratowy obrazek. Proszę przesunąć ramkę myszą i ustawić jej wielkość suwakiem "
        "albo kółkiem myszy."));
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addWidget(view_, 1);
    size_->setRange(16, view_->longest());
    // Set before valueChanged is connected, so the view keeps the centred square it started with.
    size_->setValue(view_->longest());
    layout->addWidget(size_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    layout->addWidget(buttons);
    connect(size_, &QSlider::valueChanged, this, [this](int side) { view_->SetSide(side); });
    view_->onResize = [this](int side) { size_->setValue(side); };
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QRect PictureCropDialog::square() const
{
    return view_->square();
}

} // namespace sentara::editor
