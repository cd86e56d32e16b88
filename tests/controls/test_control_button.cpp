#include "controls/control_button.h"

#include "controls_fixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace sentara {
namespace {

using namespace sentara::testing;

TEST(ControlButton, Creation)
{
    auto window = ParentWindow(300, 200);
    auto* button = new ControlButton(window.get());
    EXPECT_EQ(button->Color(), tk::clBtnFace);
    EXPECT_EQ(button->Width(), 100);
    EXPECT_EQ(button->Height(), 20);
    EXPECT_EQ(button->FrameWidth(), 1);
    EXPECT_EQ(button->FrameColor(), tk::clBlack);
    EXPECT_FALSE(button->IsWindowed());
    // A kind of its own, not a plain speed button.
    EXPECT_EQ(button->Kind(), tk::Kind::Other);
}

QRgb Pixel(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

TEST(ControlButton, PaintsFaceFrameAndCaption)
{
    auto window = ParentWindow(300, 200);
    auto* button = new ControlButton(window.get());
    button->SetBounds(10, 10, 80, 40);
    button->SetColor(tk::clWhite);
    button->SetFrameWidth(3);
    button->SetFrameColor(tk::clRed);
    button->SetCaption("WW");
    button->Canvas().Font().SetName("Arial");
    button->Canvas().Font().SetSize(14);
    button->Canvas().Font().SetBold(true);
    button->Canvas().Font().SetColor(tk::clBlue);

    const QImage image = button->Widget()->grab().toImage();
    ASSERT_EQ(image.width(), 80);
    // The frame: width 3 drawn on the rectangle (1,1)-(79,39), so it covers
    // the outer pixels.
    EXPECT_EQ(Pixel(image, 0, 0), 0xFF0000u);
    EXPECT_EQ(Pixel(image, 1, 20), 0xFF0000u);
    EXPECT_EQ(Pixel(image, 40, 38), 0xFF0000u);
    // The face inside, away from the caption.
    EXPECT_EQ(Pixel(image, 6, 20), 0xFFFFFFu);
    EXPECT_EQ(Pixel(image, 73, 20), 0xFFFFFFu);
    // The caption, centred: blue pixels near the middle, none at the sides.
    int blueMiddle = 0;
    int blueSides = 0;
    for (int y = 4; y < 36; ++y) {
        for (int x = 4; x < 76; ++x) {
            const QRgb p = Pixel(image, x, y);
            const bool blue = qBlue(p) > 150 && qRed(p) < 100 && qGreen(p) < 100;
            if (!blue)
                continue;
            if (x >= 20 && x < 60)
                ++blueMiddle;
            else
                ++blueSides;
        }
    }
    EXPECT_GT(blueMiddle, 20);
    EXPECT_EQ(blueSides, 0);
}

TEST(ControlButton, ThinFrameLeavesTheFaceInset)
{
    auto window = ParentWindow(300, 200);
    auto* button = new ControlButton(window.get());
    button->SetBounds(0, 0, 50, 30);
    button->SetColor(tk::clLime);
    const QImage image = button->Widget()->grab().toImage();
    // Frame width 1 at (0,0); the face starts at (3,3).
    EXPECT_EQ(Pixel(image, 0, 0), 0x000000u);
    EXPECT_EQ(Pixel(image, 3, 3), 0x00FF00u);
    EXPECT_EQ(Pixel(image, 46, 26), 0x00FF00u);
}

} // namespace
} // namespace sentara
