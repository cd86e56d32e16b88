#include "toolkit/control_marks.h"

#include "toolkit/frame_drawing.h"
#include "toolkit/types.h"

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <array>

namespace tk {

namespace {

// The check mark: seven columns, each three pixels high, falling two rows
// and rising four.
constexpr std::array<int, 7> kCheckMarkColumnTops{2, 3, 4, 3, 2, 1, 0};
constexpr int kCheckMarkInset = 3;

// The radio button, pixel by pixel: 'o' the outer ring, 'i' the inner ring,
// 'w' the interior. Each ring takes the sunken edge's colours, the darker
// one above the diagonal from the bottom-left to the top-right corner.
constexpr std::array<const char*, kRadioButtonSize> kRadioRings{
    "....oooo....", //
    "..ooiiiioo..", //
    ".oiiwwwwiio.", //
    ".oiwwwwwwio.", //
    "oiwwwwwwwwio", //
    "oiwwwwwwwwio", //
    "oiwwwwwwwwio", //
    "oiwwwwwwwwio", //
    ".oiwwwwwwio.", //
    ".oiiwwwwiio.", //
    "..ooiiiioo..", //
    "....oooo....", //
};

// The dot of a selected radio button, in the middle of the interior.
constexpr std::array<const char*, 4> kRadioDot{".xx.", "xxxx", "xxxx", ".xx."};
constexpr int kRadioDotInset = 4;

// The colour of a ring pixel at column `x` of row `y`.
QColor RingColour(char ring, int x, int y)
{
    const bool upper = x + y < kRadioButtonSize - 1;
    if (ring == 'o')
        return ToQColor(upper ? clBtnShadow : clBtnHighlight);
    return ToQColor(upper ? cl3DDkShadow : cl3DLight);
}

// Fills one row of a pixel pattern: each run of pixels of one colour with
// one rectangle. `colourOf` gives the colour of a pattern character at a
// column, or an invalid colour for none.
template <class ColourOf>
void FillPatternRow(QPainter& painter, const QPoint& origin, const char* row, int y, ColourOf colourOf)
{
    for (int x = 0; row[x] != '\0';) {
        const QColor colour = colourOf(row[x], x, y);
        int end = x + 1;
        while (row[end] != '\0' && colourOf(row[end], end, y) == colour)
            ++end;
        if (colour.isValid())
            painter.fillRect(QRect(origin.x() + x, origin.y() + y, end - x, 1), colour);
        x = end;
    }
}

} // namespace

void FillArrow(QPainter& painter, const QRect& area, bool up, const QColor& colour)
{
    int base = std::min(area.width(), 2 * area.height() - 1);
    if (base % 2 == 0)
        --base;
    if (base < 1)
        return;
    const int rise = (base + 1) / 2;
    const int left = area.left() + (area.width() - base) / 2;
    const int top = area.top() + (area.height() - rise) / 2;
    for (int row = 0; row < rise; ++row) {
        // Row 0 is the tip for the upper arrow, the base for the lower one.
        const int width = up ? 2 * row + 1 : base - 2 * row;
        const int x = left + (base - width) / 2;
        painter.fillRect(QRect(x, top + row, width, 1), colour);
    }
}

void FillCheckBox(QPainter& painter, const QPoint& topLeft, const QColor& interior, bool checked,
                  const QColor& mark)
{
    const QRect box(topLeft, QSize(kCheckBoxSize, kCheckBoxSize));
    FillSunkenEdge(painter, box);
    painter.fillRect(box.adjusted(2, 2, -2, -2), interior);
    if (!checked)
        return;
    const QPoint corner = topLeft + QPoint(kCheckMarkInset, kCheckMarkInset);
    for (int column = 0; column < static_cast<int>(kCheckMarkColumnTops.size()); ++column)
        painter.fillRect(QRect(corner.x() + column, corner.y() + kCheckMarkColumnTops[column], 1, 3), mark);
}

void FillRadioButton(QPainter& painter, const QPoint& topLeft, const QColor& interior, bool checked,
                     const QColor& mark)
{
    for (int y = 0; y < kRadioButtonSize; ++y) {
        FillPatternRow(painter, topLeft, kRadioRings[y], y, [&interior](char c, int x, int row) {
            if (c == 'w')
                return interior;
            return c == '.' ? QColor() : RingColour(c, x, row);
        });
    }
    if (!checked)
        return;
    const QPoint dot = topLeft + QPoint(kRadioDotInset, kRadioDotInset);
    for (int y = 0; y < static_cast<int>(kRadioDot.size()); ++y)
        FillPatternRow(painter, dot, kRadioDot[y], y,
                       [&mark](char c, int, int) { return c == 'x' ? mark : QColor(); });
}

} // namespace tk
