// TRadioButton: selecting one unselects the other radio buttons of the same
// parent. OnClick fires when the button becomes selected, by the user or by
// SetChecked(true); the buttons it turns off fire nothing.
#pragma once

#include "toolkit/control_base.h"

#include <QRadioButton>

namespace tk {

class TRadioButton : public detail::ControlBase<QRadioButton> {
public:
    explicit TRadioButton(TControl* parent = nullptr);

    tk::Kind Kind() const override;

    bool Checked() const;
    // true turns the siblings off; false just unselects this one (then none
    // of the group may be selected).
    void SetChecked(bool checked);
    // Selects the button, as a user's click does.
    void Click() override;

protected:
    bool ClicksFromMouse() const override { return false; }
    bool StopsMouse() const override { return false; }
    QString CaptionText() const override;
    void SetCaptionText(const QString& text) override;
    void ApplyColor() override;
    void nextCheckState() override;

private:
    void TurnSiblingsOff();
};

} // namespace tk
