// TMyImage: the square, framed picture of a task. It sizes and places itself
// by shares of its parent's size, loads its picture from a file or from the
// resource archive, and shows a plain colour instead of a picture when the
// picture's name is one of nine Polish colour names.
#pragma once

#include "toolkit/image.h"
#include "toolkit/panel.h"
#include "toolkit/shape.h"

#include <string_view>

namespace sentara {

class RESDATFILE;

class TMyImage : public tk::TPanel {
public:
    // Placed on `owner` when given; then init().
    explicit TMyImage(tk::TControl* owner = nullptr);

    // Green frame 8 wide, a third of the parent's width, an eighth of its
    // height from the top, the click mark cleared; then resize().
    void init();
    // Frame width = parent width div 128, side = parent width * share,
    // then setPosition().
    void resize();
    // Top by the top share, centred horizontally in the parent.
    void setPosition();

    // Geometry of the control; the picture inside follows, inset by the
    // frame width. setWidth also makes the height equal (a square).
    void setTop(int top);
    void setLeft(int left);
    void setWidth(int width);
    void setHeight(int height);
    int getTop() const;
    int getLeft() const;
    int getWidth() const;
    int getHeight() const;

    void setParent(tk::TControl* parent);
    void setWidthProportion(float share) { widthProportion_ = share; }
    void setTopProportion(float share) { topProportion_ = share; }
    float widthProportion() const { return widthProportion_; }
    float topProportion() const { return topProportion_; }

    void setFrameColor(tk::TColor color);
    void setFrameWidth(int width);
    int frameWidth() const;

    // From a picture file (CP1250 path). False, with the picture hidden, for
    // a colour name, a missing file or one that does not decode.
    bool LoadFromFile(std::string_view cp1250Name);
    // From the archive: 1 when a picture is shown, 0 for a colour name, a
    // missing entry or data that does not decode (picture hidden).
    int LoadJpgFromResDat(std::string_view cp1250Name, RESDATFILE& archive);
    // When the file name part of `name` (".jpg" cut off) is a colour name,
    // fills the frame with that colour and returns true.
    bool changeColor(std::string_view cp1250Name);
    // Fills the frame with the control's own colour and hides the picture.
    void Free();

    // Click on the picture: sets the click mark.
    void OnImageClick();
    bool Clicked() const { return picture_->Tag() == 1; }

    tk::TShape* FrameShape() const { return frame_; }
    tk::TImage* Picture() const { return picture_; }

private:
    tk::TShape* frame_;
    tk::TImage* picture_;
    float topProportion_ = 0.125f;
    float widthProportion_ = 1.0f / 3.0f;
};

} // namespace sentara
