// The fixed bitmaps of the control panel: the loudspeaker button and the
// pieces of the segment clock.
//
// The clock is a square face: a frame of four bands around an inner square
// split into four quarters, each piece a bitmap of its own. Its filled part
// is a sector that starts at twelve o'clock and grows counter-clockwise with
// the frame number (0 empty, 60 full), so the time still left shrinks
// clockwise like a passing hand. Frame n of piece s is the rectangle of
// piece s cut out of the whole face drawn at frame n; the face is laid out
// on a grid of 192 units, which the piece rectangles follow exactly.
#pragma once

#include <QImage>
#include <QRect>

#include <string>
#include <vector>

namespace sentara::pack {

inline constexpr int kClockSegments = 8;
inline constexpr int kClockFrames = 61;
// The clock is drawn at twice its 192-unit grid.
inline constexpr int kClockSide = 384;
inline constexpr int kLoudspeakerSide = 128;

// "std\_głośnik.bmp" in CP1250.
std::string LoudspeakerEntryName();
QImage DrawLoudspeaker(int side = kLoudspeakerSide);

// The number piece `segment` shows in `frame` (the clock's frame table).
int ClockSegmentNumber(int segment, int frame);

// "std\clock_<segment>_<number as two upper-case hex digits>.bmp".
std::string ClockEntryName(int segment, int number);

// Piece `segment`'s rectangle on a face of `side` pixels (side a multiple
// of 192 keeps every edge on a whole pixel).
QRect ClockSegmentRect(int segment, int side = kClockSide);

// The whole face at `frame` (0..60).
QImage DrawClockFace(int frame, int side = kClockSide);

struct ClockBitmap {
    std::string entryName;  // CP1250
    QImage image;
};

// Every piece bitmap some frame of the table names, each once.
std::vector<ClockBitmap> ClockBitmaps(int side = kClockSide);

// The names of those pieces, in the same order, without drawing them.
std::vector<std::string> ClockEntryNames();

} // namespace sentara::pack
