/*
 * Paints control borders and focus rectangles as filled strips, so line positions are exact pixels
 * and do not depend on the painter's pen. The sunken and raised edges are two nested one-pixel
 * rings from FillEdge, and the pressed edge is a single-colour FillFrame. All drawing stays inside
 * the given area, and the caller's painter keeps its brush origin.
 */
#include "toolkit/frame_drawing.h"

#include "toolkit/types.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace tk {

void FillFrame(QPainter& painter, const QRect& area, int width, const QColor& colour)
{
    // Caps each strip at half the area, rounded up. At height 5 and width 4 both strips are 3 high
    // and overlap in the middle row, leaving no room for sides.
    const int across = std::min(width, (area.height() + 1) / 2);
    const int down = std::min(width, (area.width() + 1) / 2);
    painter.fillRect(QRect(area.left(), area.top(), area.width(), across), colour);
    // QRect::bottom() is the last row inside the area, hence the + 1: at height 10 and width 2
    // this strip starts at row 8.
    painter.fillRect(QRect(area.left(), area.bottom() - across + 1, area.width(), across), colour);
    const int middle = area.height() - 2 * across;
    if (middle <= 0)
        return;
    painter.fillRect(QRect(area.left(), area.top() + across, down, middle), colour);
    painter.fillRect(QRect(area.right() - down + 1, area.top() + across, down, middle), colour);
}

void FillEdge(QPainter& painter, const QRect& area, const QColor& topLeft, const QColor& bottomRight)
{
    // The inner ring of an area two pixels wide or high is empty and ends here.
    if (area.width() <= 0 || area.height() <= 0)
        return;
    painter.fillRect(QRect(area.left(), area.top(), area.width() - 1, 1), topLeft);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height() - 1), topLeft);
    // Drawn at full length after the shortened top and left lines, so the top-right and
    // bottom-left corners take this colour.
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), bottomRight);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), bottomRight);
}

void FillSunkenEdge(QPainter& painter, const QRect& area)
{
    FillEdge(painter, area, ToQColor(clBtnShadow), ToQColor(clBtnHighlight));
    FillEdge(painter, area.adjusted(1, 1, -1, -1), ToQColor(cl3DDkShadow), ToQColor(cl3DLight));
}

void FillRaisedEdge(QPainter& painter, const QRect& area)
{
    // Light and dark swap sides compared with the sunken edge, and the strongest shadow moves to
    // the outer ring.
    FillEdge(painter, area, ToQColor(cl3DLight), ToQColor(cl3DDkShadow));
    FillEdge(painter, area.adjusted(1, 1, -1, -1), ToQColor(clBtnHighlight), ToQColor(clBtnShadow));
}

void FillPressedEdge(QPainter& painter, const QRect& area)
{
    FillFrame(painter, area, 1, ToQColor(clBtnShadow));
}

void FillFocusFrame(QPainter& painter, const QRect& area, const QColor& colour)
{
    if (area.width() <= 0 || area.height() <= 0)
        return;
    // A checkerboard brush puts a dot on every other pixel of each line;
    // anchored one pixel right of the top-left corner, its pattern makes
    // that corner one of the dots.
    QBrush dots(colour, Qt::Dense4Pattern);
    // All four lines share one pattern anchor, so the dots keep alternating around the corners.
    const QPoint oldOrigin = painter.brushOrigin();
    painter.setBrushOrigin(area.topLeft() + QPoint(1, 0));
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), dots);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), dots);
    // The sides skip the first and last rows, which the horizontal lines have already covered.
    painter.fillRect(QRect(area.left(), area.top() + 1, 1, area.height() - 2), dots);
    painter.fillRect(QRect(area.right(), area.top() + 1, 1, area.height() - 2), dots);
    painter.setBrushOrigin(oldOrigin);
}

} // namespace tk
