// What the program-painted and the plain controls put on screen.
#include "toolkit/toolkit.h"
#include "toolkit/picture_scaling.h"
#include "resources/archive_fixture.h"
#include "resources/picture_decoding.h"

#include "printers.h"

#include "input_helpers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace tk;

QImage Grab(TControl& control)
{
    return control.Widget()->grab().toImage();
}

QColor At(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// A button in the manner of the control panel's: face, caption, frame.
class FramedButton : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    int paints = 0;
    int frameWidth = 3;

protected:
    void Paint(TCanvas& canvas) override
    {
        ++paints;
        canvas.SetBrushColor(Color());
        canvas.SetBrushStyle(TBrushStyle::bsSolid);
        canvas.FillRect(TRect{3, 3, Width() - 3, Height() - 3});
        canvas.SetPenColor(clBlue);
        canvas.SetPenWidth(frameWidth);
        canvas.SetBrushStyle(TBrushStyle::bsClear);
        const int f = frameWidth / 2;
        canvas.Rectangle(f, f, Width() - f, Height() - f);
    }
};

TEST(Painting, SpeedButtonsOwnPaintDrawsThroughTheCanvas)
{
    TPanel panel;
    panel.SetBounds(0, 0, 120, 60);
    auto* button = new FramedButton(&panel);
    button->SetBounds(10, 10, 100, 40);
    button->SetColor(clLime);
    panel.Show();
    const QImage image = Grab(*button);
    EXPECT_GE(button->paints, 1);
    EXPECT_EQ(At(image, 50, 20), QColor(0, 255, 0));  // face
    EXPECT_EQ(At(image, 0, 20), QColor(0, 0, 255));   // frame, left edge
    EXPECT_EQ(At(image, 2, 20), QColor(0, 0, 255));   // three pixels wide
    EXPECT_EQ(At(image, 99, 39), QColor(0, 0, 255));  // bottom-right corner
    EXPECT_EQ(At(image, 4, 20), QColor(0, 255, 0));
    EXPECT_FALSE(button->Widget()->focusPolicy() & Qt::TabFocus);
    panel.Hide();
}

TEST(Painting, CanvasTextOutUsesTheCanvasFont)
{
    class TextButton : public TSpeedButton {
    public:
        using TSpeedButton::TSpeedButton;
        void Paint(TCanvas& canvas) override
        {
            canvas.SetBrushColor(clWhite);
            canvas.FillRect(TRect{0, 0, Width(), Height()});
            canvas.SetBrushStyle(TBrushStyle::bsClear);
            canvas.Font().SetColor(clRed);
            canvas.TextOut(2, 2, "\x97\x97\x97"); // em dashes: a solid bar
        }
    };
    TPanel panel;
    auto* button = new TextButton(&panel);
    button->Canvas().Font().SetName("Arial");
    button->Canvas().Font().SetSize(30);
    button->SetBounds(0, 0, 200, 60);
    const QImage image = Grab(*button);
    // Some red is drawn where the dashes run, nothing red at the far right.
    int red = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 60; ++y)
            if (At(image, x, y).red() > 200 && At(image, x, y).green() < 80)
                ++red;
    EXPECT_GT(red, 50);
    // The font is kept for measuring outside painting.
    EXPECT_GT(button->Canvas().TextWidth("DOBRZE"), TextWidth(TFont(), "DOBRZE"));
}

TEST(Painting, SpeedButtonMouseDownUpAndClick)
{
    TForm form;
    auto* button = new TSpeedButton(&form);
    button->SetBounds(0, 0, 100, 20);
    std::vector<std::string> events;
    button->OnMouseDown = [&](TMouseButton b, TShiftState, int x, int y) {
        events.push_back("down" + std::to_string(static_cast<int>(b)) + ":" + std::to_string(x) + "," +
                         std::to_string(y));
    };
    button->OnMouseUp = [&](TMouseButton, TShiftState, int, int) { events.push_back("up"); };
    button->OnClick = [&] { events.push_back("click"); };
    form.Show();
    tk::testing::MouseClick(button->Widget(), QPoint(7, 9));
    tk::testing::MouseClick(button->Widget(), QPoint(7, 9), Qt::RightButton);
    // Released outside: no click.
    tk::testing::SendMouse(button->Widget(), QEvent::MouseButtonPress, QPoint(7, 9));
    tk::testing::SendMouse(button->Widget(), QEvent::MouseButtonRelease, QPoint(300, 9));
    EXPECT_EQ(events, (std::vector<std::string>{"down0:7,9", "click", "up", "down1:7,9", "up",
                                                "down0:7,9", "up"}));
    // Disabled: nothing.
    events.clear();
    button->SetEnabled(false);
    tk::testing::MouseClick(button->Widget(), QPoint(7, 9));
    EXPECT_TRUE(events.empty());
    form.Hide();
}

TEST(Painting, AClickHandlerMayDestroyItsControl)
{
    TForm form;
    auto* button = new TSpeedButton(&form);
    button->SetBounds(0, 0, 50, 20);
    bool upAfterDelete = false;
    button->OnClick = [&] { delete button; };
    button->OnMouseUp = [&](TMouseButton, TShiftState, int, int) { upAfterDelete = true; };
    form.Show();
    QWidget* widget = button->Widget();
    tk::testing::MouseClick(widget, QPoint(5, 5));
    EXPECT_FALSE(upAfterDelete);
    EXPECT_EQ(form.ControlCount(), 0);
    form.Hide();
}

TEST(Painting, ShapeFillsWithItsBrushAndFramesWithItsPen)
{
    TPanel panel;
    panel.SetBounds(0, 0, 100, 100);
    auto* shape = new TShape(&panel);
    shape->SetBounds(0, 0, 40, 30);
    shape->SetBrushColor(0xF0CAA6);
    const QImage thin = Grab(*shape);
    EXPECT_EQ(At(thin, 0, 0), QColor(0, 0, 0));
    EXPECT_EQ(At(thin, 39, 29), QColor(0, 0, 0));
    EXPECT_EQ(At(thin, 1, 1), ToQColor(0xF0CAA6));
    EXPECT_EQ(At(thin, 20, 15), ToQColor(0xF0CAA6));

    shape->SetPenWidth(8);
    shape->SetPenColor(clGreen);
    const QImage thick = Grab(*shape);
    EXPECT_EQ(At(thick, 7, 15), QColor(0, 128, 0));
    EXPECT_EQ(At(thick, 32, 15), QColor(0, 128, 0));
    EXPECT_EQ(At(thick, 8, 15), ToQColor(0xF0CAA6));
}

// A solid frame of width w is the w outermost pixels of the shape, on every
// side, whatever the width and the shape's size; a frame as wide as half
// the shape or more leaves no fill.
struct SolidFrameCase {
    const char* name;
    TShapeType shape;
    int width, height, penWidth;
};

class SolidFrame : public ::testing::TestWithParam<SolidFrameCase> {};

TEST_P(SolidFrame, IsTheOutermostPixels)
{
    const SolidFrameCase& c = GetParam();
    TPanel panel;
    panel.SetBounds(0, 0, 100, 100);
    auto* shape = new TShape(&panel);
    shape->SetShape(c.shape);
    shape->SetBounds(0, 0, c.width, c.height);
    shape->SetPenWidth(c.penWidth);
    shape->SetPenColor(clGreen);
    shape->SetBrushColor(clBlue);
    const QImage image = Grab(*shape);
    const int side = std::min(c.width, c.height);
    const bool square = c.shape == TShapeType::stSquare;
    const QRect area = square ? QRect((c.width - side) / 2, (c.height - side) / 2, side, side)
                              : QRect(0, 0, c.width, c.height);
    int wrong = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int edge = std::min({x - area.left(), area.right() - x, y - area.top(), area.bottom() - y});
            const QColor expected = edge < c.penWidth ? QColor(0, 128, 0) : QColor(0, 0, 255);
            wrong += At(image, x, y) == expected ? 0 : 1;
        }
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Painting, SolidFrame,
    ::testing::Values(
        SolidFrameCase{"Thin", TShapeType::stRectangle, 40, 30, 1},
        SolidFrameCase{"Odd", TShapeType::stRectangle, 40, 30, 7},
        SolidFrameCase{"Even", TShapeType::stRectangle, 41, 30, 8},
        SolidFrameCase{"HalfTheHeight", TShapeType::stRectangle, 40, 16, 8},
        SolidFrameCase{"WiderThanTheShape", TShapeType::stRectangle, 12, 9, 10},
        SolidFrameCase{"OnePixelHigh", TShapeType::stRectangle, 20, 1, 1},
        SolidFrameCase{"Square", TShapeType::stSquare, 40, 30, 3}),
    [](const ::testing::TestParamInfo<SolidFrameCase>& info) { return std::string(info.param.name); });

// A shape that paints all its pixels hides its parent completely; one with
// gaps (dashes, no brush, rounded corners, a frame wider than the shape)
// must let the parent show through them, however the shape is drawn.
struct ShapeCoverCase {
    const char* name;
    TShapeType shape;
    TPenStyle pen;
    int penWidth;
    TBrushStyle brush;
    int width;
    bool covers;
};

class ShapeCover : public ::testing::TestWithParam<ShapeCoverCase> {};

TEST_P(ShapeCover, ParentShowsOnlyThroughGaps)
{
    const ShapeCoverCase& c = GetParam();
    TForm form;
    form.SetBorderStyle(TBorderStyle::bsNone);
    form.SetBounds(0, 0, 120, 100);
    auto* panel = new TPanel(&form);
    panel->SetBounds(0, 0, 100, 80);
    panel->SetBevelOuter(TBevelCut::bvNone);
    panel->SetColor(clRed);
    auto* shape = new TShape(panel);
    shape->SetBounds(10, 10, c.width, 50);
    shape->SetShape(c.shape);
    shape->SetPenStyle(c.pen);
    shape->SetPenWidth(c.penWidth);
    shape->SetPenColor(clGreen);
    shape->SetBrushStyle(c.brush);
    shape->SetBrushColor(clBlue);
    form.Show();
    // Changed after the first show as well, so the size counts too.
    shape->SetWidth(c.width + 1);
    // What the window system holds after a real paint (a grab of the
    // widget would paint the parent in full and hide a wrong opacity).
    QWidget* window = form.Widget();
    for (int i = 0; i < 100 && !(window->windowHandle() != nullptr && window->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window->repaint();
    const QImage image = window->screen()->grabWindow(window->winId()).toImage();
    ASSERT_GE(image.width(), 100);
    ASSERT_GE(image.height(), 80);
    int parentPixels = 0;
    for (int y = 10; y < 60; ++y)
        for (int x = 10; x < 10 + c.width + 1; ++x)
            parentPixels += At(image, x, y) == QColor(255, 0, 0) ? 1 : 0;
    if (c.covers)
        EXPECT_EQ(parentPixels, 0);
    else
        EXPECT_GT(parentPixels, 0);
    // Around the shape the parent is painted as ever.
    EXPECT_EQ(At(image, 5, 5), QColor(255, 0, 0));
    EXPECT_EQ(At(image, 95, 75), QColor(255, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Painting, ShapeCover,
    ::testing::Values(
        ShapeCoverCase{"ThinFrame", TShapeType::stRectangle, TPenStyle::psSolid, 1, TBrushStyle::bsSolid, 40, true},
        ShapeCoverCase{"OddFrame", TShapeType::stRectangle, TPenStyle::psSolid, 7, TBrushStyle::bsSolid, 40, true},
        ShapeCoverCase{"EvenFrame", TShapeType::stRectangle, TPenStyle::psSolid, 8, TBrushStyle::bsSolid, 41, true},
        ShapeCoverCase{"NoPen", TShapeType::stRectangle, TPenStyle::psClear, 3, TBrushStyle::bsSolid, 40, true},
        ShapeCoverCase{"ZeroPen", TShapeType::stRectangle, TPenStyle::psSolid, 0, TBrushStyle::bsSolid, 40, true},
        ShapeCoverCase{"Dashes", TShapeType::stRectangle, TPenStyle::psDash, 2, TBrushStyle::bsSolid, 40, false},
        ShapeCoverCase{"NoBrush", TShapeType::stRectangle, TPenStyle::psSolid, 2, TBrushStyle::bsClear, 40, false},
        ShapeCoverCase{"Rounded", TShapeType::stRoundRect, TPenStyle::psSolid, 2, TBrushStyle::bsSolid, 40, false},
        ShapeCoverCase{"Ellipse", TShapeType::stEllipse, TPenStyle::psSolid, 2, TBrushStyle::bsSolid, 40, false},
        ShapeCoverCase{"Square", TShapeType::stSquare, TPenStyle::psSolid, 2, TBrushStyle::bsSolid, 40, false}),
    [](const ::testing::TestParamInfo<ShapeCoverCase>& info) { return std::string(info.param.name); });

TEST(Painting, PanelPaintsItsColourAndBevels)
{
    TPanel panel;
    panel.SetBounds(0, 0, 60, 40);
    panel.SetColor(0x00D3AA85);
    panel.SetBevelOuter(TBevelCut::bvNone);
    panel.SetBevelInner(TBevelCut::bvLowered);
    const QImage image = Grab(panel);
    EXPECT_EQ(At(image, 30, 20), ToQColor(0x00D3AA85));
    // Lowered: dark top-left, light bottom-right.
    EXPECT_EQ(At(image, 0, 20), ToQColor(clBtnShadow));
    EXPECT_EQ(At(image, 59, 20), ToQColor(clBtnHighlight));
}

// Every ring of a bevel: light along the top and the left, dark along the
// bottom and the right and in the top-right and bottom-left corners
// (lowered swaps the two, flat draws both dark), for both bevels and a
// border between them.
struct BevelCase {
    const char* name;
    TBevelCut outer, inner;
    int bevelWidth, borderWidth;
    bool flat;
};

class Bevels : public ::testing::TestWithParam<BevelCase> {};

TEST_P(Bevels, RingsAreLightTopLeftAndDarkBottomRight)
{
    const BevelCase& c = GetParam();
    TPanel panel;
    panel.SetBounds(0, 0, 40, 30);
    panel.SetColor(clYellow);
    panel.SetBevelOuter(c.outer);
    panel.SetBevelInner(c.inner);
    panel.SetBevelWidth(c.bevelWidth);
    panel.SetBorderWidth(c.borderWidth);
    panel.SetFlat(c.flat);
    const QImage image = Grab(panel);
    const QColor highlight = ToQColor(clBtnHighlight), shadow = ToQColor(clBtnShadow);
    // Expected colour of each pixel, ring by ring from the outside in.
    QImage expected(image.size(), QImage::Format_RGB32);
    expected.fill(ToQColor(clYellow));
    QRect ring(0, 0, 40, 30);
    const auto paintRings = [&](TBevelCut cut) {
        for (int i = 0; i < c.bevelWidth && cut != TBevelCut::bvNone; ++i, ring.adjust(1, 1, -1, -1)) {
            QColor light = c.flat ? shadow : highlight, dark = shadow;
            if (cut == TBevelCut::bvLowered)
                std::swap(light, dark);
            for (int x = ring.left(); x <= ring.right(); ++x) {
                expected.setPixelColor(x, ring.top(), x == ring.right() ? dark : light);
                expected.setPixelColor(x, ring.bottom(), dark);
            }
            for (int y = ring.top(); y <= ring.bottom(); ++y) {
                expected.setPixelColor(ring.left(), y, y == ring.bottom() ? dark : light);
                expected.setPixelColor(ring.right(), y, dark);
            }
        }
    };
    paintRings(c.outer);
    ring.adjust(c.borderWidth, c.borderWidth, -c.borderWidth, -c.borderWidth);
    paintRings(c.inner);
    int wrong = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            wrong += At(image, x, y) == expected.pixelColor(x, y) ? 0 : 1;
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Painting, Bevels,
    ::testing::Values(
        BevelCase{"Raised", TBevelCut::bvRaised, TBevelCut::bvNone, 1, 0, false},
        BevelCase{"Lowered", TBevelCut::bvLowered, TBevelCut::bvNone, 1, 0, false},
        BevelCase{"WideRaised", TBevelCut::bvRaised, TBevelCut::bvNone, 3, 0, false},
        BevelCase{"BothWithBorder", TBevelCut::bvRaised, TBevelCut::bvLowered, 2, 2, false},
        BevelCase{"Flat", TBevelCut::bvLowered, TBevelCut::bvLowered, 1, 0, true}),
    [](const ::testing::TestParamInfo<BevelCase>& info) { return std::string(info.param.name); });

TEST(Painting, TransparentLabelLetsTheParentShowThrough)
{
    TPanel panel;
    panel.SetBounds(0, 0, 100, 40);
    panel.SetBevelOuter(TBevelCut::bvNone);
    panel.SetColor(clYellow);
    auto* opaque = new TLabel(&panel);
    opaque->SetCaption(" ");
    opaque->SetColor(clRed);
    auto* clear = new TLabel(&panel);
    clear->SetCaption(" ");
    clear->SetLeft(50);
    clear->SetColor(clRed);
    clear->SetTransparent(true);
    const QImage image = Grab(panel);
    EXPECT_EQ(At(image, 1, 1), QColor(255, 0, 0));
    EXPECT_EQ(At(image, 51, 1), QColor(255, 255, 0));
}

TEST(Painting, ImageStretchProportionalAndCentre)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    struct Case {
        bool stretch, proportional, center;
        TRect expected;
    };
    const Case cases[] = {
        {false, false, false, {0, 0, 40, 20}},
        {true, false, false, {0, 0, 100, 100}},
        {true, true, false, {0, 0, 100, 50}},
        {true, true, true, {0, 25, 100, 75}},
        {false, false, true, {30, 40, 70, 60}},
        {false, true, true, {30, 40, 70, 60}}, // fits: not enlarged
    };
    for (const Case& c : cases) {
        TPanel panel;
        auto* image = new TImage(&panel);
        image->SetBounds(0, 0, 100, 100);
        image->SetStretch(c.stretch);
        image->SetProportional(c.proportional);
        image->SetCenter(c.center);
        image->SetPicture(picture);
        EXPECT_EQ(image->DestRect(), c.expected) << c.stretch << c.proportional << c.center;
    }
    TImage image;
    image.SetBounds(0, 0, 10, 10);
    image.SetPicture(QImage());
    EXPECT_FALSE(image.HasPicture());
    EXPECT_EQ(image.DestRect(), TRect{});
}

// A scaled picture is drawn as one smooth scaling of the whole picture to
// its shown size gives it: no seams, no missing or shifted rows, for
// shrinking and enlarging and for heights that are not whole bands.
TEST(Painting, ScaledImageMatchesOneSmoothScaling)
{
    QImage picture(997, 701, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y * 3) & 0xFF, (x * y) & 0xFF, (x ^ y) & 0xFF));
    const QSize sizes[] = {{300, 200}, {301, 257}, {150, 64}, {1200, 900}};
    for (const QSize size : sizes) {
        TImage image;
        image.SetBounds(0, 0, size.width(), size.height());
        image.SetStretch(true);
        image.SetProportional(true);
        image.SetCenter(true);
        image.SetPicture(picture);
        const TRect dest = image.DestRect();
        const QRect target(dest.Left, dest.Top, dest.Width(), dest.Height());
        QImage expected(target.size(), QImage::Format_RGB32);
        ScaleRows(picture, expected, 0, expected.height());
        const QImage shown = Grab(image).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), size);
        int differing = 0;
        for (int y = target.top(); y <= target.bottom(); ++y)
            for (int x = target.left(); x <= target.right(); ++x)
                differing += shown.pixel(x, y) != expected.pixel(x - target.left(), y - target.top()) ? 1 : 0;
        EXPECT_EQ(differing, 0) << size.width() << "x" << size.height();
        // A second paint shows the same pixels (from the kept copy).
        EXPECT_EQ(Grab(image).convertToFormat(QImage::Format_RGB32), shown) << size.width();
    }
}

// With AutoSize on, the control takes the picture's own size: a large JPEG
// is decoded whole, not at the scale the control's old size would need.
TEST(Painting, AutoSizeImageDecodesAJpegWhole)
{
    TImage image;
    image.SetBounds(0, 0, 50, 50);
    image.SetStretch(true);
    image.SetProportional(true);
    image.SetAutoSize(true);
    const QImage decoded = sentara::DecodeJpeg(sentara::testing::JpegBytes(400, 300, qRgb(10, 20, 30)), &image);
    EXPECT_EQ(decoded.size(), QSize(400, 300));
    image.SetPicture(decoded);
    EXPECT_EQ(image.Width(), 400);
    EXPECT_EQ(image.Height(), 300);
}

TEST(Painting, ImagePixelsAndClick)
{
    TForm form;
    form.SetColor(clWhite);
    auto* image = new TImage(&form);
    image->SetBounds(0, 0, 20, 20);
    image->SetStretch(true);
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    static_cast<sentara::PictureTarget*>(image)->SetPicture(picture);
    int clicks = 0;
    image->OnClick = [&] { image->SetTag(1); ++clicks; };
    form.Show();
    EXPECT_EQ(At(Grab(form), 10, 10), QColor(0, 0, 255));
    tk::testing::MouseClick(image->Widget(), QPoint(3, 3));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->Tag(), 1);
    form.Hide();
}


// The darkest pixel of an image: the text (or the arrows) of a control drawn
// on a light face.
int DarkestGrey(const QImage& image)
{
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

struct DisabledLookCase {
    const char* kind;
    TControl* (*make)(TPanel& panel);
};

// Each control on a white panel, with black text; the frame of an edit or a
// list is no darker than mid-grey, so the darkest pixel is its text or arrow.
const DisabledLookCase kDisabledLookCases[] = {
    {"edit", [](TPanel& panel) -> TControl* {
         auto* edit = new TEdit(&panel);
         edit->SetBorder(TEditBorder::Flat);
         edit->SetText("60");
         return edit;
     }},
    {"check box", [](TPanel& panel) -> TControl* {
         auto* box = new TCheckBox(&panel);
         box->SetCaption("Zestawy");
         return box;
     }},
    {"radio button", [](TPanel& panel) -> TControl* {
         auto* radio = new TRadioButton(&panel);
         radio->SetCaption("grupy");
         return radio;
     }},
    {"drop-down list", [](TPanel& panel) -> TControl* {
         auto* list = new TComboBox(&panel, TComboBoxStyle::csDropDownList);
         list->AddItem("Ludzie");
         list->SetItemIndex(0);
         return list;
     }},
    {"spinner", [](TPanel& panel) -> TControl* { return new TUpDown(&panel); }},
};

TEST(Painting, DisabledControlsDrawTheirTextAndArrowsGrey)
{
    for (const DisabledLookCase& c : kDisabledLookCases) {
        SCOPED_TRACE(c.kind);
        TPanel panel;
        panel.SetColor(clWhite);
        panel.SetBounds(0, 0, 160, 40);
        TControl* control = c.make(panel);
        control->SetColor(clWhite);
        control->Font().SetColor(clBlack);
        control->SetBounds(4, 4, control->Kind() == Kind::UpDown ? 17 : 120, 24);
        panel.Show();
        const int enabled = DarkestGrey(Grab(*control));
        control->SetEnabled(false);
        const int disabled = DarkestGrey(Grab(*control));
        EXPECT_LT(enabled, 60);
        EXPECT_GE(disabled, 100) << "enabled " << enabled;
        panel.Hide();
    }
}

TEST(Painting, FlatEditKeepsItsColourAndTakesANewOne)
{
    TPanel panel;
    panel.SetBounds(0, 0, 100, 40);
    auto* edit = new TEdit(&panel);
    edit->SetBounds(4, 4, 60, 24);
    edit->SetColor(clInfoBk);
    edit->SetBorder(TEditBorder::Flat);
    panel.Show();
    EXPECT_EQ(At(Grab(*edit), 50, 12), QColor(255, 255, 225));
    // The flat line: the outermost pixel on every side, corners included.
    const QImage framed = Grab(*edit);
    for (const QPoint at : {QPoint(0, 12), QPoint(59, 12), QPoint(30, 0), QPoint(30, 23), QPoint(0, 0), QPoint(59, 23)})
        EXPECT_EQ(At(framed, at.x(), at.y()), QColor(128, 128, 128)) << at.x() << "," << at.y();
    EXPECT_EQ(At(framed, 1, 12), QColor(255, 255, 225));
    edit->SetColor(clYellow);
    EXPECT_EQ(At(Grab(*edit), 50, 12), QColor(255, 255, 0));
    panel.Hide();
}

} // namespace
