// Large pictures in the framed picture: decoded no larger than the frame
// needs, drawn at the same place and size as a full decode would be.
#include "controls/framed_picture.h"
#include "controls_fixture.h"
#include "resources/archive.h"

#include <gtest/gtest.h>

namespace sentara {
namespace {

using namespace sentara::testing;

TEST(LargePicture, DecodedAtTheScaleThatCoversTheFrame)
{
    constexpr QRgb kColour = qRgb(30, 160, 60);
    const TestArchive file({{"fot\\duzy.jpg", JpegBytes(4000, 3000, kColour)},
                            {"fot\\maly.jpg", JpegBytes(800, 600, kColour)}});
    RESDATFILE archive(file.path());
    const auto window = ParentWindow(1920, 1080);
    TMyImage image(window.get());
    image.setWidthProportion(0.29f);
    image.resize();
    window->Show();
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

} // namespace
} // namespace sentara
