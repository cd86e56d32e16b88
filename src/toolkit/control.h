// TControl: the one interface every control kind of the toolkit offers, so
// that code can walk and edit any tree of controls without knowing the kinds
// (the parameter list walk, the naming walk, the panels' show/hide loops).
//
// Every control is a Qt widget underneath (Widget()); the module code itself
// works only through this interface and the kinds' own classes.
#pragma once

#include "toolkit/font.h"
#include "toolkit/types.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <QPalette>
#include <QString>

class QWidget;
class QEvent;

namespace tk {

class TControl;

// Click-like events carry no arguments: a handler shared by several
// controls captures the control it is attached to.
using TNotifyEvent = std::function<void()>;
using TMouseEvent = std::function<void(TMouseButton button, TShiftState shift, int x, int y)>;
// Key event: `key` is a Windows virtual-key code; a handler may set it to 0
// to swallow the key before the control (or the focused control) sees it.
using TKeyEvent = std::function<void(int& key, TShiftState shift)>;

class TControl {
public:
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    // --- Identity -------------------------------------------------------
    // Exact kind of the object; derived classes report Kind::Other unless
    // they override this.
    virtual tk::Kind Kind() const = 0;
    // True for controls that have a window of their own (panels, edits,
    // buttons, ...); false for the graphic ones drawn on their parent
    // (labels, shapes, images, speed buttons).
    virtual bool IsWindowed() const { return true; }
    // Name in CP1250 (kept as the widget's object name in UTF-8).
    std::string Name() const;
    void SetName(std::string_view cp1250);
    // General-purpose mark, 0 at creation.
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // --- Tree -----------------------------------------------------------
    // The parent control, or null (top-level, or placed on a foreign widget).
    TControl* Parent() const;
    // Makes `parent` the parent (null detaches). The control goes to the end
    // of its group in the parent's child order and keeps its Visible flag.
    void SetParent(TControl* parent);
    // Places the control on a widget that is not a toolkit control (a host's
    // window); the edge of the module uses this, module code uses SetParent.
    void SetParentWidget(QWidget* parent);
    // Direct child controls in the toolkit's child order: the non-windowed
    // controls in the order they were added, then the windowed ones in the
    // order they were added. BringToFront/SendToBack move a control to the
    // end/start of its group, as they do in the drawing order.
    std::vector<TControl*> Children() const;
    // Number of direct children (same as Children().size()).
    int ControlCount() const;

    // --- Geometry (pixels, relative to the parent's client origin) -------
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    virtual void SetWidth(int width);
    virtual void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const;
    // Size of the area children are placed in.
    virtual int ClientWidth() const;
    virtual int ClientHeight() const;
    virtual void SetClientWidth(int width);
    virtual void SetClientHeight(int height);
    // alClient fills the parent's client area and follows its resizes;
    // alTop/alBottom/alLeft/alRight dock to that edge with the control's own
    // height or width.
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    // --- Visibility, state ----------------------------------------------
    // The control's own Visible flag (a child of a hidden parent may be
    // Visible and still not on screen). True at creation, except forms.
    virtual bool Visible() const;
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // True when the control and all its parents are shown.
    bool Showing() const;
    // The control's own Enabled flag.
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // Stacking: graphic controls always lie under the windowed ones of the
    // same parent; these move within that layer (and in the child order).
    void BringToFront();
    void SendToBack();
    // Redraws now (synchronously) / later.
    void Repaint();
    void Invalidate();
    // Mouse cursor over the control; crNone hides it there.
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    // Gives the control the keyboard focus (windowed controls only).
    void SetFocus();
    bool Focused() const;
    // Whether Tab stops at the control (windowed controls that take the
    // focus; true for those at creation). Off, a click still focuses it.
    bool TabStop() const;
    void SetTabStop(bool on);
    // Tab goes through `controls` in this order (Shift+Tab back); controls
    // that are hidden, disabled or no tab stop are passed over.
    static void SetTabOrder(const std::vector<TControl*>& controls);

    // --- Texts (CP1250) -------------------------------------------------
    // Caption and Text are one value, as in the classic toolkit: a label's
    // caption is its text, an edit's text its caption.
    std::string Caption() const;
    void SetCaption(std::string_view cp1250);
    std::string Text() const { return Caption(); }
    void SetText(std::string_view cp1250) { SetCaption(cp1250); }
    // Tooltip text; "\n" breaks lines. Shown only when ShowHint is on for
    // the control or, while it has not set its own, for a parent.
    std::string Hint() const;
    void SetHint(std::string_view cp1250);
    bool ShowHint() const;
    void SetShowHint(bool show);

    // --- Look -------------------------------------------------------------
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    // While on, the control takes its parent's colour (when placed and when
    // the parent's colour changes). Setting Color turns it off.
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool on);
    // The control's font; change it in place (Font().SetSize(9)). While
    // ParentFont is on the control follows its parent's font; any change to
    // Font() turns ParentFont off.
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font) { font_ = font; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool on);
    // Pixel width/height of a CP1250 text in the control's font.
    int TextWidth(std::string_view cp1250) const;
    int TextHeight(std::string_view cp1250 = "Wg") const;

    // --- Events -----------------------------------------------------------
    // Left-button click (for check boxes and radio buttons: a state change,
    // see there).
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseEvent OnMouseMove;
    // Keyboard focus arrives / leaves.
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnResize;

    // Runs the same path as a user's click (OnClick and the kind's own
    // response, e.g. a button's modal result).
    virtual void Click();
    // The focus paths: run OnEnter / OnExit exactly as a focus change does.
    void DoEnter();
    void DoExit();

    // --- Qt edge ----------------------------------------------------------
    QWidget* Widget() const { return widget_; }
    // The control a widget belongs to, or null.
    static TControl* FromWidget(const QWidget* widget);

protected:
    explicit TControl(QWidget* self);

    // Called by the widget side once it is fully constructed.
    void InitControl(TControl* parent);
    // Event hooks of the widget side: PreEvent runs before the Qt widget's
    // own handling and returns true when it took the event; PostEvent after.
    bool PreEvent(QEvent* event);
    void PostEvent(QEvent* event);
    // Whether mouse releases make OnClick (false for the kinds whose Qt
    // widget reports clicks itself).
    virtual bool ClicksFromMouse() const { return true; }
    // Whether mouse events stop here instead of going on to the parent.
    virtual bool StopsMouse() const { return true; }

    // Caption storage of the kind, in Qt text.
    virtual QString CaptionText() const;
    virtual void SetCaptionText(const QString& text);
    // The look changed: the kind applies it to its widget. ApplyColor
    // gives the kind's colour roles the control's colour (SetColourRoles);
    // ApplyFont sets the widget's font and the text roles.
    virtual void ApplyColor();
    virtual void ApplyFont();
    // Gives `roles` of the widget's palette the control's colour in every
    // colour group. The palette is left alone when the widget has that
    // colour set on itself already, or shows it from its parent's palette
    // while the control follows the parent's colour.
    void SetColourRoles(std::initializer_list<QPalette::ColorRole> roles);
    // Offset of the client origin inside the widget (a form's border).
    virtual int ClientOriginX() const { return 0; }
    virtual int ClientOriginY() const { return 0; }
    // Where aligned children go, in client coordinates.
    virtual TRect AlignRect() const;
    // Lays out the aligned children (after a resize of this control).
    void AlignChildren();
    // Size changed by a kind itself (auto-size) after its text or font.
    virtual void AdjustSize() {}
    // The control was placed on another parent (or taken off one).
    virtual void AfterParentChange() {}
    // Moves/resizes the widget without asking the parent to realign.
    void SetBoundsRaw(int left, int top, int width, int height);

private:
    friend class TForm;
    enum class PalettePart { Colour, Text };
    void ApplyTextColour();
    void SetPalettePart(PalettePart part, std::initializer_list<QPalette::ColorRole> roles, TColor enabled,
                        TColor disabled);
    void FontChanged();
    void FocusArrived();
    void FocusLeft();
    void ParentChanged();
    void RestackLayer();
    void PassFontToChildren();
    void PassColorToChildren();
    void SizeMaybeChanged();
    int ParentOriginX() const;
    int ParentOriginY() const;

    QWidget* const widget_;
    int tag_ = 0;
    long long order_ = 0;
    TAlign align_ = TAlign::alNone;
    bool visible_ = true;
    bool parentFont_ = true;
    bool parentColor_ = false;
    int showHint_ = -1; // -1: follow the parent
    bool aligning_ = false;
    int lastWidth_ = -1;
    int lastHeight_ = -1;
    TColor color_ = clBtnFace;
    TCursor cursor_ = crDefault;
    QString caption_; // caption of kinds whose widget holds none
    TFont font_;
    // The colours set on the widget's own palette: the font colour in the
    // text roles and the colour in the colour roles; -1 while the widget
    // shows its parent's palette there instead.
    long long paletteText_ = -1;
    long long paletteColor_ = -1;
};

} // namespace tk
