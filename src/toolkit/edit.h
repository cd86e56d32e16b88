// TEdit: a single-line edit with enter/exit events on focus changes.
#pragma once

#include "toolkit/control_base.h"

#include <QLineEdit>

namespace tk {

class TEdit : public detail::ControlBase<QLineEdit> {
public:
    explicit TEdit(TControl* parent = nullptr);

    tk::Kind Kind() const override;

    bool ReadOnly() const;
    void SetReadOnly(bool on);
    // Sunken 3-D border (default), flat single line, or none.
    TEditBorder Border() const { return border_; }
    void SetBorder(TEditBorder border);
    // 0: no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    void SelectAll();

    // Text changed (by the user or the program).
    TNotifyEvent OnChange;
    // A key pressed while the edit has the focus, before the edit acts on
    // it; a handler that sets the key to 0 takes it.
    TKeyEvent OnKeyDown;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool StopsMouse() const override { return false; }
    QString CaptionText() const override;
    void SetCaptionText(const QString& text) override;
    void ApplyColor() override;

private:
    void ApplyBorder();

    TEditBorder border_ = TEditBorder::Sunken;
    int maxLength_ = 0;
};

} // namespace tk
