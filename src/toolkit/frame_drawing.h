// Frames and bevel edges drawn as filled rectangles: one-pixel lines and
// bands of solid colour, which the raster engine fills at a fraction of
// what stroking them with a pen costs.
#pragma once

class QColor;
class QPainter;
class QRect;

namespace tk {

// A frame `width` pixels wide along the inside of `area`; a frame as wide
// as half the area or more fills it.
void FillFrame(QPainter& painter, const QRect& area, int width, const QColor& colour);

// The one-pixel edge along the inside of `area`: the top and left lines in
// `topLeft`, the bottom and right lines in `bottomRight`, which also takes
// the top-right and bottom-left corners.
void FillEdge(QPainter& painter, const QRect& area, const QColor& topLeft, const QColor& bottomRight);

// The classic desktop's two-pixel 3-D edges along the inside of `area`:
// sunken (a check box, a list's field), raised (a button's face), and the
// flat one-pixel shadow line of a pressed button.
void FillSunkenEdge(QPainter& painter, const QRect& area);
void FillRaisedEdge(QPainter& painter, const QRect& area);
void FillPressedEdge(QPainter& painter, const QRect& area);

// The dotted frame around the part of a control that has the keyboard
// focus: every other pixel along the inside of `area`, in a checkerboard
// from its top-left corner.
void FillFocusFrame(QPainter& painter, const QRect& area, const QColor& colour);

} // namespace tk
