/*
 * Implements a push button whose Qt clicks run through Click, which then passes a modal result to
 * the form. The default and cancel roles live both in the button's flags and in the form; the
 * flags hold while there is no form, and RegisterRoles hands them over after a parent change. The
 * frame depends on which button has the focus, so focus changes also repaint the form's default
 * button.
 */
#include "toolkit/button.h"

#include "toolkit/button_painting.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QPointer>

#include <typeinfo>

namespace tk {

TButton::TButton(TControl* parent)
{
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] { Click(); });
    InitControl(parent);
    SetBoundsRaw(Left(), Top(), 75, 25);
}

tk::Kind TButton::Kind() const
{
    // The type test is exact, so a derived class reports Other unless it overrides this.
    return typeid(*this) == typeid(TButton) ? tk::Kind::Button : tk::Kind::Other;
}

TForm* TButton::OwnerForm() const
{
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget())
        if (auto* form = dynamic_cast<TForm*>(widget))
            return form;
    return nullptr;
}

void TButton::RegisterRoles()
{
    TForm* form = OwnerForm();
    if (!form)
        return;
    if (default_)
        form->SetDefaultButton(this);
    if (cancel_)
        form->SetCancelButton(this);
}

void TButton::SetDefault(bool on)
{
    default_ = on;
    setDefault(on);
    if (TForm* form = OwnerForm()) {
        if (on)
            form->SetDefaultButton(this);
        else if (form->DefaultButton() == this)
            form->SetDefaultButton(nullptr);
    }
}

void TButton::SetCancel(bool on)
{
    cancel_ = on;
    if (TForm* form = OwnerForm()) {
        if (on)
            form->SetCancelButton(this);
        else if (form->CancelButton() == this)
            form->SetCancelButton(nullptr);
    }
}

void TButton::AfterParentChange()
{
    RegisterRoles();
}

bool TButton::Framed() const
{
    if (hasFocus())
        return true;
    if (!default_)
        return false;
    // Focus on an edit, or on a button of another form, leaves the default button its frame.
    const auto* focused = dynamic_cast<const TButton*>(QApplication::focusWidget());
    return focused == nullptr || focused->OwnerForm() != OwnerForm();
}

void TButton::RepaintDefaultButton() const
{
    if (TForm* form = OwnerForm()) {
        if (TButton* button = form->DefaultButton(); button != nullptr && button != this)
            button->update();
    }
}

void TButton::paintEvent(QPaintEvent*) { PaintPushButton(*this, Framed()); }

void TButton::focusInEvent(QFocusEvent* event)
{
    ButtonBase::focusInEvent(event);
    RepaintDefaultButton();
}

void TButton::focusOutEvent(QFocusEvent* event)
{
    ButtonBase::focusOutEvent(event);
    RepaintDefaultButton();
}

void TButton::Click()
{
    // The click handler may delete the button or its form. The guards turn null in that case, and
    // modalResult_ is read only after they are checked, so a result set by the handler counts.
    QPointer<QObject> alive(this);
    TForm* form = OwnerForm();
    QPointer<QObject> formAlive(form);
    TControl::Click();
    if (alive && formAlive && form && modalResult_ != mrNone)
        form->SetModalResult(modalResult_);
}

} // namespace tk
