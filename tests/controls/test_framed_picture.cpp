#include "controls/framed_picture.h"

#include "controls_fixture.h"
#include "resources/archive.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScreen>
#include <QWindow>

namespace sentara {
namespace {

using namespace sentara::literals;
using namespace sentara::testing;

struct SizingCase {
    int parentWidth, parentHeight;
    int frame, side, top, left, inner;
};

void PrintTo(const SizingCase& c, std::ostream* os)
{
    *os << c.parentWidth << "x" << c.parentHeight;
}

class MyImageSizing : public ::testing::TestWithParam<SizingCase> {};

TEST_P(MyImageSizing, InitTakesSharesOfTheParent)
{
    const SizingCase& c = GetParam();
    auto window = ParentWindow(c.parentWidth, c.parentHeight);
    TMyImage image(window.get());
    EXPECT_EQ(image.Parent(), window.get());
    EXPECT_EQ(image.frameWidth(), c.frame);
    EXPECT_EQ(image.getWidth(), c.side);
    EXPECT_EQ(image.getHeight(), c.side);
    EXPECT_EQ(image.getTop(), c.top);
    EXPECT_EQ(image.getLeft(), c.left);
    const tk::TImage* picture = image.Picture();
    EXPECT_EQ(picture->BoundsRect(), (tk::TRect{c.frame, c.frame, c.frame + c.inner, c.frame + c.inner}));
}

// 1024: frame 1024 div 128 = 8, side trunc(1024 / 3) = 341, top 768 / 8,
// left (1024 - 341) div 2, picture 341 - 16.
// 1920: frame 15, side trunc(640.0000128) = 640, top 135, left 640, 610.
INSTANTIATE_TEST_SUITE_P(Table, MyImageSizing,
                         ::testing::Values(SizingCase{1024, 768, 8, 341, 96, 341, 325},
                                           SizingCase{1920, 1080, 15, 640, 135, 640, 610}));

TEST(MyImage, InitialLook)
{
    auto window = ParentWindow(1024, 768);
    TMyImage image(window.get());
    const tk::TShape* frame = image.FrameShape();
    EXPECT_EQ(frame->Align(), tk::TAlign::alClient);
    EXPECT_EQ(frame->PenColor(), tk::clGreen);
    EXPECT_EQ(frame->PenStyle(), tk::TPenStyle::psSolid);
    EXPECT_EQ(frame->BrushColor(), image.Color());
    EXPECT_EQ(frame->BoundsRect(), (tk::TRect{0, 0, 341, 341}));
    EXPECT_TRUE(image.Picture()->Proportional());
    EXPECT_TRUE(image.Picture()->Stretch());
    EXPECT_TRUE(image.Picture()->Center());
    EXPECT_FLOAT_EQ(image.widthProportion(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(image.topProportion(), 0.125f);
    // The picture lies in front of the frame.
    const auto children = image.Children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children.back(), image.Picture());
}

// Any picture fills the 325-pixel area of a 1024-wide window in its own
// shape, centred: a small one grows, a large one shrinks.
struct FillCase {
    const char* what;
    int width, height;
    tk::TRect dest;
};

class MyImageFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(MyImageFill, PictureFillsItsAreaCentred)
{
    const FillCase& c = GetParam();
    TestArchive file({{"fot\\obraz.jpg", JpegBytes(c.width, c.height, qRgb(200, 10, 10))}});
    RESDATFILE archive(file.path());
    auto window = ParentWindow(1024, 768);
    TMyImage image(window.get());
    ASSERT_EQ(image.LoadJpgFromResDat("fot\\obraz.jpg", archive), 1);
    EXPECT_EQ(image.Picture()->DestRect(), c.dest);
    window->Show();
    const QImage shot = image.Widget()->grab().toImage();
    window->Hide();
    // Inside the frame (8 pixels): the picture's middle and its ends along
    // the long side are red; beyond the short side's ends, no picture.
    const int inset = image.frameWidth();
    auto red = [&](int x, int y) {
        const QRgb pixel = shot.pixel(inset + x, inset + y);
        return qRed(pixel) > 150 && qGreen(pixel) < 80;
    };
    EXPECT_TRUE(red(c.dest.Left + c.dest.Width() / 2, c.dest.Top + c.dest.Height() / 2));
    EXPECT_TRUE(red(c.dest.Left + 2, c.dest.Top + c.dest.Height() / 2));
    EXPECT_TRUE(red(c.dest.Right - 3, c.dest.Top + c.dest.Height() / 2));
    if (c.dest.Top > 2) {
        EXPECT_FALSE(red(c.dest.Left + c.dest.Width() / 2, c.dest.Top - 2));
    }
    if (c.dest.Left > 2) {
        EXPECT_FALSE(red(c.dest.Left - 2, c.dest.Top + c.dest.Height() / 2));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, MyImageFill,
    ::testing::Values(FillCase{"small_wide", 40, 30, tk::TRect{0, 41, 325, 41 + 243}},
                      FillCase{"small_tall", 30, 60, tk::TRect{81, 0, 81 + 162, 325}},
                      FillCase{"small_square", 50, 50, tk::TRect{0, 0, 325, 325}},
                      FillCase{"large_wide", 1600, 900, tk::TRect{0, 71, 325, 71 + 182}},
                      FillCase{"large_tall", 600, 1200, tk::TRect{81, 0, 81 + 162, 325}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(MyImage, ResizeWithTheExerciseWindowsShares)
{
    auto window = ParentWindow(1024, 768);
    TMyImage image(window.get());
    image.setWidthProportion(0.4f);
    image.resize();
    image.setTop(768 / 32);
    image.setFrameColor(tk::clGreen);
    image.setFrameWidth(10);
    // trunc(1024 * 0.4f) = 409; the inset keeps the width computed by resize.
    EXPECT_EQ(image.getWidth(), 409);
    EXPECT_EQ(image.getHeight(), 409);
    EXPECT_EQ(image.getLeft(), (1024 - 409) / 2);
    EXPECT_EQ(image.getTop(), 24);
    EXPECT_EQ(image.frameWidth(), 10);
    // The inset was set while the frame was 8 wide; a later frame width
    // changes only the pen.
    EXPECT_EQ(image.Picture()->Width(), 409 - 16);
    EXPECT_EQ(image.Picture()->Top(), 8);
}

TEST(MyImage, SettersKeepAnInsetSquare)
{
    auto window = ParentWindow(1024, 768);
    TMyImage image(window.get());
    image.setWidth(200);
    EXPECT_EQ(image.getHeight(), 200);
    EXPECT_EQ(image.Picture()->Width(), 184);
    EXPECT_EQ(image.Picture()->Height(), 184);
    image.setHeight(150);
    EXPECT_EQ(image.getWidth(), 200);
    EXPECT_EQ(image.Picture()->Height(), 134);
    image.setWidth(10);  // smaller than two frame widths
    EXPECT_EQ(image.Picture()->Width(), 0);
}

TEST(MyImage, WithoutParentNothingIsSized)
{
    auto window = ParentWindow(1024, 768);
    auto* image = new TMyImage(nullptr);
    EXPECT_EQ(image->Parent(), nullptr);
    const int width = image->getWidth();
    image->resize();
    EXPECT_EQ(image->getWidth(), width);
    image->setParent(window.get());  // the window owns it from here on
    image->resize();
    EXPECT_EQ(image->getWidth(), 341);
}

struct ColourCase {
    const char* utf8Name;
    bool isColour;
    tk::TColor colour;
};

void PrintTo(const ColourCase& c, std::ostream* os)
{
    *os << c.utf8Name;
}

class MyImageColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(MyImageColour, ChangeColor)
{
    const ColourCase& c = GetParam();
    auto window = ParentWindow(1024, 768);
    TMyImage image(window.get());
    const tk::TColor before = image.FrameShape()->BrushColor();
    EXPECT_EQ(image.changeColor(Utf8ToCp1250(c.utf8Name)), c.isColour);
    EXPECT_EQ(image.FrameShape()->BrushColor(), c.isColour ? c.colour : before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MyImageColour,
    ::testing::Values(ColourCase{"zielony", true, 0x000DBF58}, ColourCase{"czarny", true, 0x00000000},
                      ColourCase{"czerwony", true, 0x000000E6}, ColourCase{"biały", true, 0x00FFFFFF},
                      ColourCase{"żółty", true, 0x0000FFFF}, ColourCase{"szary", true, 0x00C0C0C0},
                      ColourCase{"popielaty", true, 0x00D2D2D2}, ColourCase{"brązowy", true, 0x00005295},
                      ColourCase{"pomarańczowy", true, 0x001A98FF},
                      ColourCase{"fot\\czerwony.jpg", true, 0x000000E6},
                      ColourCase{"a\\b\\c\\szary.jpg", true, 0x00C0C0C0},
                      ColourCase{"czarny.jpg.jpg", true, 0x00000000},
                      ColourCase{"Czerwony", false, 0}, ColourCase{"fot\\Czerwony.jpg", false, 0},
                      ColourCase{"zielony.JPG", false, 0}, ColourCase{"ŻÓŁTY", false, 0},
                      ColourCase{"zielony.bmp", false, 0}, ColourCase{"zielonyjpg", false, 0},
                      ColourCase{"czerwony\\kot.jpg", false, 0}, ColourCase{"", false, 0},
                      ColourCase{"\\", false, 0}));

class MyImageArchive : public ::testing::Test {
protected:
    MyImageArchive()
        : file({{"fot\\kot.jpg", JpegBytes(40, 30, qRgb(200, 10, 10))},
                {"fot\\czerwony.jpg", JpegBytes(8, 8, qRgb(0, 0, 255))},
                {"fot\\zly.jpg", BytesOf("\xFF\xD8 this is no JPEG")}}),
          archive(file.path())
    {
    }
    TestArchive file;
    RESDATFILE archive;
    std::unique_ptr<tk::TForm> window = ParentWindow(1024, 768);
    TMyImage image{window.get()};
};

TEST_F(MyImageArchive, PictureFromTheArchive)
{
    EXPECT_EQ(image.LoadJpgFromResDat("FOT\\KOT.JPG", archive), 1);
    EXPECT_TRUE(image.Picture()->Visible());
    EXPECT_EQ(image.Picture()->Picture().width(), 40);
    EXPECT_EQ(image.Children().back(), image.Picture());
}

TEST_F(MyImageArchive, ColourNameShowsTheColourAndNoPicture)
{
    ASSERT_EQ(image.LoadJpgFromResDat("fot\\kot.jpg", archive), 1);
    const int reads = archive.readCount();
    // The archive holds a picture of this name, but the colour wins.
    EXPECT_EQ(image.LoadJpgFromResDat("fot\\czerwony.jpg", archive), 0);
    EXPECT_FALSE(image.Picture()->Visible());
    EXPECT_EQ(image.FrameShape()->BrushColor(), 0x000000E6u);
    EXPECT_EQ(archive.readCount(), reads);
}

TEST_F(MyImageArchive, CapitalisedColourWordIsLookedUpInTheArchive)
{
    EXPECT_EQ(image.LoadJpgFromResDat("fot\\Czerwony.jpg", archive), 1);
    EXPECT_TRUE(image.Picture()->Visible());
    EXPECT_EQ(image.Picture()->Picture().width(), 8);
}

TEST_F(MyImageArchive, CorruptJpegIsCaughtAndHidden)
{
    ASSERT_EQ(image.LoadJpgFromResDat("fot\\kot.jpg", archive), 1);
    const tk::TColor fill = image.FrameShape()->BrushColor();
    EXPECT_EQ(image.LoadJpgFromResDat("fot\\zly.jpg", archive), 0);
    EXPECT_FALSE(image.Picture()->Visible());
    EXPECT_EQ(image.FrameShape()->BrushColor(), fill);
}

TEST_F(MyImageArchive, MissingPictureIsHidden)
{
    ASSERT_EQ(image.LoadJpgFromResDat("fot\\kot.jpg", archive), 1);
    EXPECT_EQ(image.LoadJpgFromResDat("fot\\pies.jpg", archive), 0);
    EXPECT_FALSE(image.Picture()->Visible());
}

TEST_F(MyImageArchive, FreeRestoresTheOwnColourAndHides)
{
    ASSERT_TRUE(image.changeColor("zielony"));
    ASSERT_EQ(image.LoadJpgFromResDat("fot\\kot.jpg", archive), 1);
    image.Free();
    EXPECT_EQ(image.FrameShape()->BrushColor(), image.Color());
    EXPECT_FALSE(image.Picture()->Visible());
}

// What the window system holds for the framed picture after a real paint:
// the frame leaves out its fill where an opaque picture lies over it, so a
// grab of the widget (which paints everything afresh) would not show a
// place that the frame and the picture both leave unpainted.
QImage ShownInWindow(tk::TForm& window, const TMyImage& image)
{
    QWidget* widget = window.Widget();
    for (int i = 0; i < 100 && !(widget->windowHandle() != nullptr && widget->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    const int inset = image.frameWidth();
    return widget->screen()->grabWindow(widget->winId()).toImage().convertToFormat(QImage::Format_RGB32).copy(
        image.getLeft() + inset, image.getTop() + inset, image.Picture()->Width(), image.Picture()->Height());
}

// Pixels of `shown` outside `dest` that are not the frame's fill.
int WrongFillPixels(const QImage& shown, const QRect& dest, QRgb fill)
{
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            wrong += !dest.contains(x, y) && shown.pixel(x, y) != fill ? 1 : 0;
    return wrong;
}

QRect ToQRect(const tk::TRect& r)
{
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// The frame's fill shows wherever no opaque picture lies: beside a wide
// picture, beside a tall one that followed it (none of the wide one is
// left), under a picture's transparent pixels, and everywhere once the
// picture is hidden or gone.
TEST(MyImage, FrameFillShowsWhereNoOpaquePictureLies)
{
    TestArchive file({{"fot\\szeroki.jpg", JpegBytes(40, 30, qRgb(200, 10, 10))},
                      {"fot\\wysoki.jpg", JpegBytes(30, 60, qRgb(10, 10, 200))}});
    RESDATFILE archive(file.path());
    auto window = ParentWindow(1024, 768);
    TMyImage image(window.get());
    ASSERT_TRUE(image.changeColor("popielaty"));
    const QRgb fill = qRgb(0xD2, 0xD2, 0xD2);
    window->Show();

    ASSERT_EQ(image.LoadJpgFromResDat("fot\\szeroki.jpg", archive), 1);
    const QRect wide = ToQRect(image.Picture()->DestRect());
    QImage shown = ShownInWindow(*window, image);
    EXPECT_EQ(WrongFillPixels(shown, wide, fill), 0);
    EXPECT_GT(qRed(shown.pixel(wide.center())), 150);

    ASSERT_EQ(image.LoadJpgFromResDat("fot\\wysoki.jpg", archive), 1);
    const QRect tall = ToQRect(image.Picture()->DestRect());
    ASSERT_FALSE(tall.contains(wide.topLeft()));
    shown = ShownInWindow(*window, image);
    EXPECT_EQ(WrongFillPixels(shown, tall, fill), 0);
    EXPECT_GT(qBlue(shown.pixel(tall.center())), 150);

    // The lower half of this picture is transparent: the fill shows through
    // it (below the rows where the smooth scaling blends the two halves).
    QImage halfClear(40, 40, QImage::Format_ARGB32);
    halfClear.fill(qRgba(10, 200, 10, 255));
    for (int y = 20; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            halfClear.setPixel(x, y, qRgba(0, 0, 0, 0));
    image.Picture()->SetPicture(halfClear);
    image.Picture()->Show();
    const QRect square = ToQRect(image.Picture()->DestRect());
    shown = ShownInWindow(*window, image);
    EXPECT_EQ(WrongFillPixels(shown, square.adjusted(0, 0, 0, -square.height() * 4 / 10), fill), 0);
    EXPECT_GT(qGreen(shown.pixel(square.center().x(), square.top() + 2)), 150);

    // A hidden picture covers nothing, though it still holds its pixels.
    ASSERT_EQ(image.LoadJpgFromResDat("fot\\szeroki.jpg", archive), 1);
    ShownInWindow(*window, image);
    image.Picture()->Hide();
    ASSERT_TRUE(image.Picture()->HasPicture());
    shown = ShownInWindow(*window, image);
    EXPECT_EQ(WrongFillPixels(shown, QRect(), fill), 0);

    image.Picture()->Show();
    ShownInWindow(*window, image);
    image.Free();
    ASSERT_TRUE(image.changeColor("popielaty"));
    shown = ShownInWindow(*window, image);
    EXPECT_EQ(WrongFillPixels(shown, QRect(), fill), 0);
}

TEST(MyImageFile, LoadFromFile)
{
    TempFolder folder;
    WriteBytes(folder / "obraz.png", PngBytes(12, 6, qRgb(1, 2, 3)));
    WriteBytes(folder / "zly.jpg", BytesOf("garbage"));
    WriteBytes(folder / "zielony.jpg", JpegBytes(5, 5, qRgb(1, 2, 3)));
    auto window = ParentWindow(1024, 768);
    TMyImage image(window.get());

    EXPECT_TRUE(image.LoadFromFile((folder / "obraz.png").string()));
    EXPECT_TRUE(image.Picture()->Visible());
    EXPECT_EQ(image.Picture()->Picture().width(), 12);

    EXPECT_FALSE(image.LoadFromFile((folder / "brak.png").string()));
    EXPECT_FALSE(image.Picture()->Visible());

    ASSERT_TRUE(image.LoadFromFile((folder / "obraz.png").string()));
    EXPECT_FALSE(image.LoadFromFile((folder / "zly.jpg").string()));
    EXPECT_FALSE(image.Picture()->Visible());

    // A colour name is never read from disk.
    EXPECT_FALSE(image.LoadFromFile("obrazy\\zielony.jpg"));
    EXPECT_EQ(image.FrameShape()->BrushColor(), 0x000DBF58u);
}

// A bitmap file whose run-length coded rows skip pixels shows them in its
// first colour, the same at every load.
TEST(MyImageFile, PixelsABitmapFileLeavesOutAreItsFirstColour)
{
    TempFolder folder;
    const QRgb green = qRgb(0, 160, 0), red = qRgb(255, 0, 0);
    // 2 red pixels at the bottom left, then the end of the picture.
    WriteBytes(folder / "luki.bmp", RunLengthBitmap(64, 4, 1, {green, red}, {2, 1, 0, 1}));
    auto window = ParentWindow(1024, 768);
    TMyImage image(window.get());
    LitterFreedMemory(64 * 4);
    ASSERT_TRUE(image.LoadFromFile((folder / "luki.bmp").string()));
    const QImage first = image.Picture()->Picture();
    LitterFreedMemory(64 * 4);
    ASSERT_TRUE(image.LoadFromFile((folder / "luki.bmp").string()));
    EXPECT_EQ(image.Picture()->Picture(), first);
    ASSERT_EQ(first.size(), QSize(64, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(first.pixel(x, y), y == 3 && x < 2 ? red : green) << x << "," << y;
}

TEST(MyImageClick, ClickSetsTheMarkAndInitClearsIt)
{
    auto window = ParentWindow(1024, 768);
    TMyImage image(window.get());
    EXPECT_FALSE(image.Clicked());
    ClickInside(*image.Picture());
    EXPECT_TRUE(image.Clicked());
    EXPECT_EQ(image.Picture()->Tag(), 1);
    image.init();
    EXPECT_FALSE(image.Clicked());
    EXPECT_EQ(image.Picture()->Tag(), 0);
}

} // namespace
} // namespace sentara
