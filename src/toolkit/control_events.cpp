// TControl: the Qt events a control turns into its own events and handlers.
#include "toolkit/control.h"

#include "toolkit/run_handler.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <unordered_map>

namespace tk {

using detail::Run;

namespace {

TMouseButton ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return TMouseButton::mbLeft;
    }
}

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ssShift;
    if (modifiers & Qt::AltModifier) shift |= ssAlt;
    if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
    return shift;
}

} // namespace

void TControl::Click()
{
    Run(OnClick);
}

namespace {

// The control that last received the focus in each window: focus that comes
// back to it after the window was left is not a new entry.
std::unordered_map<const QWidget*, QPointer<QWidget>>& EnteredControls()
{
    static std::unordered_map<const QWidget*, QPointer<QWidget>> entered;
    return entered;
}

} // namespace

void TControl::FocusArrived()
{
    QPointer<QWidget>& entered = EnteredControls()[widget_->window()];
    if (entered == widget_)
        return;
    entered = widget_;
    DoEnter();
}

void TControl::FocusLeft()
{
    auto& entered = EnteredControls();
    auto it = entered.find(widget_->window());
    if (it != entered.end() && it->second == widget_)
        it->second = nullptr;
    DoExit();
}

void TControl::DoEnter()
{
    Run(OnEnter);
}

void TControl::DoExit()
{
    Run(OnExit);
}

bool TControl::PreEvent(QEvent* event)
{
    // A disabled control takes no mouse input, as the widget itself.
    if (!widget_->isEnabled() && dynamic_cast<QMouseEvent*>(event))
        return false;
    switch (event->type()) {
    case QEvent::ParentChange:
        ParentChanged();
        return false;
    case QEvent::Resize:
        SizeMaybeChanged();
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // A popup (a combo box's list) is no focus change between controls.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason)
            return false;
        // Leaving for another window (a message box, say) is not leaving
        // the control; coming back to it is no new entry.
        if (event->type() == QEvent::FocusOut && reason == Qt::ActiveWindowFocusReason)
            return false;
        QPointer<QWidget> alive(widget_);
        if (event->type() == QEvent::FocusIn)
            FocusArrived();
        else
            FocusLeft();
        return alive.isNull();
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QPointer<QWidget> alive(widget_);
        const QPoint at = mouse->position().toPoint();
        Run(OnMouseDown, ButtonOf(mouse->button()), ShiftOf(mouse->modifiers(), mouse->buttons()),
            at.x(), at.y());
        return alive.isNull();
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QPointer<QWidget> alive(widget_);
        const QPoint at = mouse->position().toPoint();
        if (ClicksFromMouse() && mouse->button() == Qt::LeftButton && widget_->rect().contains(at))
            Click();
        if (alive)
            Run(OnMouseUp, ButtonOf(mouse->button()), ShiftOf(mouse->modifiers(), mouse->buttons()),
                at.x(), at.y());
        return alive.isNull();
    }
    case QEvent::MouseButtonDblClick: {
        QPointer<QWidget> alive(widget_);
        Run(OnDblClick);
        return alive.isNull();
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QPointer<QWidget> alive(widget_);
        const QPoint at = mouse->position().toPoint();
        Run(OnMouseMove, TMouseButton::mbLeft, ShiftOf(mouse->modifiers(), mouse->buttons()), at.x(),
            at.y());
        return alive.isNull();
    }
    case QEvent::ToolTip:
        if (!ShowHint()) {
            event->accept();
            return true;
        }
        return false;
    default:
        return false;
    }
}

void TControl::PostEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (StopsMouse())
            event->accept();
        break;
    default:
        break;
    }
}

} // namespace tk
