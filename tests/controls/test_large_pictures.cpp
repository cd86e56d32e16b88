// Large pictures in the framed picture: decoded no larger than the frame
// needs, drawn at the same place and size as a full decode would be.
#include "controls/framed_picture.h"
#include "controls_fixture.h"
#include "resources/archive.h"
#include "toolkit/picture_scaling.h"

#include <gtest/gtest.h>

namespace sentara {
namespace {

using namespace sentara::testing;

// The exercise window's picture frame: 0.29 of a 1920-pixel window, shown.
struct PhotoFrame {
    PhotoFrame() : window(ParentWindow(1920, 1080)), image(window.get())
    {
        image.setWidthProportion(0.29f);
        image.resize();
        window->Show();
    }
    decltype(ParentWindow(1, 1)) window;
    TMyImage image;
};

TEST(LargePicture, DecodedAtTheScaleThatCoversTheFrame)
{
    constexpr QRgb kColour = qRgb(30, 160, 60);
    const TestArchive file({{"fot\\duzy.jpg", JpegBytes(4000, 3000, kColour)},
                            {"fot\\maly.jpg", JpegBytes(800, 600, kColour)}});
    RESDATFILE archive(file.path());
    PhotoFrame frame;
    TMyImage& image = frame.image;
    const tk::TImage& picture = *image.Picture();
    ASSERT_GT(picture.Width(), 500);
    ASSERT_LT(picture.Width(), 1000);

    ASSERT_EQ(image.LoadJpgFromResDat("fot\\duzy.jpg", archive), 1);
    EXPECT_EQ(picture.Picture().size(), QSize(1000, 750));
    const tk::TRect dest = picture.DestRect();
    EXPECT_EQ(dest.Width(), picture.Width());
    EXPECT_EQ(dest.Height(), picture.Width() * 3 / 4);
    const QImage shown = image.Picture()->Widget()->grab().toImage();
    const QRgb middle = shown.pixel(dest.Left + dest.Width() / 2, dest.Top + dest.Height() / 2);
    EXPECT_NEAR(qGreen(middle), qGreen(kColour), 6);

    // Less than twice the frame: decoded whole, shrunk when drawn.
    ASSERT_EQ(image.LoadJpgFromResDat("fot\\maly.jpg", archive), 1);
    EXPECT_EQ(picture.Picture().size(), QSize(800, 600));
}

// What the framed picture shows inside the picture's place.
QImage ShownPart(const TMyImage& image)
{
    const tk::TRect dest = image.Picture()->DestRect();
    return image.Picture()->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(
        dest.Left, dest.Top, dest.Width(), dest.Height());
}

// The decoded picture scaled in one go to the size it is shown at.
QImage ScaledWhole(const TMyImage& image)
{
    const tk::TRect dest = image.Picture()->DestRect();
    QImage scaled(dest.Width(), dest.Height(), QImage::Format_RGB32);
    tk::ScaleRows(image.Picture()->Picture(), scaled, 0, scaled.height());
    return scaled;
}

// A picture is scaled for the frame while it decodes. What the frame shows
// is the whole picture scaled in one go: also for the next picture of the
// same size, decoded into the memory of the one before (no rows of the old
// picture), after a picture that failed to decode, and after the frame
// changed its size.
TEST(LargePicture, ShownPictureIsTheWholeOneScaled)
{
    // Odd sizes, decoded at one half (551x416) into a frame about 526 wide.
    const Bytes first = DetailedJpegBytes(1101, 831, TJSAMP_420, 1);
    Bytes broken = DetailedJpegBytes(1101, 831, TJSAMP_420, 3);
    const std::uint8_t secondFrameHeader[] = {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x10,
                                              0x00, 0x10, 0x01, 0x01, 0x11, 0x00};
    broken.insert(broken.end() - 2, std::begin(secondFrameHeader), std::end(secondFrameHeader));
    const TestArchive file({{"fot\\pierwszy.jpg", first},
                            {"fot\\drugi.jpg", DetailedJpegBytes(1101, 831, TJSAMP_420, 2)},
                            {"fot\\zepsuty.jpg", broken}});
    RESDATFILE archive(file.path());
    PhotoFrame frame;
    TMyImage& image = frame.image;

    ASSERT_EQ(image.LoadJpgFromResDat("fot\\pierwszy.jpg", archive), 1);
    ASSERT_EQ(image.Picture()->Picture().size(), QSize(551, 416));
    const QImage firstShown = ShownPart(image);
    EXPECT_EQ(firstShown, ScaledWhole(image));

    ASSERT_EQ(image.LoadJpgFromResDat("fot\\drugi.jpg", archive), 1);
    const QImage secondShown = ShownPart(image);
    EXPECT_EQ(secondShown, ScaledWhole(image));
    EXPECT_NE(secondShown, firstShown);

    EXPECT_EQ(image.LoadJpgFromResDat("fot\\zepsuty.jpg", archive), 0);
    EXPECT_FALSE(image.Picture()->Visible());
    EXPECT_FALSE(image.Picture()->HasPicture());
    ASSERT_EQ(image.LoadJpgFromResDat("fot\\pierwszy.jpg", archive), 1);
    EXPECT_EQ(ShownPart(image), firstShown);

    image.setWidthProportion(0.2f);
    image.resize();
    ASSERT_LT(image.Picture()->DestRect().Width(), firstShown.width());
    EXPECT_EQ(ShownPart(image), ScaledWhole(image));
}

} // namespace
} // namespace sentara
