// A picture target that keeps what it was given last and how many pictures
// it was handed, for the picture targets to check the loader's promises.
#pragma once

#include "resources/picture_target.h"

#include <QImage>

namespace sentara::fuzz {

class PictureHolder final : public PictureTarget {
public:
    void SetPicture(const QImage& picture) override
    {
        picture_ = picture;
        ++handed_;
    }
    const QImage& picture() const { return picture_; }
    int handed() const { return handed_; }
    // Lets go of the picture, so the loader may reuse its memory.
    void Drop() { picture_ = QImage(); }

private:
    QImage picture_;
    int handed_ = 0;
};

} // namespace sentara::fuzz
