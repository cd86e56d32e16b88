/*
 * Runs windows through three cooperating paths: key events, showing and closing. An
 * application-wide filter offers each translatable key to the form first, then to the focused
 * widget, and last to the Enter/Esc buttons. ShowModal blocks in a local event loop that loop_
 * points to; SetModalResult only records a result and queues CheckModalEnd, which asks OnClose and
 * then exits that loop. Close joins the same path while the loop runs, and otherwise acts on
 * OnClose's answer itself. Handlers may destroy the form, so code that continues after one often
 * watches the form through a QPointer.
 */
#include "toolkit/form.h"

#include "toolkit/button.h"
#include "toolkit/qt_text.h"
#include "toolkit/screen.h"
#include "toolkit/virtual_keys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <typeinfo>
#include <vector>

namespace tk {

namespace {

// Key preview: every key event aimed at a widget inside a form's window
// goes to the form's OnKeyDown/OnKeyUp first. The filter then delivers the
// (same) event to its widget itself and, when nobody used it, lets the form
// apply the Enter/Esc button roles.
class KeyPreview : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        // sendEvent below passes through this application filter again, once for each widget the
        // event propagates to. Recognising the event by its address lets those passes through, so
        // the form's handlers see a key once.
        if (std::find(delivering_.begin(), delivering_.end(), event) != delivering_.end())
            return false;
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget)
            return false;
        // An embedded form is not a window of its own, so its keys go to the form that is the
        // enclosing window.
        auto* form = dynamic_cast<TForm*>(widget->window());
        if (!form)
            return false;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int code = VirtualKeyFromEvent(*keyEvent);
        if (code == 0)
            return false;
        const bool press = event->type() == QEvent::KeyPress;
        const TShiftState shift = ShiftFromQtModifiers(keyEvent->modifiers());
        // Either handler may delete the focused widget or the whole form, so both are watched from
        // here on.
        QPointer<QWidget> target(widget);
        QPointer<QWidget> formAlive(form);
        const int key = press ? form->PreviewKeyDown(code, shift) : form->PreviewKeyUp(code, shift);
        event->accept();
        // Zero means the handler took the key. Any other changed code matters only to
        // HandleDialogKey below, because the widget receives the original event.
        if (key == 0 || !target)
            return true;
        // Delivered as Qt delivers it, accepted until a widget that has no
        // use for the key ignores it; a widget that acted on it without a
        // word (Tab moving the focus) keeps it from going on to the parents,
        // which would act on it again.
        delivering_.push_back(event);
        event->accept();
        QCoreApplication::sendEvent(target, event);
        delivering_.erase(std::find(delivering_.begin(), delivering_.end(), event));
        const bool used = event->isAccepted();
        // The outcome was read into `used` first; accepting again tells Qt that the key is
        // finished with, whatever the widget did.
        event->accept();
        if (press && !used && formAlive)
            form->HandleDialogKey(key);
        return true;
    }

private:
    // A widget may open a modal loop while handling a key, so several events can be in delivery at
    // once, one per nesting level.
    std::vector<const QEvent*> delivering_;
};

// The filter is a child of the application object, so it lives as long as
// the application; but when this code is a library that is unloaded first,
// the filter goes with it, or the application would later destroy an object
// whose code is gone.
class KeyPreviewHolder {
public:
    // The QPointer is null if the application has already deleted its child, which makes this
    // delete a no-op.
    ~KeyPreviewHolder() { delete preview_.data(); }

    void Install()
    {
        // Runs for every form constructed, but one live filter is enough; a second would preview
        // each key twice.
        if (preview_ || !QCoreApplication::instance())
            return;
        preview_ = new KeyPreview(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(preview_);
    }

private:
    QPointer<KeyPreview> preview_;
};

void InstallKeyPreview()
{
    static KeyPreviewHolder holder;
    holder.Install();
}

} // namespace

TForm::TForm(TControl* parent)
{
    visible_ = false;
    parentFont_ = false;
    InstallKeyPreview();
    // The form itself can take the focus, so keys have a receiver even when no child accepts it.
    setFocusPolicy(Qt::StrongFocus);
    InitControl(parent);
    if (!parent)
        ApplyWindowFlags();
    SetBoundsRaw(0, 0, 320, 240);
}

TForm::~TForm()
{
    // The loop lives on ShowModal's stack. Exiting it lets ShowModal return mrCancel, and its own
    // QPointer keeps it from touching the destroyed members.
    if (loop_)
        loop_->exit(mrCancel);
}

tk::Kind TForm::Kind() const
{
    // The exact type is compared, so a class derived from TForm reports Other.
    return typeid(*this) == typeid(TForm) ? tk::Kind::Form : tk::Kind::Other;
}

// --- Window style ------------------------------------------------------------

void TForm::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    ApplyWindowFlags();
}

// Rebuilds the window flags from the border style. setWindowFlags hides a visible window, hence
// the show() afterwards, and applyingFlags_ turns a nested call into a no-op.
void TForm::ApplyWindowFlags()
{
    if (!isWindow() || applyingFlags_)
        return;
    applyingFlags_ = true;
    const bool wasVisible = isVisible();
    Qt::WindowFlags flags = Qt::Window;
    switch (borderStyle_) {
    case TBorderStyle::bsNone:
        flags |= Qt::FramelessWindowHint;
        break;
    case TBorderStyle::bsDialog:
        // CustomizeWindowHint drops the default decorations, leaving just the title and close
        // button named here.
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case TBorderStyle::bsToolWindow:
        flags = Qt::Tool;
        break;
    case TBorderStyle::bsSingle:
    case TBorderStyle::bsSizeable:
        break;
    }
    setWindowFlags(flags);
    if (wasVisible)
        show();
    applyingFlags_ = false;
}

void TForm::AfterParentChange()
{
    ApplyWindowFlags();
}

void TForm::SetWindowState(TWindowState state)
{
    // On a hidden form the state is only stored; SetVisible applies it through PlaceOnScreen.
    windowState_ = state;
    if (isWindow() && isVisible())
        PlaceOnScreen();
}

void TForm::SetPosition(TPosition position)
{
    position_ = position;
}

// Grows or shrinks the window around an unchanged client area. Going from 0 to 4 on a 320 x 240
// form shifts the children by 4 and makes the window 328 x 248. Negative widths count as 0.
void TForm::SetBorderWidth(int width)
{
    width = std::max(0, width);
    const int delta = width - borderWidth_;
    if (delta == 0)
        return;
    // Children keep their client coordinates.
    for (TControl* child : Children())
        child->Widget()->move(child->Widget()->pos() + QPoint(delta, delta));
    // Must be read before borderWidth_ changes, since both values are computed from it.
    const QSize client(ClientWidth(), ClientHeight());
    borderWidth_ = width;
    resize(client.width() + 2 * width, client.height() + 2 * width);
    AlignChildren();
    AdjustSize();
}

void TForm::SetAutoSize(bool on)
{
    autoSize_ = on;
    AdjustSize();
}

// Measures only visible, unaligned children. With the furthest right edge at 110, the lowest
// bottom at 50 and a border of 4, the form becomes 118 x 58. Without such a child the size stays
// as it is.
void TForm::AdjustSize()
{
    if (!autoSize_)
        return;
    int right = 0;
    int bottom = 0;
    for (TControl* child : Children()) {
        if (!child->Visible() || child->Align() != TAlign::alNone)
            continue;
        right = std::max(right, child->Left() + child->Width());
        bottom = std::max(bottom, child->Top() + child->Height());
    }
    if (right > 0 && bottom > 0)
        SetBoundsRaw(Left(), Top(), right + 2 * borderWidth_, bottom + 2 * borderWidth_);
}

int TForm::ClientWidth() const { return std::max(0, Width() - 2 * borderWidth_); }
int TForm::ClientHeight() const { return std::max(0, Height() - 2 * borderWidth_); }
void TForm::SetClientWidth(int width) { SetWidth(width + 2 * borderWidth_); }
void TForm::SetClientHeight(int height) { SetHeight(height + 2 * borderWidth_); }

TRect TForm::AlignRect() const
{
    return TRect{0, 0, ClientWidth(), ClientHeight()};
}

// --- Showing -------------------------------------------------------------------

bool TForm::Visible() const
{
    return isWindow() ? isVisible() : TControl::Visible();
}

void TForm::SetVisible(bool visible)
{
    if (!isWindow()) {
        TControl::SetVisible(visible);
        return;
    }
    visible_ = visible;
    if (!visible) {
        hide();
        return;
    }
    // The size has to be final before placing, because centring uses the window's width and
    // height.
    AdjustSize();
    PlaceOnScreen();
    show();
    activateWindow();
}

// Applies the stored state and position. On the 1024 x 768 fallback area a centred 320 x 240 form
// lands at 352, 264; positions other than poScreenCenter leave the window where it is.
void TForm::PlaceOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    if (windowState_ == TWindowState::wsMaximized) {
        // A maximised form covers the whole screen; Qt is told too, so the
        // window manager keeps it there.
        setGeometry(area);
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    setWindowState(windowState() & ~Qt::WindowMaximized);
    if (position_ == TPosition::poScreenCenter)
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

TModalResult TForm::ShowModal()
{
    // An embedded form cannot be shown modally either and also gets mrCancel.
    if (loop_ || !isWindow())
        return mrCancel;
    QEventLoop loop;
    loop_ = &loop;
    QPointer<QWidget> alive(this);
    // Cleared before showing, so a result set by OnShow survives while one from an earlier showing
    // does not.
    modalResult_ = mrNone;
    setWindowModality(Qt::ApplicationModal);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop,
                     [&loop] { loop.exit(mrCancel); });
    SetVisible(true);
    // An exit requested before exec starts would be lost, so a result set during showing is
    // requested again. If its check is still queued, this does nothing.
    if (modalResult_ != mrNone)
        SetModalResult(modalResult_);
    const int result = loop.exec(QEventLoop::DialogExec);
    if (!alive)
        return result;
    // Cleared before hide(), so an OnHide handler that calls Close or SetModalResult no longer
    // reaches for the finished loop.
    loop_ = nullptr;
    hide();
    visible_ = false;
    setWindowModality(Qt::NonModal);
    // The loop's own code counts only when no result was set, as when the application quits.
    return modalResult_ != mrNone ? modalResult_ : result;
}

void TForm::SetModalResult(TModalResult result)
{
    modalResult_ = result;
    if (!loop_ || result == mrNone || checkQueued_)
        return;
    // Several results set in one handler share one check, which sees the last of them; setting
    // mrNone makes that check do nothing.
    checkQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { CheckModalEnd(); }, Qt::QueuedConnection);
}

void TForm::CheckModalEnd()
{
    // Reset before OnClose runs, so a result set inside that handler can queue a new check.
    checkQueued_ = false;
    if (!loop_ || modalResult_ == mrNone)
        return;
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) {
        const TCloseEvent handler = OnClose; // may replace itself
        handler(action);
    }
    if (action == TCloseAction::caNone) {
        // Dropping the refused result keeps the loop running until another one is set.
        modalResult_ = mrNone;
        return;
    }
    if (loop_)
        loop_->exit(modalResult_);
}

void TForm::Close()
{
    // Stops an OnClose handler that calls Close from running itself again.
    if (closing_)
        return;
    if (loop_) {
        SetModalResult(modalResult_ != mrNone ? modalResult_ : mrCancel);
        return;
    }
    closing_ = true;
    QPointer<QWidget> alive(this);
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) {
        const TCloseEvent handler = OnClose; // may replace itself
        handler(action);
    }
    if (!alive)
        return;
    closing_ = false;
    if (action == TCloseAction::caNone)
        return;
    if (action == TCloseAction::caMinimize) {
        showMinimized();
        return;
    }
    SetVisible(false);
    // Close may have been called from one of the form's own events, so deletion waits for the
    // event loop.
    if (action == TCloseAction::caFree)
        deleteLater();
}

// --- Buttons and keys ------------------------------------------------------------

TButton* TForm::DefaultButton() const { return dynamic_cast<TButton*>(defaultButton_.data()); }
// The buttons are held by QPointer, so one that has been destroyed reads as null here.
TButton* TForm::CancelButton() const { return dynamic_cast<TButton*>(cancelButton_.data()); }
void TForm::SetDefaultButton(TButton* button) { defaultButton_ = button; }
void TForm::SetCancelButton(TButton* button) { cancelButton_ = button; }

int TForm::PreviewKeyDown(int key, TShiftState shift)
{
    if (OnKeyDown) {
        const TKeyEvent handler = OnKeyDown; // may replace itself
        handler(key, shift);
    }
    // The handler takes the key by reference, so this returns its change, with 0 for a key it
    // used.
    return key;
}

int TForm::PreviewKeyUp(int key, TShiftState shift)
{
    if (OnKeyUp) {
        const TKeyEvent handler = OnKeyUp;
        handler(key, shift);
    }
    return key;
}

bool TForm::HandleDialogKey(int key)
{
    auto usable = [this](TButton* button) {
        // isVisibleTo ignores whether the form itself is shown, but rejects a button hidden
        // directly or by a container inside the form.
        return button && button->isEnabled() && button->isVisibleTo(this);
    };
    if (key == vk::Return) {
        // A focused button takes Enter itself, as a click.
        auto* focused = dynamic_cast<TButton*>(QApplication::focusWidget());
        if (focused && isAncestorOf(focused) && usable(focused)) {
            focused->click();
            return true;
        }
        if (TButton* button = DefaultButton(); usable(button)) {
            button->click();
            return true;
        }
    } else if (key == vk::Escape) {
        if (TButton* button = CancelButton(); usable(button)) {
            button->click();
            return true;
        }
    }
    return false;
}

// --- Qt events -----------------------------------------------------------------

QString TForm::CaptionText() const { return windowTitle(); }
void TForm::SetCaptionText(const QString& text) { setWindowTitle(text); }

void TForm::ApplyColor()
{
    TControl::ApplyColor();
    setAutoFillBackground(true);
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as restoring a minimised window, and do
    // not count as showing.
    if (!event->spontaneous() && OnShow) {
        const TNotifyEvent handler = OnShow;
        handler();
    }
}

void TForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous() && OnHide) {
        const TNotifyEvent handler = OnHide;
        handler();
    }
}

void TForm::closeEvent(QCloseEvent* event)
{
    // The window's close button, or Qt closing all windows, asks as Close.
    event->ignore();
    // Since the event was ignored, Qt does not hide the window itself, and OnClose can still
    // refuse.
    Close();
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void TForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(Color()));
}

} // namespace tk
