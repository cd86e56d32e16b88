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

// The four colours of the rings, resolved once per button drawn.
struct RingColours {
    QColor outerUpper = ToQColor(clBtnShadow);
    QColor outerLower = ToQColor(clBtnHighlight);
    QColor innerUpper = ToQColor(cl3DDkShadow);
    QColor innerLower = ToQColor(cl3DLight);

    // The colour of a ring pixel at column `x` of row `y`.
    const QColor& At(char ring, int x, int y) const
    {
        const bool upper = x + y < kRadioButtonSize - 1;
        if (ring == 'o')
            return upper ? outerUpper : outerLower;
        return upper ? innerUpper : innerLower;
    }
};

// Fills one row of a pixel pattern: each run of pixels of one colour with
// one rectangle. `colourOf` gives the colour of a pattern character at a
// column, or an invalid colour for none.
template <class ColourOf>
void FillPatternRow(QPainter& painter, const QPoint& origin, const char* row, int y, ColourOf colourOf)
{
    for (int x = 0; row[x] != '\0';) {
        const QColor& colour = colourOf(row[x], x, y);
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
    const RingColours rings;
    const QColor none;
    for (int y = 0; y < kRadioButtonSize; ++y) {
        FillPatternRow(painter, topLeft, kRadioRings[y], y, [&](char c, int x, int row) -> const QColor& {
            if (c == 'w')
                return interior;
            return c == '.' ? none : rings.At(c, x, row);
        });
    }
    if (!checked)
        return;
    const QPoint dot = topLeft + QPoint(kRadioDotInset, kRadioDotInset);
    for (int y = 0; y < static_cast<int>(kRadioDot.size()); ++y)
        FillPatternRow(painter, dot, kRadioDot[y], y,
                       [&](char c, int, int) -> const QColor& { return c == 'x' ? mark : none; });
}

} // namespace tk
