// The widget side of every control: a Qt widget class joined with the
// TControl interface. The kinds derive from ControlBase<QtWidgetClass>; it
// routes the Qt events the toolkit cares about into TControl.
#pragma once

#include "toolkit/control.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace tk::detail {

template <class QtBase>
class ControlBase : public QtBase, public TControl {
public:
    explicit ControlBase(QWidget* qtParent = nullptr)
        : QtBase(qtParent), TControl(this)
    {
    }

protected:
    bool event(QEvent* event) override
    {
        if (PreEvent(event))
            return true;
        // A handler run by the widget may destroy the control.
        QPointer<QObject> alive(this);
        const bool taken = QtBase::event(event);
        if (alive)
            PostEvent(event);
        return taken;
    }
};

} // namespace tk::detail
