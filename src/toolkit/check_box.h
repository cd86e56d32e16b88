// TCheckBox: a check box with a caption. Every change of its state, by the
// user or by SetChecked, fires OnClick once; setting the state it already
// has does nothing.
#pragma once

#include "toolkit/control_base.h"

#include <QCheckBox>

namespace tk {

class TCheckBox : public detail::ControlBase<QCheckBox> {
public:
    explicit TCheckBox(TControl* parent = nullptr);

    tk::Kind Kind() const override;

    bool Checked() const;
    void SetChecked(bool checked);
    // Toggles the state, as a user's click does.
    void Click() override;

protected:
    bool ClicksFromMouse() const override { return false; }
    bool StopsMouse() const override { return false; }
    QString CaptionText() const override;
    void SetCaptionText(const QString& text) override;
    void ApplyColor() override;
};

} // namespace tk
