// TPanel: a container with a caption and two bevels (outer and inner) that
// it draws itself, in its colour.
#pragma once

#include "toolkit/control_base.h"

#include <QWidget>

namespace tk {

class TPanel : public detail::ControlBase<QWidget> {
public:
    explicit TPanel(TControl* parent = nullptr);

    tk::Kind Kind() const override;

    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut cut);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut cut);
    // Width of each bevel line in pixels (at least 1).
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    // Space between the outer and the inner bevel.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    // Flat look: bevels drawn as plain single-tone lines.
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    // Caption placement inside the panel (centred by default).
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

protected:
    TRect AlignRect() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    int Inset() const;

    TBevelCut bevelInner_ = TBevelCut::bvNone;
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    bool flat_ = false;
    TAlignment alignment_ = TAlignment::taCenter;
};

} // namespace tk
