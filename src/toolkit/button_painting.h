// The classic look of the button kinds, painted by the toolkit rather than
// left to the application's style: the same faces on every system, and a
// small part of what a style's gradients and smoothed outlines cost when a
// form is first shown.
#pragma once

class QAbstractButton;
class QPushButton;

namespace tk {

enum class ButtonMark { CheckBox, RadioButton };

// A check box or a radio button: its mark at the left, centred from top to
// bottom, the caption after it (an ampersand underlines the next letter),
// and the dotted focus frame around the caption. A pressed or disabled
// button's mark has the face colour inside.
void PaintMarkedButton(QAbstractButton& button, ButtonMark mark);

// A push button: the raised face (pressed: the flat shadow line, with the
// caption one pixel down and to the right), the black line around it when
// `framed` (the default button, or the one with the focus), the caption in
// the middle and the focus frame inside the face.
void PaintPushButton(QPushButton& button, bool framed);

} // namespace tk
