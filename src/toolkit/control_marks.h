// The marks drawn inside the classic controls: the drop and spin arrows,
// the check mark and the radio button's ring and dot. Each is a fixed
// pattern of filled rectangles, as crisp as the classic desktop's and a
// fraction of the cost of stroking a path.
#pragma once

class QColor;
class QPainter;
class QPoint;
class QRect;

namespace tk {

// A solid triangle pointing up or down, centred in `area`: its base is an
// odd number of pixels, so that the tip sits on a pixel, as wide as the
// area allows and half as high.
void FillArrow(QPainter& painter, const QRect& area, bool up, const QColor& colour);

// The check box: a 13-pixel square with a sunken edge around `interior`,
// and the check mark in `mark` when checked.
inline constexpr int kCheckBoxSize = 13;
void FillCheckBox(QPainter& painter, const QPoint& topLeft, const QColor& interior, bool checked,
                  const QColor& mark);

// The radio button: a 12-pixel ring, shaded as a sunken edge, around
// `interior`, and the dot in `mark` when selected.
inline constexpr int kRadioButtonSize = 12;
void FillRadioButton(QPainter& painter, const QPoint& topLeft, const QColor& interior, bool checked,
                     const QColor& mark);

} // namespace tk
