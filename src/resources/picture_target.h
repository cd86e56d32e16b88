// Where the archive puts a decoded picture: the toolkit's image control
// implements this, tests use a plain holder.
#pragma once

#include <QSize>

class QImage;

namespace sentara {

class PictureTarget {
public:
    virtual ~PictureTarget() = default;
    // Replaces the shown picture; a null QImage empties it.
    virtual void SetPicture(const QImage& picture) = 0;
    // The size a picture of `pictureSize` pixels is drawn at, so a large one
    // can be decoded at a smaller scale that still covers it. An empty size
    // (the default) means "at its own size": nothing is scaled.
    virtual QSize ShownSize(QSize pictureSize) const
    {
        (void)pictureSize;
        return {};
    }
    // While a picture is decoded into `picture`: its first `rows` rows hold
    // their final pixels, the rest is not decoded yet. SetPicture with the
    // same picture follows when all of it decodes (not after a failure). A
    // target that shows a scaled copy can make it from these rows while
    // they are still in the processor's cache; by default nothing happens.
    virtual void PictureRowsDecoded(const QImage& picture, int rows)
    {
        (void)picture;
        (void)rows;
    }
};

} // namespace sentara
