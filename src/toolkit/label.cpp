/*
 * Draws a caption and, while auto-size is on, fits the control's bounds to it. AdjustSize measures
 * the text, records inputs and result in measured_, and sets the bounds; a later call with nothing
 * changed returns early. Wrapped text is measured with the same TextFlags that paintEvent draws
 * with, so a new flag that affects layout belongs there.
 */
#include "toolkit/label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>

#include <typeinfo>

namespace tk {

namespace {

// The caption as shown: "&x" shows x (underlined), "&&" one "&".
QString StripAccel(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the marker and keeps the character after it, so "Save && E&xit" becomes "Save &
        // Exit". An "&" at the very end has nothing to mark and is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

} // namespace

TLabel::TLabel(TControl* parent)
{
    SetParentColor(true);
    InitControl(parent);
    AdjustSize();
}

tk::Kind TLabel::Kind() const
{
    // Exact type only: a derived class reports Other.
    return typeid(*this) == typeid(TLabel) ? tk::Kind::Label : tk::Kind::Other;
}

void TLabel::SetAutoSize(bool on)
{
    autoSize_ = on;
    AdjustSize();
}

void TLabel::SetTransparent(bool on)
{
    transparent_ = on;
    update();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    // Alignment does not change the text's extent, so a repaint is enough. The flags do differ
    // from the measured ones, so the next AdjustSize measures again.
    alignment_ = alignment;
    update();
}

void TLabel::SetLayout(TTextLayout layout)
{
    layout_ = layout;
    update();
}

void TLabel::SetWordWrap(bool on)
{
    wordWrap_ = on;
    AdjustSize();
    // Needed even after AdjustSize, which does nothing when auto-size is off and may arrive at the
    // same bounds although the lines break differently.
    update();
}

void TLabel::SetShowAccelChar(bool on)
{
    showAccel_ = on;
    AdjustSize();
    update();
}

QString TLabel::CaptionText() const
{
    return TControl::CaptionText();
}

void TLabel::SetCaptionText(const QString& text)
{
    TControl::SetCaptionText(text);
    update();
}

void TLabel::ApplyFont()
{
    TControl::ApplyFont();
}

int TLabel::TextFlags() const
{
    // Without the mnemonic flag Qt draws "&" as it stands, which is why AdjustSize strips markers
    // only while showAccel_ is on.
    int flags = showAccel_ ? Qt::TextShowMnemonic : 0;
    if (wordWrap_)
        flags |= Qt::TextWordWrap;
    switch (alignment_) {
    case TAlignment::taLeftJustify: flags |= Qt::AlignLeft; break;
    case TAlignment::taRightJustify: flags |= Qt::AlignRight; break;
    case TAlignment::taCenter: flags |= Qt::AlignHCenter; break;
    }
    switch (layout_) {
    case TTextLayout::tlTop: flags |= Qt::AlignTop; break;
    case TTextLayout::tlCenter: flags |= Qt::AlignVCenter; break;
    case TTextLayout::tlBottom: flags |= Qt::AlignBottom; break;
    }
    return flags;
}

bool TLabel::SameAsMeasured() const
{
    // An aligned label also realigns its parent when sized: always size it.
    return measured_.valid && Align() == TAlign::alNone && measured_.font.SameLook(Font()) &&
           measured_.text == CaptionText() && measured_.flags == TextFlags() &&
           measured_.width == Width() && measured_.height == Height();
}

void TLabel::AdjustSize()
{
    if (!autoSize_ || adjusting_ || SameAsMeasured())
        return;
    // A call that comes back in while SetBounds runs below returns at once instead of measuring
    // again.
    adjusting_ = true;
    // Stays false until every field and the bounds are set, so a half-filled record never passes
    // for a finished one.
    measured_.valid = false;
    measured_.font.AssignSilently(Font());
    measured_.text = CaptionText();
    measured_.flags = TextFlags();
    const QFontMetrics metrics(font());
    // An empty caption still has the height of one line.
    const QString text = CaptionText().isEmpty() ? QStringLiteral(" ") : CaptionText();
    if (wordWrap_) {
        // Wrapping keeps the label's current width, taken as at least 1 for the layout, and only
        // the height comes from the result.
        const QRect box = metrics.boundingRect(QRect(0, 0, std::max(1, Width()), 100000), TextFlags(), text);
        measured_.width = Width();
        measured_.height = box.height();
        SetBounds(Left(), Top(), measured_.width, measured_.height);
    } else {
        // Each line as TextWidth measures it, one line height per line. An
        // empty caption has no width to measure.
        const QStringList lines = (showAccel_ ? StripAccel(text) : text).split(QLatin1Char('\n'));
        int width = 0;
        if (!CaptionText().isEmpty()) {
            for (const QString& line : lines)
                width = std::max(width, metrics.horizontalAdvance(line));
        }
        measured_.width = width;
        // "One\nThree" gives the wider line's width and two line heights; an empty caption,
        // measured as a single space, gives width 0 and one line height.
        measured_.height = metrics.height() * static_cast<int>(lines.size());
        SetBounds(Left(), Top(), measured_.width, measured_.height);
    }
    measured_.valid = true;
    adjusting_ = false;
}

void TLabel::resizeEvent(QResizeEvent*)
{
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), ToQColor(Color()));
    // The widget holds the control's font (ApplyFont sets it at every
    // change), so a paint does not build it again.
    painter.setFont(font());
    QColor text = ToQColor(Font().Color());
    if (!isEnabled())
        text = ToQColor(clBtnShadow);
    painter.setPen(text);
    painter.drawText(rect(), TextFlags(), CaptionText());
}

} // namespace tk
