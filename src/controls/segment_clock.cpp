// CClock: the segment clock face and its frame cache.
#include "controls/segment_clock.h"

#include "resources/archive.h"

#include <cmath>
#include <cstdio>

namespace sentara {

namespace {

// Segment rectangles as shares of the side: left, top, right, bottom. The
// values are 32-bit floats (31/192, 32/192, 161/192 and their means); the
// products with the side are taken in double, where they are exact, so
// 192 * 31/192 stays just below 31.
struct Share {
    float left, top, right, bottom;
};

constexpr float kA = 0.16145833f;  // 31/192
constexpr float kB = 0.16666667f;  // 32/192
constexpr float kC = 0.8385417f;   // 161/192
constexpr float kMidX = 0.5f;
constexpr float kMidY = 0.50260417f;

constexpr std::array<Share, CClock::kSegments> kShares = {{
    {0, 0, 1, kB},           // top band
    {0, kC, 1, 1},           // bottom band
    {0, kB, kA, kC},         // left band
    {kC, kB, 1, kC},         // right band
    {kA, kB, kMidX, kMidY},  // inner top left
    {kMidX, kB, kC, kMidY},  // inner top right
    {kA, kMidY, kMidX, kC},  // inner bottom left
    {kMidX, kMidY, kC, kC},  // inner bottom right
}};

int Scaled(int side, float share)
{
    return static_cast<int>(std::trunc(static_cast<double>(side) * static_cast<double>(share)));
}

using FrameTable = std::array<std::array<std::string, CClock::kSegments>, CClock::kFrames>;

FrameTable MakeFrameTable()
{
    FrameTable table;
    for (int frame = 0; frame < CClock::kFrames; ++frame) {
        for (int segment = 0; segment < CClock::kSegments; ++segment) {
            char name[32];
            std::snprintf(name, sizeof name, "std\\clock_%d_%02X.bmp", segment,
                          CClock::SegmentNumber(frame, segment));
            table[frame][segment] = name;
        }
    }
    return table;
}

} // namespace

CClock::CClock(tk::TControl* owner, RESDATFILE* archive)
    : tk::TPanel(owner), archive_(archive)
{
    SetParentColor(true);
    SetBevelOuter(tk::TBevelCut::bvNone);
    SetBevelInner(tk::TBevelCut::bvNone);
    for (tk::TImage*& segment : segments_) {
        segment = new tk::TImage(this);
        segment->SetStretch(true);
        segment->SetCenter(true);
        segment->SetAutoSize(false);
    }
    SetFraction(1.0f);
}

CClock::~CClock()
{
    for (tk::TImage*& segment : segments_) {
        delete segment;
        segment = nullptr;
    }
}

void CClock::SetClockSize(int side)
{
    SetWidth(side);
    SetHeight(side);
    for (int i = 0; i < kSegments; ++i) {
        const Share& share = kShares[i];
        const int left = Scaled(side, share.left);
        const int top = Scaled(side, share.top);
        segments_[i]->SetBounds(left, top, Scaled(side, share.right) - left, Scaled(side, share.bottom) - top);
    }
}

int CClock::FrameForFraction(float fraction)
{
    // "Not >= 0" also catches NaN.
    if (!(fraction >= 0.0f))
        fraction = 0.0f;
    if (fraction > 1.0f)
        fraction = 1.0f;
    const double position = 60.0 * static_cast<double>(fraction) + static_cast<double>(0.49f);
    return static_cast<int>(std::trunc(position));
}

int CClock::SegmentNumber(int frame, int segment)
{
    if (frame < 0 || frame > kLastFrame)
        return 0;
    if (frame == kLastFrame)
        return segment <= 0 || segment >= 4 ? kLastFrame : 0;
    switch (segment) {
    case 4:  // inner top left fills first
        return frame <= 15 ? frame : 16;
    case 5:  // inner top right fills last
        return frame <= 45 ? 0 : frame;
    case 6:  // inner bottom left
        return frame <= 15 ? 0 : (frame <= 31 ? frame : 31);
    case 7:  // inner bottom right; a few frames repeat an earlier bitmap
        if (frame <= 30)
            return 0;
        if (frame <= 49)
            return frame;
        if (frame == 50)
            return 49;
        if (frame <= 55)
            return 51;
        return 56;
    default:  // the bands change only in the full frame
        return 0;
    }
}

const std::string& CClock::BitmapName(int frame, int segment)
{
    static const FrameTable table = MakeFrameTable();
    return table.at(frame).at(segment);
}

void CClock::SetFraction(float fraction)
{
    if (!(fraction >= 0.0f))
        fraction = 0.0f;
    if (fraction > 1.0f)
        fraction = 1.0f;
    fraction_ = fraction;
    frame_ = FrameForFraction(fraction);
    for (int i = 0; i < kSegments; ++i) {
        const std::string& name = BitmapName(frame_, i);
        if (name == names_[i] || archive_ == nullptr)
            continue;
        const int index = archive_->FindEntry(name);
        if (index < 0)
            continue;  // tried again at the next call
        // A bitmap that does not decode leaves the segment empty; its name
        // is kept so that it is not read again and again.
        archive_->LoadBitmapEntry(index, *segments_[i]);
        names_[i] = name;
    }
}

} // namespace sentara
