// The widget side shared by the push-button kinds (buttons, check boxes,
// radio buttons): Qt reports their clicks itself, lets mouse events go on to
// the parent, and holds their caption as the button text.
#pragma once

#include "toolkit/control_base.h"

#include <QString>

namespace tk::detail {

template <class QtButton>
class ButtonBase : public ControlBase<QtButton> {
public:
    using ControlBase<QtButton>::ControlBase;

protected:
    bool ClicksFromMouse() const override { return false; }
    bool StopsMouse() const override { return false; }
    QString CaptionText() const override { return this->text(); }
    void SetCaptionText(const QString& text) override { this->setText(text); }
    // The whole control takes the click, caption and margins included, as
    // the classic desktop's buttons do; a style would leave out the corners
    // it rounds or the space after a caption.
    bool hitButton(const QPoint& position) const override { return this->rect().contains(position); }
};

} // namespace tk::detail
