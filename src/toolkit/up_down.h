// TUpDown: a spinner of two arrow halves, with a range, a position and a
// step, usually bound to an edit that shows the position.
#pragma once

#include "toolkit/control_base.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace tk {

class TEdit;

using TUDClickEvent = std::function<void(TUDBtnType button)>;

class TUpDown : public detail::ControlBase<QWidget> {
public:
    explicit TUpDown(TControl* parent = nullptr);
    ~TUpDown() override;

    tk::Kind Kind() const override;

    // Range 0..100, position 0, step 1 at creation. Changing the range
    // brings the position into it; a minimum above the maximum is allowed
    // and then the position stays at the minimum.
    int Min() const { return min_; }
    void SetMin(int min);
    int Max() const { return max_; }
    void SetMax(int max);
    int Position() const { return position_; }
    // Clamped into the range; writes the bound edit.
    void SetPosition(int position);
    int Increment() const { return increment_; }
    void SetIncrement(int increment);
    // Whether the position goes round at the ends (off by default).
    bool Wrap() const { return wrap_; }
    void SetWrap(bool on) { wrap_ = on; }

    // The edit that shows the position (null unbinds). Binding writes the
    // current position into it. The spinner forgets an edit that is
    // destroyed.
    TEdit* Associate() const;
    void SetAssociate(TEdit* edit);

    // One click on the upper (up = true) or lower half: moves the position
    // by the increment within the range, writes the edit, fires OnClick.
    void Click(bool up);
    // A click without a direction counts as the upper half.
    void Click() override { Click(true); }

    TUDClickEvent OnClick;

protected:
    bool ClicksFromMouse() const override { return false; }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void WriteAssociate();
    int Clamp(int value) const;

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int increment_ = 1;
    bool wrap_ = false;
    int pressedHalf_ = 0; // 1 upper, -1 lower
    QPointer<QWidget> associate_;
};

} // namespace tk
