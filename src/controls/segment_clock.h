// CClock: a square clock face of eight bitmap segments that shows how much
// of a time span has passed, in 61 frames (0 empty, 60 full).
//
// The face is a frame of four bands (segments 0-3) around an inner square
// split into four quarters (segments 4-7). Each frame names one bitmap per
// segment, "std\clock_<segment>_<NN>.bmp" with NN in upper-case hex; a
// segment's bitmap is read from the archive only when its name changes.
#pragma once

#include "toolkit/image.h"
#include "toolkit/panel.h"

#include <array>
#include <string>

namespace sentara {

class RESDATFILE;

class CClock : public tk::TPanel {
public:
    static constexpr int kSegments = 8;
    static constexpr int kFrames = 61;
    static constexpr int kLastFrame = kFrames - 1;

    // Placed on `owner`; the bitmaps come from `archive`, which the clock
    // does not own and which may be null (the face then stays empty).
    // Shows the full face (fraction 1).
    CClock(tk::TControl* owner, RESDATFILE* archive);
    ~CClock() override;

    // Width and height become `side`; the segments follow.
    void SetClockSize(int side);
    // Shows the frame of `fraction`: negative or NaN counts as 0, above 1
    // as 1.
    void SetFraction(float fraction);

    float Fraction() const { return fraction_; }
    int Frame() const { return frame_; }
    tk::TImage* Segment(int index) const { return segments_.at(index); }
    // Name of the bitmap segment `index` shows; empty while it shows none.
    const std::string& SegmentName(int index) const { return names_.at(index); }

    // The frame a fraction selects: trunc(60 * x + 0.49), x clamped to 0..1.
    static int FrameForFraction(float fraction);
    // The number segment `segment` shows in frame `frame` (0..60).
    static int SegmentNumber(int frame, int segment);
    // The bitmap name of one cell of the frame table, in CP1250.
    static const std::string& BitmapName(int frame, int segment);

private:
    std::array<tk::TImage*, kSegments> segments_{};
    std::array<std::string, kSegments> names_;
    float fraction_ = 0;
    int frame_ = 0;
    RESDATFILE* archive_;
};

} // namespace sentara
