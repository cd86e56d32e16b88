// TMyImage: the framed picture of a task; sizing, loading and drawing.
#include "controls/framed_picture.h"

#include "platform/files.h"
#include "platform/text.h"
#include "resources/archive.h"
#include "resources/picture_decoding.h"
#include "resources/picture_error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace sentara {

namespace {

using namespace sentara::literals;

struct ColourName {
    std::string name;  // CP1250
    tk::TColor colour;
};

const std::array<ColourName, 9>& ColourNames()
{
    static const std::array<ColourName, 9> names = {{
        {"zielony", 0x000DBF58},
        {"czarny", 0x00000000},
        {"czerwony", 0x000000E6},
        {"biały"_cp, 0x00FFFFFF},
        {"żółty"_cp, 0x0000FFFF},
        {"szary", 0x00C0C0C0},
        {"popielaty", 0x00D2D2D2},
        {"brązowy"_cp, 0x00005295},
        {"pomarańczowy"_cp, 0x001A98FF},
    }};
    return names;
}

constexpr int kInitialFrameWidth = 8;

} // namespace

TMyImage::TMyImage(tk::TControl* owner)
    : tk::TPanel(owner && owner->IsWindowed() ? owner : nullptr)
{
    SetBevelOuter(tk::TBevelCut::bvNone);
    SetBevelInner(tk::TBevelCut::bvNone);
    SetParentColor(true);
    frame_ = new tk::TShape(this);
    frame_->SetShape(tk::TShapeType::stRectangle);
    frame_->SetPenStyle(tk::TPenStyle::psSolid);
    picture_ = new tk::TImage(this);
    picture_->OnClick = [this] { OnImageClick(); };
    picture_->BringToFront();
    // The frame's fill is hidden where an opaque picture lies over it.
    frame_->SetCoveredArea([this] {
        const QRect covered = picture_->OpaqueArea();
        return covered.translated(picture_->Widget()->pos() - frame_->Widget()->pos());
    });
    init();
}

void TMyImage::init()
{
    frame_->SetAlign(tk::TAlign::alClient);
    frame_->SetPenWidth(kInitialFrameWidth);
    frame_->SetPenColor(tk::clGreen);
    frame_->SetBrushColor(Color());
    // The picture fills its area whatever its own size, in its own shape
    // (a small one grows, a large one shrinks), and sits in the middle.
    picture_->SetProportional(true);
    picture_->SetStretch(true);
    picture_->SetCenter(true);
    widthProportion_ = 1.0f / 3.0f;
    topProportion_ = 0.125f;
    resize();
    picture_->SetTag(0);
}

void TMyImage::resize()
{
    // Without a parent there is nothing to take the shares of.
    const tk::TControl* parent = Parent();
    if (parent == nullptr)
        return;
    frame_->SetPenWidth(parent->Width() / 128);
    setWidth(static_cast<int>(std::trunc(parent->Width() * static_cast<double>(widthProportion_))));
    setHeight(getWidth());
    setPosition();
}

void TMyImage::setPosition()
{
    const tk::TControl* parent = Parent();
    if (parent == nullptr)
        return;
    setTop(static_cast<int>(std::trunc(parent->Height() * static_cast<double>(topProportion_))));
    setLeft((parent->Width() - getWidth()) / 2);
}

void TMyImage::setTop(int top)
{
    SetTop(top);
    picture_->SetTop(frameWidth());
}

void TMyImage::setLeft(int left)
{
    SetLeft(left);
    picture_->SetLeft(frameWidth());
}

void TMyImage::setWidth(int width)
{
    SetWidth(width);
    picture_->SetWidth(std::max(0, getWidth() - 2 * frameWidth()));
    setHeight(width);
}

void TMyImage::setHeight(int height)
{
    SetHeight(height);
    picture_->SetHeight(std::max(0, getHeight() - 2 * frameWidth()));
}

int TMyImage::getTop() const { return Top(); }
int TMyImage::getLeft() const { return Left(); }
int TMyImage::getWidth() const { return Width(); }
int TMyImage::getHeight() const { return Height(); }

void TMyImage::setParent(tk::TControl* parent)
{
    SetParent(parent);
}

void TMyImage::setFrameColor(tk::TColor color)
{
    frame_->SetPenColor(color);
}

void TMyImage::setFrameWidth(int width)
{
    frame_->SetPenWidth(width);
}

int TMyImage::frameWidth() const
{
    return frame_->PenWidth();
}

bool TMyImage::changeColor(std::string_view name)
{
    std::string_view fileName = name;
    for (auto slash = fileName.find('\\'); slash != std::string_view::npos; slash = fileName.find('\\'))
        fileName.remove_prefix(slash + 1);
    if (const auto extension = fileName.find(".jpg"); extension != std::string_view::npos)
        fileName = fileName.substr(0, extension);
    for (const ColourName& colour : ColourNames()) {
        if (fileName == colour.name) {
            frame_->SetBrushColor(colour.colour);
            return true;
        }
    }
    return false;
}

int TMyImage::LoadJpgFromResDat(std::string_view name, RESDATFILE& archive)
{
    // A picture shown before stays visible while the next one is decoded
    // (nothing is painted meanwhile): hiding and showing it again for every
    // picture only costs the window system work.
    if (changeColor(name)) {
        picture_->Hide();
        return 0;
    }
    const int index = archive.FindEntry(name);
    if (index < 0) {
        picture_->Hide();
        return 0;
    }
    try {
        archive.LoadJpgEntry(index, *picture_);
    } catch (const PictureError&) {
        // The picture is hidden; the caller sees 0 as for a missing one.
        picture_->Hide();
        return 0;
    } catch (...) {
        picture_->Hide();
        throw;
    }
    picture_->BringToFront();
    picture_->Show();
    return 1;
}

bool TMyImage::LoadFromFile(std::string_view name)
{
    picture_->Hide();
    if (changeColor(name))
        return false;
    const std::string utf8 = Cp1250ToUtf8(name);
    if (!FileExists(std::filesystem::path(utf8)))
        return false;
    // A file that does not decode is reported like a missing one.
    const QImage picture = ReadPictureFile(std::filesystem::path(utf8));
    if (picture.isNull())
        return false;
    picture_->SetPicture(picture);
    picture_->BringToFront();
    picture_->Show();
    return true;
}

void TMyImage::Free()
{
    frame_->SetBrushColor(Color());
    picture_->Hide();
}

void TMyImage::OnImageClick()
{
    picture_->SetTag(1);
}

} // namespace sentara
