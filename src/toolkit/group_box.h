// TGroupBox: a framed container with a caption at the top. The frame is
// drawn the classic way: an etched line whose top runs through the middle of
// the caption, so rows placed just under the caption stay inside the box.
#pragma once

#include "toolkit/control_base.h"

#include <QGroupBox>

namespace tk {

class TGroupBox : public detail::ControlBase<QGroupBox> {
public:
    explicit TGroupBox(TControl* parent = nullptr);

    tk::Kind Kind() const override;

protected:
    QString CaptionText() const override;
    void SetCaptionText(const QString& text) override;
    TRect AlignRect() const override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tk
