#include "toolkit/image.h"

#include <QPainter>

#include <typeinfo>

namespace tk {

namespace {

// Fewer rows than the raster engine shares out among its threads.
constexpr int kPaintBandRows = 64;

} // namespace

TImage::TImage(TControl* parent)
{
    InitControl(parent);
    SetBoundsRaw(Left(), Top(), 105, 105);
}

tk::Kind TImage::Kind() const
{
    return typeid(*this) == typeid(TImage) ? tk::Kind::Image : tk::Kind::Other;
}

void TImage::SetPicture(const QImage& picture)
{
    picture_ = picture;
    if (autoSize_ && !picture_.isNull())
        SetBounds(Left(), Top(), picture_.width(), picture_.height());
    update();
}

bool TImage::LoadFromFile(const std::string& utf8Path)
{
    QImage picture;
    if (!picture.load(QString::fromStdString(utf8Path)))
        return false;
    SetPicture(picture);
    return true;
}

void TImage::SetStretch(bool on) { stretch_ = on; update(); }
void TImage::SetProportional(bool on) { proportional_ = on; update(); }
void TImage::SetCenter(bool on) { center_ = on; update(); }

void TImage::SetAutoSize(bool on)
{
    autoSize_ = on;
    if (on && !picture_.isNull())
        SetBounds(Left(), Top(), picture_.width(), picture_.height());
}

TRect TImage::DestRect() const
{
    if (picture_.isNull())
        return {};
    return DestRectFor(picture_.size());
}

QSize TImage::ShownSize(QSize pictureSize) const
{
    if (pictureSize.isEmpty())
        return {};
    const TRect dest = DestRectFor(pictureSize);
    return {dest.Width(), dest.Height()};
}

TRect TImage::DestRectFor(QSize pictureSize) const
{
    const int areaW = Width();
    const int areaH = Height();
    int w = pictureSize.width();
    int h = pictureSize.height();
    const bool fits = w <= areaW && h <= areaH;
    if (proportional_ && (stretch_ || !fits) && w > 0 && h > 0) {
        // Largest size of the picture's shape inside the area (integer
        // arithmetic, truncating).
        if (static_cast<long long>(areaW) * h <= static_cast<long long>(areaH) * w) {
            h = static_cast<int>(static_cast<long long>(h) * areaW / w);
            w = areaW;
        } else {
            w = static_cast<int>(static_cast<long long>(w) * areaH / h);
            h = areaH;
        }
    } else if (stretch_) {
        w = areaW;
        h = areaH;
    }
    int x = 0;
    int y = 0;
    if (center_) {
        x = (areaW - w) / 2;
        y = (areaH - h) / 2;
    }
    return TRect{x, y, x + w, y + h};
}

void TImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const TRect dest = DestRect();
    const QRect target(dest.Left, dest.Top, dest.Width(), dest.Height());
    if (target.size() == picture_.size()) {
        painter.drawImage(target.topLeft(), picture_);
        return;
    }
    // A scaled picture is drawn in bands of rows, each the whole picture
    // clipped to the band: the pixels are the same as in one draw, but the
    // raster engine does a band on this thread instead of handing pieces of
    // a large one to its worker threads and waiting for them, which on a
    // busy machine costs more than it saves.
    for (int top = target.top(); top <= target.bottom(); top += kPaintBandRows) {
        painter.setClipRect(QRect(target.left(), top, target.width(), kPaintBandRows));
        painter.drawImage(target, picture_);
    }
}

} // namespace tk
