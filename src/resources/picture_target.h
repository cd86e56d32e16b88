// Where the archive puts a decoded picture: the toolkit's image control
// implements this, tests use a plain holder.
#pragma once

class QImage;

namespace sentara {

class PictureTarget {
public:
    virtual ~PictureTarget() = default;
    // Replaces the shown picture; a null QImage empties it.
    virtual void SetPicture(const QImage& picture) = 0;
};

} // namespace sentara
