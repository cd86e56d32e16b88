// TImage: a graphic control that shows a picture, at its own size or
// stretched, keeping proportions, centred. It is where decoded pictures go.
#pragma once

#include "resources/picture_target.h"
#include "toolkit/control_base.h"

#include <QImage>
#include <QWidget>

namespace tk {

class TImage : public detail::ControlBase<QWidget>, public sentara::PictureTarget {
public:
    explicit TImage(TControl* parent = nullptr);

    tk::Kind Kind() const override;
    bool IsWindowed() const override { return false; }

    // Replaces the picture; a null image empties the control. With AutoSize
    // on, the control takes the picture's size.
    void SetPicture(const QImage& picture) override;
    const QImage& Picture() const { return picture_; }
    bool HasPicture() const { return !picture_.isNull(); }
    // Stretch: the picture fills the control; with Proportional it keeps its
    // aspect ratio. Proportional alone shrinks pictures that do not fit.
    // Center: placed in the middle instead of at the top-left corner.
    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool on);
    bool Center() const { return center_; }
    void SetCenter(bool on);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    // Where the picture is drawn inside the control (empty without one).
    TRect DestRect() const;
    // The part of the control that every paint covers with opaque pixels:
    // the drawn picture's area when the control is shown and its picture has
    // no transparency, else empty.
    QRect OpaqueArea() const;
    // The size a picture of `pictureSize` would be drawn at (the decoder
    // decodes large pictures no larger than needed).
    QSize ShownSize(QSize pictureSize) const override;
    // Draws the rows of the picture's scaled copy that the decoded rows
    // already give, so a paint after the load only copies pixels.
    void PictureRowsDecoded(const QImage& picture, int rows) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TRect DestRectFor(QSize pictureSize) const;
    // Whether `picture`, shown at `shownSize`, is drawn from a kept copy of
    // that size.
    bool KeepsScaledCopy(const QImage& picture, QSize shownSize) const;
    // Makes the scaled copy the one of `picture` at `size`, starting it
    // afresh when it was another's; gives the rows it already has.
    int FollowShown(const QImage& picture, QSize size);
    // Scales the copy's rows down to `rows` that it does not have yet.
    void ScaleShownTo(const QImage& picture, int rows);

    QImage picture_;
    // The picture scaled to the size it is drawn at, made while it decodes
    // or at the first paint: repaints (and the paint right after a load)
    // only copy it. Its rows above shownRows_ are drawn, from the picture
    // whose cacheKey is shownKey_.
    QImage shown_;
    qint64 shownKey_ = 0;
    int shownRows_ = 0;
    bool stretch_ = false;
    bool proportional_ = false;
    bool center_ = false;
    bool autoSize_ = false;
};

} // namespace tk
