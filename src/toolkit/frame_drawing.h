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

} // namespace tk
