// TSpeedButton: a flat graphic button that takes no keyboard focus and is
// painted by the program: derived classes replace Paint(TCanvas&).
#pragma once

#include "toolkit/canvas.h"
#include "toolkit/control_base.h"

#include <QWidget>

namespace tk {

class TSpeedButton : public detail::ControlBase<QWidget> {
public:
    explicit TSpeedButton(TControl* parent = nullptr);

    tk::Kind Kind() const override;
    bool IsWindowed() const override { return false; }

    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    // True while the left mouse button is held down on the button.
    bool Pressed() const { return pressed_; }

    // The button's drawing surface; its font is kept between paints and is
    // independent of Font().
    TCanvas& Canvas() { return canvas_; }
    const TCanvas& Canvas() const { return canvas_; }

protected:
    // Draws the button. The default draws the face in the button's colour,
    // a frame (sunken while pressed, none when flat and idle) and the
    // centred caption in the button's font.
    virtual void Paint(TCanvas& canvas);
    QString CaptionText() const override;
    void SetCaptionText(const QString& text) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TCanvas canvas_;
    bool flat_ = true;
    bool pressed_ = false;
};

} // namespace tk
