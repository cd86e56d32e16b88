// A value a program wrote into a control, remembered until the control
// changes by any other way: it spares reading the control back.
#pragma once

#include <QMetaObject>
#include <QObject>

#include <optional>
#include <vector>

namespace sentara {

class ShownValue {
public:
    ShownValue() = default;
    ~ShownValue()
    {
        for (const QMetaObject::Connection& watch : watches_)
            QObject::disconnect(watch);
    }
    // The watches refer to this object.
    ShownValue(const ShownValue&) = delete;
    ShownValue& operator=(const ShownValue&) = delete;

    // Every `signal` of `control` forgets the value.
    template <class Control, class Signal>
    void ForgetOn(Control* control, Signal signal)
    {
        watches_.push_back(QObject::connect(control, signal, control, [this] { value_.reset(); }));
    }

    // True when `value` is what was remembered, with no change since.
    bool Is(int value) const { return value_ == value; }
    void Remember(int value) { value_ = value; }

private:
    std::optional<int> value_;
    std::vector<QMetaObject::Connection> watches_;
};

} // namespace sentara
