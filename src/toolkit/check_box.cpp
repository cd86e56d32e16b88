/*
 * A check box that hangs its click on Qt's toggled signal, so the user, SetChecked and Click all
 * reach TControl::Click by one path.
 */
#include "toolkit/check_box.h"

#include "toolkit/button_painting.h"

#include <typeinfo>

namespace tk {

TCheckBox::TCheckBox(TControl* parent)
{
    // Every state change, by the user or by the program, is a click.
    QObject::connect(this, &QCheckBox::toggled, this, [this] { TControl::Click(); });
    SetParentColor(true);
    InitControl(parent);
    setAutoFillBackground(true);
    SetBoundsRaw(Left(), Top(), 97, 17);
}

tk::Kind TCheckBox::Kind() const
{
    return typeid(*this) == typeid(TCheckBox) ? tk::Kind::CheckBox : tk::Kind::Other;
}

bool TCheckBox::Checked() const { return isChecked(); }

void TCheckBox::SetChecked(bool checked)
{
    if (checked != isChecked())
        setChecked(checked);
}

// The toggled handler calls TControl::Click by its qualified name; a virtual call would come back
// here and toggle without end.
void TCheckBox::Click() { setChecked(!isChecked()); }

void TCheckBox::paintEvent(QPaintEvent*) { PaintMarkedButton(*this, ButtonMark::CheckBox); }

} // namespace tk
