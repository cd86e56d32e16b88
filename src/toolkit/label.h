// TLabel: a graphic text control. Auto-sized to its text by default,
// optionally transparent, aligned horizontally and vertically, word-wrapped.
// "&" marks an accelerator letter ("&&" is a plain "&") unless ShowAccelChar
// is off.
#pragma once

#include "toolkit/control_base.h"

#include <QWidget>

namespace tk {

class TLabel : public detail::ControlBase<QWidget> {
public:
    explicit TLabel(TControl* parent = nullptr);

    tk::Kind Kind() const override;
    bool IsWindowed() const override { return false; }

    // While on, the label takes the size of its text after every change of
    // caption or font (with WordWrap only its height changes).
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    // Transparent: the parent shows through; otherwise the label is filled
    // with its colour (its parent's colour while ParentColor is on).
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);
    bool ShowAccelChar() const { return showAccel_; }
    void SetShowAccelChar(bool on);

    void AdjustSize() override;

protected:
    QString CaptionText() const override;
    void SetCaptionText(const QString& text) override;
    void ApplyFont() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int TextFlags() const;

    bool autoSize_ = true;
    bool transparent_ = false;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    TTextLayout layout_ = TTextLayout::tlTop;
    bool wordWrap_ = false;
    bool showAccel_ = true;
    bool adjusting_ = false;

    // What the last auto-size measured and the size it gave: the same text
    // in the same font at the same size need not be measured again.
    struct Measured {
        bool valid = false;
        TFont font;
        QString text;
        int flags = 0;
        int width = 0;
        int height = 0;
    };
    bool SameAsMeasured() const;
    Measured measured_;
};

} // namespace tk
