// TCheckBox: a check box with a caption. Every change of its state, by the
// user or by SetChecked, fires OnClick once; setting the state it already
// has does nothing.
#pragma once

#include "toolkit/button_base.h"

#include <QCheckBox>

namespace tk {

class TCheckBox : public detail::ButtonBase<QCheckBox> {
public:
    explicit TCheckBox(TControl* parent = nullptr);

    tk::Kind Kind() const override;

    bool Checked() const;
    void SetChecked(bool checked);
    // Toggles the state, as a user's click does.
    void Click() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tk
