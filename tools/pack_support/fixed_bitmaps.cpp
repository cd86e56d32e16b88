#include "fixed_bitmaps.h"

#include "platform/text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdio>
#include <set>

namespace sentara::pack {

using namespace sentara::literals;

namespace {

// Piece rectangles on the 192-unit grid: left, top, right, bottom. The
// inner square runs from 31 to 161 across and from 32 to 161 down; its
// quarters meet at 96 across and 96.5 down, so that row is kept in
// half-units.
struct GridRect {
    int left2, top2, right2, bottom2;  // in half-units (384 per side)
};

constexpr GridRect kSegments[kClockSegments] = {
    {0, 0, 384, 64},        // top band
    {0, 322, 384, 384},     // bottom band
    {0, 64, 62, 322},       // left band
    {322, 64, 384, 322},    // right band
    {62, 64, 192, 193},     // inner top left
    {192, 64, 322, 193},    // inner top right
    {62, 193, 192, 322},    // inner bottom left
    {192, 193, 322, 322},   // inner bottom right
};

const QColor kCasing(0x45, 0x5A, 0x64);
const QColor kCasingLight(0x60, 0x7D, 0x8B);
const QColor kFace(0xFA, 0xFA, 0xF5);
const QColor kFill(0x4C, 0xAF, 0x50);
const QColor kTick(0x90, 0xA4, 0xAE);

int Scaled(int half, int side)
{
    return half * side / 384;
}

QRectF InnerSquare(int side)
{
    const double u = side / 384.0;
    return QRectF(62 * u, 64 * u, 260 * u, 258 * u);
}

} // namespace

std::string LoudspeakerEntryName()
{
    return "std\\_głośnik.bmp"_cp;
}

QImage DrawLoudspeaker(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = side / 128.0;
    p.scale(u, u);

    // Round button face.
    p.setPen(QPen(kCasingLight, 3));
    p.setBrush(QColor(0xE3, 0xF2, 0xFD));
    p.drawEllipse(QRectF(4, 4, 120, 120));

    // Magnet and cone.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x26, 0x32, 0x38));
    p.drawRoundedRect(QRectF(24, 50, 18, 28), 3, 3);
    QPainterPath cone;
    cone.moveTo(42, 50);
    cone.lineTo(64, 30);
    cone.lineTo(64, 98);
    cone.lineTo(42, 78);
    cone.closeSubpath();
    p.drawPath(cone);

    // Three sound waves.
    QPen wave(QColor(0x19, 0x76, 0xD2), 6, Qt::SolidLine, Qt::RoundCap);
    p.setPen(wave);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double r = 12 + 12 * i;
        p.drawArc(QRectF(64 - r, 64 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
    return image;
}

int ClockSegmentNumber(int segment, int frame)
{
    const int f = std::clamp(frame, 0, kClockFrames - 1);
    if (f == 60)
        return segment >= 1 && segment <= 3 ? 0 : 60;
    switch (segment) {
    case 4:
        return std::min(f, 16);
    case 5:
        return f >= 46 ? f : 0;
    case 6:
        return f < 16 ? 0 : std::min(f, 31);
    case 7:
        if (f <= 30)
            return 0;
        if (f <= 49)
            return f;
        if (f == 50)
            return 49;
        return f <= 55 ? 51 : 56;
    default:  // the bands
        return 0;
    }
}

std::string ClockEntryName(int segment, int number)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "std\\clock_%d_%02X.bmp", segment, number);
    return buffer;
}

QRect ClockSegmentRect(int segment, int side)
{
    const GridRect& g = kSegments[std::clamp(segment, 0, kClockSegments - 1)];
    const int left = Scaled(g.left2, side);
    const int top = Scaled(g.top2, side);
    return QRect(left, top, Scaled(g.right2, side) - left, Scaled(g.bottom2, side) - top);
}

QImage DrawClockFace(int frame, int side)
{
    const int f = std::clamp(frame, 0, kClockFrames - 1);
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(kCasing);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = side / 384.0;
    const QRectF inner = InnerSquare(side);
    const QPointF centre = inner.center();

    p.fillRect(inner, kFace);
    if (f > 0) {
        // Qt counts angles counter-clockwise from three o'clock in 1/16°.
        const double radius = inner.width();
        p.save();
        p.setClipRect(inner);
        p.setPen(Qt::NoPen);
        p.setBrush(kFill);
        p.drawPie(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 90 * 16,
                  f * 6 * 16);
        p.restore();
    }

    // Hour ticks around the inner square's edge, drawn over the fill.
    p.setPen(QPen(kTick, 3 * u, Qt::SolidLine, Qt::RoundCap));
    for (int hour = 0; hour < 12; ++hour) {
        QTransform t;
        t.translate(centre.x(), centre.y());
        t.rotate(hour * 30.0);
        const double reach = inner.width() / 2;
        p.drawLine(t.map(QPointF(0, -reach + 4 * u)), t.map(QPointF(0, -reach + 16 * u)));
    }

    // The crown on the top band lights up when the face is full.
    p.setPen(Qt::NoPen);
    p.setBrush(f == 60 ? kFill : kCasingLight);
    p.drawRoundedRect(QRectF(centre.x() - 28 * u, 18 * u, 56 * u, 28 * u), 8 * u, 8 * u);
    return image;
}

namespace {

// (segment, number) of every piece some frame of the table names, each
// once, in the order the frames first name them.
std::vector<std::pair<int, int>> ClockPieces()
{
    std::vector<std::pair<int, int>> pieces;
    std::set<std::pair<int, int>> done;
    for (int frame = 0; frame < kClockFrames; ++frame) {
        for (int segment = 0; segment < kClockSegments; ++segment) {
            const std::pair<int, int> piece{segment, ClockSegmentNumber(segment, frame)};
            if (done.insert(piece).second)
                pieces.push_back(piece);
        }
    }
    return pieces;
}

} // namespace

std::vector<ClockBitmap> ClockBitmaps(int side)
{
    std::vector<ClockBitmap> bitmaps;
    std::vector<QImage> faces(kClockFrames);
    for (const auto& [segment, number] : ClockPieces()) {
        QImage& face = faces[static_cast<std::size_t>(number)];
        if (face.isNull())
            face = DrawClockFace(number, side);
        bitmaps.push_back({ClockEntryName(segment, number), face.copy(ClockSegmentRect(segment, side))});
    }
    return bitmaps;
}

std::vector<std::string> ClockEntryNames()
{
    std::vector<std::string> names;
    for (const auto& [segment, number] : ClockPieces())
        names.push_back(ClockEntryName(segment, number));
    return names;
}

} // namespace sentara::pack
