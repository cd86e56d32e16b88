// TForm: a top-level window. Borderless or dialog border, maximised or
// centred, modal show through a local event loop, key events with Windows
// virtual-key codes from any focused child (key preview), and the Enter /
// Esc roles of its default and cancel buttons.
#pragma once

#include "toolkit/control_base.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QEventLoop;

namespace tk {

class TButton;

using TCloseEvent = std::function<void(TCloseAction& action)>;

class TForm : public detail::ControlBase<QWidget> {
public:
    // A form with a parent control becomes a child window of it (as the
    // settings form can be embedded); normally forms have no parent.
    explicit TForm(TControl* parent = nullptr);
    ~TForm() override;

    tk::Kind Kind() const override;

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position);
    // Empty space inside the window edge; children start inside it.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    // While on, the form's client area fits its visible children (plus the
    // border width) whenever it is shown or AdjustSize runs.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int width) override;
    void SetClientHeight(int height) override;

    bool Visible() const override;
    void SetVisible(bool visible) override;

    // Shows the form modally and returns when ModalResult becomes non-zero
    // (a button with a modal result, SetModalResult, Close). Returns the
    // modal result; the form is hidden again. Calling it on a form that is
    // already showing modally returns mrCancel at once.
    TModalResult ShowModal();
    bool Modal() const { return loop_ != nullptr; }
    TModalResult ModalResult() const { return modalResult_; }
    // A non-zero result ends a modal showing (after the running handler
    // returns, so a handler may still take it back).
    void SetModalResult(TModalResult result);
    // Asks OnClose; then hides the form (modal: ModalResult mrCancel when it
    // is still 0). caNone keeps the form open.
    void Close();

    // The button Enter clicks / Esc clicks (set by TButton::SetDefault and
    // SetCancel, or here).
    TButton* DefaultButton() const;
    TButton* CancelButton() const;
    void SetDefaultButton(TButton* button);
    void SetCancelButton(TButton* button);

    // Fits the client area to the children when AutoSize is on.
    void AdjustSize() override;

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TCloseEvent OnClose;

    // Key preview entry (the toolkit's key filter calls these): runs
    // OnKeyDown/OnKeyUp and returns the key after the handler.
    int PreviewKeyDown(int key, TShiftState shift);
    int PreviewKeyUp(int key, TShiftState shift);
    // Default/cancel roles after the focused control left the key unused;
    // true when a button took it.
    bool HandleDialogKey(int key);

protected:
    void ApplyColor() override;
    void AfterParentChange() override;
    // The caption is the window title.
    QString CaptionText() const override;
    void SetCaptionText(const QString& text) override;
    int ClientOriginX() const override { return borderWidth_; }
    int ClientOriginY() const override { return borderWidth_; }
    TRect AlignRect() const override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TButton;
    void ApplyWindowFlags();
    void PlaceOnScreen();
    void CheckModalEnd();

    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
    TWindowState windowState_ = TWindowState::wsNormal;
    TPosition position_ = TPosition::poDefault;
    int borderWidth_ = 0;
    bool autoSize_ = false;
    bool closing_ = false;
    bool applyingFlags_ = false;
    bool checkQueued_ = false;
    TModalResult modalResult_ = mrNone;
    QEventLoop* loop_ = nullptr;
    QPointer<QWidget> defaultButton_;
    QPointer<QWidget> cancelButton_;
};

} // namespace tk
