#include "toolkit/frame_drawing.h"

#include <QColor>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace tk {

void FillFrame(QPainter& painter, const QRect& area, int width, const QColor& colour)
{
    const int across = std::min(width, (area.height() + 1) / 2);
    const int down = std::min(width, (area.width() + 1) / 2);
    painter.fillRect(QRect(area.left(), area.top(), area.width(), across), colour);
    painter.fillRect(QRect(area.left(), area.bottom() - across + 1, area.width(), across), colour);
    const int middle = area.height() - 2 * across;
    if (middle <= 0)
        return;
    painter.fillRect(QRect(area.left(), area.top() + across, down, middle), colour);
    painter.fillRect(QRect(area.right() - down + 1, area.top() + across, down, middle), colour);
}

void FillEdge(QPainter& painter, const QRect& area, const QColor& topLeft, const QColor& bottomRight)
{
    if (area.width() <= 0 || area.height() <= 0)
        return;
    painter.fillRect(QRect(area.left(), area.top(), area.width() - 1, 1), topLeft);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height() - 1), topLeft);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), bottomRight);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), bottomRight);
}

} // namespace tk
