/*
 * Shows a picture at a place worked out from the stretch, proportion, centre and auto-size flags,
 * and keeps one scaled copy so that most repaints only copy pixels. While a picture decodes,
 * PictureRowsDecoded fills that copy from the top down as source rows arrive; paintEvent then
 * scales whatever rows are still missing. Both call FollowShown before ScaleShownTo, because the
 * second only appends rows to a copy that the first has matched to the picture and size.
 */
#include "toolkit/image.h"

#include "toolkit/picture_scaling.h"

#include <QPainter>

#include <algorithm>

#include <typeinfo>

namespace tk {

TImage::TImage(TControl* parent)
{
    InitControl(parent);
    SetBoundsRaw(Left(), Top(), 105, 105);
}

tk::Kind TImage::Kind() const
{
    // The exact type is compared, so an object of a derived class reports Other.
    return typeid(*this) == typeid(TImage) ? tk::Kind::Image : tk::Kind::Other;
}

void TImage::SetPicture(const QImage& picture)
{
    // The scaled copy is not dropped here: an assigned QImage keeps its cacheKey, so rows scaled
    // while this same picture decoded still count at the next paint.
    picture_ = picture;
    if (autoSize_ && !picture_.isNull())
        SetBounds(Left(), Top(), picture_.width(), picture_.height());
    update();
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

QRect TImage::OpaqueArea() const
{
    if (picture_.isNull() || picture_.hasAlphaChannel() || !isVisible())
        return {};
    const TRect dest = DestRect();
    // A picture drawn at its own size can reach past the control, hence the cut to rect().
    return QRect(dest.Left, dest.Top, dest.Width(), dest.Height()) & rect();
}

QSize TImage::ShownSize(QSize pictureSize) const
{
    if (pictureSize.isEmpty())
        return {};
    // The control is about to take the picture's own size.
    if (autoSize_)
        return pictureSize;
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
    // Without stretch this only shrinks. A 400x300 picture in a 200x100 area compares 200*300 with
    // 100*400; the first is larger, so the height limits: w = 400*100/300 = 133, h = 100, and
    // centring gives x = 33.
    if (proportional_ && (stretch_ || !fits) && w > 0 && h > 0) {
        // Largest size of the picture's shape inside the area (integer
        // arithmetic, truncating).
        if (static_cast<long long>(areaW) * h <= static_cast<long long>(areaH) * w) {
            // Needs the picture's own w, so it must run before w is overwritten.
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

bool TImage::KeepsScaledCopy(const QImage& picture, QSize shownSize) const
{
    // A picture with transparent parts is blended over what lies below it
    // at every paint; on a screen with more device pixels than logical ones
    // it is scaled straight into them.
    return !picture.isNull() && !shownSize.isEmpty() && shownSize != picture.size() &&
           !picture.hasAlphaChannel() && devicePixelRatioF() == 1.0;
}

void TImage::PictureRowsDecoded(const QImage& picture, int rows)
{
    const QSize size = ShownSize(picture.size());
    if (!KeepsScaledCopy(picture, size))
        return;
    int end = FollowShown(picture, size);
    if (rows >= picture.height())
        end = size.height();
    // The source rows needed grow with the row, so the first one lacking its source ends the run.
    // From 1000 rows to 250, row 0 needs 5 decoded rows and row 1 needs 9: with 8 decoded, end
    // stops at 1.
    while (end < size.height() && PictureRowsRead(end, picture.height(), size.height()) <= rows)
        ++end;
    ScaleShownTo(picture, end);
}

int TImage::FollowShown(const QImage& picture, QSize size)
{
    if (shownKey_ == picture.cacheKey() && shown_.size() == size)
        return shownRows_;
    // A buffer of the right size is reused; its old pixels stay until overwritten, and shownRows_
    // = 0 marks them as not valid.
    if (shown_.size() != size)
        shown_ = QImage(size, QImage::Format_RGB32);
    shownKey_ = picture.cacheKey();
    shownRows_ = 0;
    return 0;
}

void TImage::ScaleShownTo(const QImage& picture, int rows)
{
    ScaleRows(picture, shown_, shownRows_, rows);
    shownRows_ = std::max(shownRows_, rows);
}

void TImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    const TRect dest = DestRect();
    const QRect target(dest.Left, dest.Top, dest.Width(), dest.Height());
    if (target.size() == picture_.size()) {
        painter.drawImage(target.topLeft(), picture_);
        return;
    }
    if (target.isEmpty())
        return;
    if (!KeepsScaledCopy(picture_, target.size())) {
        // QRect::bottom() is the last row inside, so one is added for the exclusive end.
        DrawScaledInBands(painter, target, picture_, target.top(), target.bottom() + 1);
        return;
    }
    // Made while the picture decoded, or now (and kept for the next paints).
    FollowShown(picture_, target.size());
    ScaleShownTo(picture_, target.height());
    painter.drawImage(target.topLeft(), shown_);
}

} // namespace tk
