// TRadioButton: selecting one unselects the other radio buttons of the same
// parent. OnClick fires when the button becomes selected, by the user or by
// SetChecked(true); the buttons it turns off fire nothing.
#pragma once

#include "toolkit/button_base.h"

#include <QRadioButton>

namespace tk {

class TRadioButton : public detail::ButtonBase<QRadioButton> {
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
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void TurnSiblingsOff();
};

} // namespace tk
