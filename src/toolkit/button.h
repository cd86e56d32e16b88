// TButton: a push button. A non-zero ModalResult ends the modal showing of
// its form when clicked; Default makes Enter click it, Cancel makes Esc
// click it.
#pragma once

#include "toolkit/button_base.h"

#include <QPushButton>

namespace tk {

class TForm;

class TButton : public detail::ButtonBase<QPushButton> {
public:
    explicit TButton(TControl* parent = nullptr);

    tk::Kind Kind() const override;

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }
    // Roles within the button's form (the form found when the role is set
    // or when the button is placed later).
    bool Default() const { return default_; }
    void SetDefault(bool on);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool on);

    // OnClick, then the modal result to the form.
    void Click() override;

protected:
    void AfterParentChange() override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class TForm;
    TForm* OwnerForm() const;
    void RegisterRoles();
    // The default button has the black line around it unless another
    // button of its form has the focus; a button with the focus has it too.
    bool Framed() const;
    void RepaintDefaultButton() const;

    TModalResult modalResult_ = mrNone;
    bool default_ = false;
    bool cancel_ = false;
};

} // namespace tk
