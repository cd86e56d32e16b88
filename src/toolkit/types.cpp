#include "toolkit/types.h"

#include <QColor>

namespace tk {

namespace {

// The classic desktop's system colours, as 0x00BBGGRR, by index.
TColor SystemColorValue(unsigned index)
{
    switch (index) {
    case 5: return RGB(255, 255, 255);   // window
    case 8: return RGB(0, 0, 0);         // window text
    case 13: return RGB(0, 120, 215);    // selection
    case 14: return RGB(255, 255, 255);  // selected text
    case 15: return RGB(240, 240, 240);  // button face
    case 16: return RGB(160, 160, 160);  // button shadow
    case 17: return RGB(109, 109, 109);  // grey (disabled) text
    case 18: return RGB(0, 0, 0);        // button text
    case 20: return RGB(255, 255, 255);  // button highlight
    case 21: return RGB(105, 105, 105);  // dark shadow of 3-D edges
    case 22: return RGB(227, 227, 227);  // light of 3-D edges
    case 23: return RGB(0, 0, 0);        // tooltip text
    case 24: return RGB(255, 255, 225);  // tooltip background
    default: return RGB(0, 0, 0);
    }
}

} // namespace

QColor ToQColor(TColor color)
{
    if (color & kSystemColorFlag)
        color = SystemColorValue(color & 0xFF);
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

TColor FromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return RGB(rgb.red(), rgb.green(), rgb.blue());
}

const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::Form: return "TForm";
    case Kind::Panel: return "TPanel";
    case Kind::Label: return "TLabel";
    case Kind::Shape: return "TShape";
    case Kind::Image: return "TImage";
    case Kind::SpeedButton: return "TSpeedButton";
    case Kind::Button: return "TButton";
    case Kind::Edit: return "TEdit";
    case Kind::UpDown: return "TUpDown";
    case Kind::ComboBox: return "TComboBox";
    case Kind::CheckBox: return "TCheckBox";
    case Kind::RadioButton: return "TRadioButton";
    case Kind::RadioGroup: return "TRadioGroup";
    case Kind::GroupBox: return "TGroupBox";
    case Kind::Other: break;
    }
    return "Other";
}

} // namespace tk
