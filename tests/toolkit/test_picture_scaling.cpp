// Scaling a picture into its shown copy a few rows at a time.
#include "toolkit/picture_scaling.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using namespace tk;

// Fine detail in every channel: a missing or shifted row shows.
QImage Pattern(QSize size, QImage::Format format, int seed = 0)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y * 3 + seed) & 0xFF, (x * y + seed) & 0xFF, (x ^ y) & 0xFF));
    return picture.convertToFormat(format);
}

QImage ScaledInBands(const QImage& picture, QSize size, int bandRows)
{
    QImage shown(size, QImage::Format_RGB32);
    shown.fill(Qt::magenta);
    for (int top = 0; top < size.height(); top += bandRows)
        ScaleRows(picture, shown, top, top + bandRows);
    return shown;
}

// The largest difference of one colour channel between two images.
int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

struct ScalingCase {
    QImage::Format format;  // RGB32 takes pixman's way, others Qt's
    QSize picture, shown;
};

const ScalingCase kCases[] = {
    {QImage::Format_RGB32, {960, 540}, {526, 295}},
    {QImage::Format_RGB32, {997, 701}, {301, 257}},
    {QImage::Format_RGB32, {997, 701}, {150, 64}},
    {QImage::Format_RGB32, {97, 71}, {300, 220}},     // enlarged
    {QImage::Format_RGB888, {997, 701}, {301, 257}},
    {QImage::Format_Indexed8, {320, 200}, {100, 61}},
};

class PictureScaling : public ::testing::TestWithParam<ScalingCase> {};

// Bands of any height give the rows one scaling of the whole gives, and
// every row is drawn.
TEST_P(PictureScaling, BandsGiveTheSameRows)
{
    const ScalingCase& c = GetParam();
    const QImage picture = Pattern(c.picture, c.format);
    const QImage whole = ScaledInBands(picture, c.shown, c.shown.height());
    for (const int band : {1, 7, 33})
        EXPECT_EQ(ScaledInBands(picture, c.shown, band), whole) << band;
    EXPECT_EQ(whole.pixel(0, 0) & 0xFF000000u, 0xFF000000u);
}

// Bilinear scaling in floating point: each shown pixel blends the four
// picture pixels around the point its centre maps to, edges repeated.
QImage ExactBilinear(const QImage& picture, QSize size)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage shown(size, QImage::Format_RGB32);
    auto at = [&](int x, int y) {
        return source.pixel(std::clamp(x, 0, source.width() - 1), std::clamp(y, 0, source.height() - 1));
    };
    for (int y = 0; y < size.height(); ++y) {
        const double fy = (y + 0.5) * source.height() / size.height() - 0.5;
        const int y0 = int(std::floor(fy));
        const double wy = fy - y0;
        for (int x = 0; x < size.width(); ++x) {
            const double fx = (x + 0.5) * source.width() / size.width() - 0.5;
            const int x0 = int(std::floor(fx));
            const double wx = fx - x0;
            const QRgb a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
            auto blend = [&](int (*channel)(QRgb)) {
                const double top = channel(a) * (1 - wx) + channel(b) * wx;
                const double bottom = channel(c) * (1 - wx) + channel(d) * wx;
                return int(std::lround(top * (1 - wy) + bottom * wy));
            };
            shown.setPixel(x, y, qRgb(blend(qRed), blend(qGreen), blend(qBlue)));
        }
    }
    return shown;
}

// The pixels are those of exact bilinear scaling within the rounding of
// fixed-point blend weights, here on a pattern of the sharpest edges: for
// photographs (RGB32) 128 weight steps, within 4 steps of a channel; other
// pictures go through Qt's smooth drawing, which shrinks with 16 steps.
TEST_P(PictureScaling, CloseToExactBilinear)
{
    const ScalingCase& c = GetParam();
    const QImage picture = Pattern(c.picture, c.format);
    const int allowed = c.format == QImage::Format_RGB32 ? 4 : 12;
    EXPECT_LE(LargestDifference(ScaledInBands(picture, c.shown, 16), ExactBilinear(picture, c.shown)), allowed)
        << c.shown.width();
}

// A shown row reads no picture row at or below PictureRowsRead: with every
// row below it spoilt, the shown rows up to it come out the same. (This is
// what lets a picture be scaled while it is still being decoded.)
TEST_P(PictureScaling, RowsReadCoverWhatARowBlends)
{
    const ScalingCase& c = GetParam();
    const QImage picture = Pattern(c.picture, c.format);
    const QImage whole = ScaledInBands(picture, c.shown, c.shown.height());
    for (int row = 0; row < c.shown.height(); row += std::max(1, c.shown.height() / 23)) {
        const int read = PictureRowsRead(row, c.picture.height(), c.shown.height());
        ASSERT_LE(read, c.picture.height());
        QImage spoilt = Pattern(c.picture, c.format, 101);
        for (int y = 0; y < read; ++y)
            std::copy_n(picture.constScanLine(y), picture.bytesPerLine(), spoilt.scanLine(y));
        if (c.format == QImage::Format_Indexed8)
            spoilt.setColorTable(picture.colorTable());
        QImage shown(c.shown, QImage::Format_RGB32);
        ScaleRows(spoilt, shown, 0, row + 1);
        for (int y = 0; y <= row; ++y)
            ASSERT_TRUE(std::equal(shown.constScanLine(y), shown.constScanLine(y) + shown.bytesPerLine(),
                                   whole.constScanLine(y)))
                << "row " << y << " of " << row << " reads past " << read;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PictureScaling, ::testing::ValuesIn(kCases));

} // namespace
