// Plain value types shared by every control of the toolkit: colours, the
// enumerations the control properties take, rectangles, modal results, shift
// states and cursors.
#pragma once

#include <cstdint>

class QColor;

namespace tk {

// A colour as 0x00BBGGRR: red in the low byte, blue in the third. Values with
// the high bit set name a system colour (index in the low byte).
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clGreen = 0x00008000;
inline constexpr TColor clLime = 0x0000FF00;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clNavy = 0x00800000;
inline constexpr TColor clMaroon = 0x00000080;
inline constexpr TColor clGray = 0x00808080;
inline constexpr TColor clSilver = 0x00C0C0C0;

inline constexpr TColor kSystemColorFlag = 0x80000000;
inline constexpr TColor clWindowText = kSystemColorFlag | 8;
inline constexpr TColor clWindow = kSystemColorFlag | 5;
inline constexpr TColor clHighlight = kSystemColorFlag | 13;
inline constexpr TColor clHighlightText = kSystemColorFlag | 14;
inline constexpr TColor clBtnFace = kSystemColorFlag | 15;
inline constexpr TColor clBtnShadow = kSystemColorFlag | 16;
inline constexpr TColor clGrayText = kSystemColorFlag | 17;
inline constexpr TColor clBtnText = kSystemColorFlag | 18;
inline constexpr TColor clBtnHighlight = kSystemColorFlag | 20;
inline constexpr TColor cl3DDkShadow = kSystemColorFlag | 21;
inline constexpr TColor cl3DLight = kSystemColorFlag | 22;
inline constexpr TColor clInfoText = kSystemColorFlag | 23;
inline constexpr TColor clInfoBk = kSystemColorFlag | 24;

// Builds a colour value from its three components.
constexpr TColor RGB(int r, int g, int b)
{
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// The Qt colour of a colour value; system colours resolve to the classic
// desktop's fixed values (button face 240,240,240; tooltip background
// 255,255,225; window text black). An unknown system colour becomes black.
QColor ToQColor(TColor color);
// The colour value of an opaque Qt colour (alpha is dropped).
TColor FromQColor(const QColor& color);

// Exact kind of a control. A class derived from one of the kinds reports
// Other unless it overrides Kind() itself.
enum class Kind {
    Other,
    Form,
    Panel,
    Label,
    Shape,
    Image,
    SpeedButton,
    Button,
    Edit,
    UpDown,
    ComboBox,
    CheckBox,
    RadioButton,
    RadioGroup,
    GroupBox,
};

// Readable name of a kind ("TEdit", ...), for messages and test output.
const char* KindName(Kind kind);

// A rectangle by its edges; Right and Bottom lie just outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

// How a control follows its parent's client area.
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum class TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
enum class TPosition { poDesigned, poDefault, poScreenCenter };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TTextLayout { tlTop, tlCenter, tlBottom };
enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psClear };
enum class TBrushStyle { bsSolid, bsClear };
enum class TShapeType { stRectangle, stSquare, stRoundRect, stEllipse, stCircle };
enum class TComboBoxStyle { csDropDown, csDropDownList };
enum class TEditBorder { Sunken, Flat, None };
enum class TMouseButton { mbLeft, mbRight, mbMiddle };
// Which half of a spinner was clicked: btNext raises the position.
enum class TUDBtnType { btNext, btPrev };
// What closing a form does; caNone refuses the close.
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

// Modal results: the value a form's ShowModal returns and a button sets.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;

// Keyboard and mouse state that accompanies key and mouse events (bit set).
using TShiftState = unsigned;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;
inline constexpr TShiftState ssLeft = 8;
inline constexpr TShiftState ssRight = 16;
inline constexpr TShiftState ssMiddle = 32;

// Mouse cursors by the classic numbers; crNone shows no cursor at all.
using TCursor = int;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeAll = -22;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crHandPoint = -21;

} // namespace tk
