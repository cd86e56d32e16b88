#include "toolkit/radio_button.h"

#include "toolkit/button_painting.h"

#include <typeinfo>

namespace tk {

TRadioButton::TRadioButton(TControl* parent)
{
    // Exclusivity is kept by the toolkit so that a selected button can also
    // be unselected by the program (Qt's own grouping refuses that).
    setAutoExclusive(false);
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        TurnSiblingsOff();
        TControl::Click();
    });
    SetParentColor(true);
    InitControl(parent);
    setAutoFillBackground(true);
    SetBoundsRaw(Left(), Top(), 113, 17);
}

tk::Kind TRadioButton::Kind() const
{
    return typeid(*this) == typeid(TRadioButton) ? tk::Kind::RadioButton : tk::Kind::Other;
}

bool TRadioButton::Checked() const { return isChecked(); }

void TRadioButton::SetChecked(bool checked)
{
    if (checked != isChecked())
        setChecked(checked);
}

void TRadioButton::Click() { SetChecked(true); }

void TRadioButton::nextCheckState()
{
    // A click on a selected radio button keeps it selected.
    if (!isChecked())
        setChecked(true);
}

void TRadioButton::paintEvent(QPaintEvent*) { PaintMarkedButton(*this, ButtonMark::RadioButton); }

void TRadioButton::TurnSiblingsOff()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    for (QObject* object : parent->children()) {
        auto* sibling = dynamic_cast<TRadioButton*>(object);
        if (sibling && sibling != this && sibling->isChecked())
            sibling->setChecked(false);
    }
}

} // namespace tk
