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
};

} // namespace sentara
