#include "toolkit/font.h"

#include "platform/text.h"
#include "toolkit/font_substitutes.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <cstdlib>

namespace tk {

namespace {

// a * b / c rounded half away from zero, as the classic MulDiv.
int MulDiv(int a, int b, int c)
{
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

QString ToQt(std::string_view cp1250)
{
    return QString::fromStdString(sentara::Cp1250ToUtf8(cp1250));
}

} // namespace

TFont::TFont() : name_("MS Sans Serif"), height_(-11) {}

TFont::TFont(const TFont& other)
    : name_(other.name_), height_(other.height_), bold_(other.bold_), italic_(other.italic_),
      underline_(other.underline_), strikeOut_(other.strikeOut_), color_(other.color_)
{
}

TFont& TFont::operator=(const TFont& other)
{
    if (this != &other) {
        AssignSilently(other);
        Changed();
    }
    return *this;
}

void TFont::AssignSilently(const TFont& other)
{
    name_ = other.name_;
    height_ = other.height_;
    bold_ = other.bold_;
    italic_ = other.italic_;
    underline_ = other.underline_;
    strikeOut_ = other.strikeOut_;
    color_ = other.color_;
}

void TFont::Changed()
{
    if (hook_)
        hook_();
}

void TFont::SetName(std::string_view name)
{
    name_ = std::string(name);
    Changed();
}

int TFont::Size() const
{
    return MulDiv(std::abs(height_), 72, kPixelsPerInch);
}

void TFont::SetSize(int points)
{
    height_ = -MulDiv(points, kPixelsPerInch, 72);
    Changed();
}

void TFont::SetHeight(int pixels)
{
    height_ = pixels;
    Changed();
}

void TFont::SetBold(bool on)
{
    bold_ = on;
    Changed();
}

void TFont::SetItalic(bool on)
{
    italic_ = on;
    Changed();
}

void TFont::SetUnderline(bool on)
{
    underline_ = on;
    Changed();
}

void TFont::SetStrikeOut(bool on)
{
    strikeOut_ = on;
    Changed();
}

void TFont::SetColor(TColor color)
{
    color_ = color;
    Changed();
}

bool TFont::SameLook(const TFont& other) const
{
    return name_ == other.name_ && height_ == other.height_ && bold_ == other.bold_ &&
           italic_ == other.italic_ && underline_ == other.underline_ &&
           strikeOut_ == other.strikeOut_ && color_ == other.color_;
}

QFont TFont::ToQFont() const
{
    // Faces of the classic desktop measure like their metric twins here.
    InstallFontSubstitutes();
    QFont font;
    font.setFamilies(FamiliesFor(ToQt(name_)));
    font.setStyleHint(QFont::SansSerif);
    // Unhinted, text measures with the faces' design widths whatever the
    // system's hinting settings, and glyphs spare FreeType's auto-hinter,
    // most of what drawing a glyph for the first time costs at the start.
    font.setHintingPreference(QFont::PreferNoHinting);
    // The module's texts are CP1250: Latin letters with their accents
    // precomposed, which need no shaping, and the desktop its layouts were
    // made for drew them without kerning. Unshaped, measuring a caption is
    // a look-up per character instead of a pass of the shaper.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    font.setStrikeOut(strikeOut_);
    if (height_ < 0) {
        font.setPixelSize(-height_);
    } else if (height_ > 0) {
        // A positive height is the whole cell: find the character height
        // whose line height fits it.
        int pixels = height_;
        font.setPixelSize(pixels);
        while (pixels > 1 && QFontMetrics(font).height() > height_) {
            --pixels;
            font.setPixelSize(pixels);
        }
    } else {
        font.setPixelSize(MulDiv(8, kPixelsPerInch, 72));
    }
    return font;
}

int TextWidth(const TFont& font, std::string_view cp1250)
{
    return QFontMetrics(font.ToQFont()).horizontalAdvance(ToQt(cp1250));
}

int TextHeight(const TFont& font, std::string_view)
{
    return QFontMetrics(font.ToQFont()).height();
}

TRect TextInkRect(const TFont& font, std::string_view cp1250)
{
    const QFontMetrics metrics(font.ToQFont());
    // Qt measures glyphs from the baseline; the line starts `ascent` above.
    const QRect ink = metrics.tightBoundingRect(ToQt(cp1250)).translated(0, metrics.ascent());
    return TRect{ink.left(), ink.top(), ink.right() + 1, ink.bottom() + 1};
}

} // namespace tk
