#include "toolkit/button_painting.h"

#include "toolkit/control_marks.h"
#include "toolkit/frame_drawing.h"
#include "toolkit/types.h"

#include <QPainter>
#include <QPushButton>

namespace tk {

namespace {

// Where a check box's or radio button's caption starts: after the wider
// mark and a gap.
constexpr int kCaptionLeft = kCheckBoxSize + 4;
// How far the focus frame of a push button lies inside its edge.
constexpr int kButtonFocusInset = 4;

constexpr int kMarkedCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
constexpr int kPushCaptionFlags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;

// Whether a control shows where the keyboard focus is: it has the focus, and
// the focus came there from the keyboard. A window used only with the mouse
// shows no dotted frames.
bool ShowsFocusCue(const QWidget& widget)
{
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

} // namespace

void PaintMarkedButton(QAbstractButton& button, ButtonMark mark)
{
    QPainter painter(&button);
    const bool enabled = button.isEnabled();
    const QColor interior = ToQColor(enabled && !button.isDown() ? clWindow : clBtnFace);
    const QColor markColour = ToQColor(enabled ? clWindowText : clGrayText);
    if (mark == ButtonMark::CheckBox) {
        const QPoint corner(0, (button.height() - kCheckBoxSize) / 2);
        FillCheckBox(painter, corner, interior, button.isChecked(), markColour);
    } else {
        const QPoint corner(0, (button.height() - kRadioButtonSize) / 2);
        FillRadioButton(painter, corner, interior, button.isChecked(), markColour);
    }
    const QRect captionArea = button.rect().adjusted(kCaptionLeft, 0, 0, 0);
    painter.setPen(button.palette().color(QPalette::WindowText));
    QRect drawn;
    painter.drawText(captionArea, kMarkedCaptionFlags, button.text(), &drawn);
    if (ShowsFocusCue(button) && !button.text().isEmpty())
        FillFocusFrame(painter, drawn.adjusted(-1, 0, 1, 0) & button.rect(), ToQColor(clWindowText));
}

void PaintPushButton(QPushButton& button, bool framed)
{
    QPainter painter(&button);
    QRect face = button.rect();
    if (framed) {
        FillFrame(painter, face, 1, ToQColor(clBlack));
        face.adjust(1, 1, -1, -1);
    }
    // Pressed, the face has only the one-pixel shadow line around it.
    const bool pressed = button.isDown() || button.isChecked();
    const int edge = pressed ? 1 : 2;
    painter.fillRect(face.adjusted(edge, edge, -edge, -edge), button.palette().color(QPalette::Button));
    if (pressed)
        FillPressedEdge(painter, face);
    else
        FillRaisedEdge(painter, face);
    QRect captionArea = face;
    if (pressed)
        captionArea.translate(1, 1);
    painter.setPen(button.palette().color(QPalette::ButtonText));
    painter.drawText(captionArea, kPushCaptionFlags, button.text());
    if (ShowsFocusCue(button)) {
        const int inset = kButtonFocusInset;
        FillFocusFrame(painter, button.rect().adjusted(inset, inset, -inset, -inset), ToQColor(clBtnText));
    }
}

} // namespace tk
