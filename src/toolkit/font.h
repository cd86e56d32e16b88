// Fonts as the module describes them: a face name, a size in points or a
// height in pixels, style flags and a colour.
#pragma once

#include "toolkit/types.h"

#include <functional>
#include <string>
#include <string_view>

class QFont;

namespace tk {

// Pixels per inch the point sizes are converted with: the classic desktop
// default, fixed so that layouts do not depend on the machine's screen.
inline constexpr int kPixelsPerInch = 96;

// A control's or a canvas's font. Changing any property tells the owner
// (through the change hook), which repaints and passes the font on to the
// children that follow their parent's font.
//
// Height is the classic pixel height: a negative value is the character
// height without internal leading (-11 is 8 points at 96 dpi), a positive
// value the whole cell height. Size and Height are two views of one value.
class TFont {
public:
    TFont();
    TFont(const TFont& other);
    // Copies the font's look but keeps this font's change hook, then runs it.
    TFont& operator=(const TFont& other);

    const std::string& Name() const { return name_; }
    void SetName(std::string_view name);

    // Size in points: -Height * 72 / 96, rounded (positive heights convert
    // the same way with the sign dropped).
    int Size() const;
    // Sets Height to -(points * 96 / 72), rounded half away from zero.
    void SetSize(int points);

    int Height() const { return height_; }
    void SetHeight(int pixels);

    bool Bold() const { return bold_; }
    void SetBold(bool on);
    bool Italic() const { return italic_; }
    void SetItalic(bool on);
    bool Underline() const { return underline_; }
    void SetUnderline(bool on);
    bool StrikeOut() const { return strikeOut_; }
    void SetStrikeOut(bool on);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Same look (name, height, style, colour); the hook is not compared.
    bool SameLook(const TFont& other) const;

    // The Qt font of this look, with its pixel size fixed.
    QFont ToQFont() const;

    // Set by the owner; called after every change of the look.
    void SetChangeHook(std::function<void()> hook) { hook_ = std::move(hook); }
    // Copies the look without running the change hook.
    void AssignSilently(const TFont& other);

private:
    void Changed();

    std::string name_;
    int height_;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    bool strikeOut_ = false;
    TColor color_ = clWindowText;
    std::function<void()> hook_;
};

// Width in pixels of a CP1250 text drawn in the font (one line, no
// accelerator handling).
int TextWidth(const TFont& font, std::string_view cp1250);
// Height in pixels of a line of text in the font (ascent plus descent).
int TextHeight(const TFont& font, std::string_view cp1250 = "Wg");
// The pixels the glyphs of a CP1250 text cover, relative to the top-left
// corner of the line TextWidth and TextHeight measure. An accent over a
// capital may reach above that line (a negative Top).
TRect TextInkRect(const TFont& font, std::string_view cp1250);

} // namespace tk
