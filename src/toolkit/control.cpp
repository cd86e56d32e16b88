// TControl: identity, tree, geometry, visibility, texts and look of every control.
#include "toolkit/control.h"

#include "toolkit/qt_text.h"
#include "toolkit/run_handler.h"

#include <QBrush>
#include <QHash>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace tk {

using detail::FromQt;
using detail::Run;
using detail::ToQt;

namespace {

// Child order stamps: a control placed on a parent (or brought to the
// front) takes the next high stamp, one sent to the back the next low one.
long long g_frontStamp = 0;
long long g_backStamp = 0;

// Qt draws later siblings over earlier ones: raise them in child order so
// graphic controls stay under windowed ones, each group in its order (and
// all of them over the parent's other widgets). Controls already lying in
// that order at the bottom stay put: a new windowed control, say, is in
// place as Qt adds it.
void RestackChildrenOf(const TControl& parent)
{
    const std::vector<TControl*> wanted = parent.Children();
    std::size_t settled = 0;
    bool inOrder = true;
    bool controlSeen = false;
    for (QObject* object : parent.Widget()->children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || widget->isWindow())
            continue;
        if (!TControl::FromWidget(widget)) {
            // Another widget over a control: all controls go up again.
            if (controlSeen) {
                settled = 0;
                break;
            }
            continue;
        }
        controlSeen = true;
        if (inOrder && settled < wanted.size() && wanted[settled]->Widget() == widget)
            ++settled;
        else
            inOrder = false;
    }
    for (std::size_t i = settled; i < wanted.size(); ++i)
        wanted[i]->Widget()->raise();
}

// Every live control by its widget. The control of a widget is looked up
// whenever the tree is walked through Qt's child lists, and a cross cast
// from QWidget costs several times a lookup. Never destroyed: a control
// may outlive the program's static objects.
QHash<const QWidget*, TControl*>& ControlsByWidget()
{
    static auto* controls = new QHash<const QWidget*, TControl*>();
    return *controls;
}

} // namespace

TControl::TControl(QWidget* self) : widget_(self)
{
    ControlsByWidget().insert(self, this);
    font_.SetChangeHook([this] { FontChanged(); });
}

TControl::~TControl()
{
    ControlsByWidget().remove(widget_);
}

void TControl::InitControl(TControl* parent)
{
    // Start with what the parent passes on: placing the control applies it
    // anyway, and every font a widget is given lays out its text again
    // (the first use of a face also loads it). The palette waits until the
    // control is placed: one whose colours are its parent's sets none.
    if (parent && parentFont_)
        font_.AssignSilently(parent->font_);
    if (parent && parentColor_)
        color_ = parent->color_;
    widget_->setFont(font_.ToQFont());
    order_ = ++g_frontStamp;
    if (parent) {
        SetParent(parent);
    } else {
        ApplyTextColour();
        ApplyColor();
    }
}

// --- Identity --------------------------------------------------------------

std::string TControl::Name() const
{
    return FromQt(widget_->objectName());
}

void TControl::SetName(std::string_view cp1250)
{
    widget_->setObjectName(ToQt(cp1250));
}

TControl* TControl::FromWidget(const QWidget* widget)
{
    return ControlsByWidget().value(widget, nullptr);
}

// --- Tree ------------------------------------------------------------------

TControl* TControl::Parent() const
{
    return widget_->isWindow() ? nullptr : FromWidget(widget_->parentWidget());
}

void TControl::SetParent(TControl* parent)
{
    SetParentWidget(parent ? parent->Widget() : nullptr);
}

void TControl::SetParentWidget(QWidget* parent)
{
    if (parent == widget_->parentWidget() && parent)
        return;
    // Left and Top are client coordinates: they stay as they were.
    const int left = Left();
    const int top = Top();
    widget_->setParent(parent);
    if (!widget_->isWindow())
        SetBoundsRaw(left, top, Width(), Height());
    // setParent reported ParentChange (order, font, colour, alignment) and
    // hid the widget; a placed control shows again by its own flag.
    if (!widget_->isWindow())
        widget_->setVisible(visible_);
}

std::vector<TControl*> TControl::Children() const
{
    std::vector<TControl*> children;
    for (QObject* object : widget_->children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || widget->isWindow())
            continue;
        if (TControl* control = FromWidget(widget))
            children.push_back(control);
    }
    std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
        if (a->IsWindowed() != b->IsWindowed())
            return !a->IsWindowed();
        return a->order_ < b->order_;
    });
    return children;
}

int TControl::ControlCount() const
{
    return static_cast<int>(Children().size());
}

void TControl::ParentChanged()
{
    order_ = ++g_frontStamp;
    TControl* parent = Parent();
    if (parent && parentFont_) {
        font_.AssignSilently(parent->font_);
        ApplyFont();
        PassFontToChildren();
        AdjustSize();
    } else {
        // Its own font colour, which the new parent's palette may not show.
        ApplyTextColour();
    }
    if (parent && parentColor_) {
        color_ = parent->color_;
        ApplyColor();
        PassColorToChildren();
    } else {
        ApplyColor();
    }
    AfterParentChange();
    if (parent) {
        RestackChildrenOf(*parent);
        if (align_ != TAlign::alNone)
            parent->AlignChildren();
    }
}

// --- Geometry ----------------------------------------------------------------

int TControl::ParentOriginX() const
{
    const TControl* parent = Parent();
    return parent ? parent->ClientOriginX() : 0;
}

int TControl::ParentOriginY() const
{
    const TControl* parent = Parent();
    return parent ? parent->ClientOriginY() : 0;
}

int TControl::Left() const { return widget_->x() - ParentOriginX(); }
int TControl::Top() const { return widget_->y() - ParentOriginY(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }

void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void TControl::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void TControl::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void TControl::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

void TControl::SetBounds(int left, int top, int width, int height)
{
    SetBoundsRaw(left, top, width, height);
    // An aligned control goes back where its alignment puts it.
    if (align_ != TAlign::alNone)
        if (TControl* parent = Parent())
            parent->AlignChildren();
}

void TControl::SetBoundsRaw(int left, int top, int width, int height)
{
    widget_->setGeometry(left + ParentOriginX(), top + ParentOriginY(), std::max(0, width),
                         std::max(0, height));
    SizeMaybeChanged();
}

void TControl::SizeMaybeChanged()
{
    const int width = widget_->width();
    const int height = widget_->height();
    if (width == lastWidth_ && height == lastHeight_)
        return;
    lastWidth_ = width;
    lastHeight_ = height;
    AlignChildren();
    Run(OnResize);
}

TRect TControl::BoundsRect() const
{
    return TRect{Left(), Top(), Left() + Width(), Top() + Height()};
}

int TControl::ClientWidth() const { return Width(); }
int TControl::ClientHeight() const { return Height(); }
void TControl::SetClientWidth(int width) { SetWidth(width); }
void TControl::SetClientHeight(int height) { SetHeight(height); }

TRect TControl::AlignRect() const
{
    return TRect{0, 0, ClientWidth(), ClientHeight()};
}

void TControl::SetAlign(TAlign align)
{
    align_ = align;
    if (TControl* parent = Parent())
        parent->AlignChildren();
}

void TControl::AlignChildren()
{
    if (aligning_)
        return;
    aligning_ = true;
    TRect area = AlignRect();
    const std::vector<TControl*> children = Children();
    auto place = [&](TAlign which) {
        for (TControl* child : children) {
            if (child->align_ != which || !child->visible_)
                continue;
            switch (which) {
            case TAlign::alTop:
                child->SetBoundsRaw(area.Left, area.Top, area.Width(), child->Height());
                area.Top += child->Height();
                break;
            case TAlign::alBottom:
                child->SetBoundsRaw(area.Left, area.Bottom - child->Height(), area.Width(), child->Height());
                area.Bottom -= child->Height();
                break;
            case TAlign::alLeft:
                child->SetBoundsRaw(area.Left, area.Top, child->Width(), area.Height());
                area.Left += child->Width();
                break;
            case TAlign::alRight:
                child->SetBoundsRaw(area.Right - child->Width(), area.Top, child->Width(), area.Height());
                area.Right -= child->Width();
                break;
            case TAlign::alClient:
                child->SetBoundsRaw(area.Left, area.Top, area.Width(), area.Height());
                break;
            case TAlign::alNone:
                break;
            }
        }
    };
    place(TAlign::alTop);
    place(TAlign::alBottom);
    place(TAlign::alLeft);
    place(TAlign::alRight);
    place(TAlign::alClient);
    aligning_ = false;
}

// --- Visibility, state ---------------------------------------------------------

bool TControl::Visible() const { return visible_; }

void TControl::SetVisible(bool visible)
{
    visible_ = visible;
    // A control without a parent is not a window of its own: it shows once
    // it is placed.
    if (!widget_->isWindow())
        widget_->setVisible(visible);
    if (align_ != TAlign::alNone)
        if (TControl* parent = Parent())
            parent->AlignChildren();
}

bool TControl::Showing() const { return widget_->isVisible(); }

bool TControl::Enabled() const { return !widget_->testAttribute(Qt::WA_ForceDisabled); }

void TControl::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

void TControl::BringToFront()
{
    order_ = ++g_frontStamp;
    if (TControl* parent = Parent())
        RestackChildrenOf(*parent);
    else
        widget_->raise();
}

void TControl::SendToBack()
{
    order_ = --g_backStamp;
    if (TControl* parent = Parent())
        RestackChildrenOf(*parent);
    else
        widget_->lower();
}

void TControl::Repaint() { widget_->repaint(); }
void TControl::Invalidate() { widget_->update(); }

void TControl::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    if (cursor == crDefault)
        widget_->unsetCursor();
    else
        widget_->setCursor(detail::ToQCursor(cursor));
}

void TControl::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }
bool TControl::Focused() const { return widget_->hasFocus(); }

bool TControl::TabStop() const { return (widget_->focusPolicy() & Qt::TabFocus) != 0; }

void TControl::SetTabStop(bool on)
{
    // Only controls that take the focus at all have a tab stop to switch.
    if (widget_->focusPolicy() == Qt::NoFocus)
        return;
    widget_->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void TControl::SetTabOrder(const std::vector<TControl*>& controls)
{
    for (std::size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1]->Widget(), controls[i]->Widget());
}

// --- Texts -------------------------------------------------------------------

std::string TControl::Caption() const { return FromQt(CaptionText()); }

void TControl::SetCaption(std::string_view cp1250)
{
    SetCaptionText(ToQt(cp1250));
    AdjustSize();
    widget_->update();
}

QString TControl::CaptionText() const { return caption_; }

void TControl::SetCaptionText(const QString& text)
{
    caption_ = text;
}

std::string TControl::Hint() const { return FromQt(widget_->toolTip()); }
void TControl::SetHint(std::string_view cp1250) { widget_->setToolTip(ToQt(cp1250)); }

bool TControl::ShowHint() const
{
    if (showHint_ >= 0)
        return showHint_ != 0;
    const TControl* parent = Parent();
    return parent ? parent->ShowHint() : false;
}

void TControl::SetShowHint(bool show) { showHint_ = show ? 1 : 0; }

// --- Look --------------------------------------------------------------------

void TControl::SetColor(TColor color)
{
    color_ = color;
    parentColor_ = false;
    ApplyColor();
    PassColorToChildren();
    widget_->update();
}

void TControl::SetParentColor(bool on)
{
    parentColor_ = on;
    if (!on) {
        // It keeps the colour it shows, now on its own palette.
        ApplyColor();
        return;
    }
    if (TControl* parent = Parent()) {
        color_ = parent->color_;
        ApplyColor();
        PassColorToChildren();
        widget_->update();
    }
}

void TControl::PassColorToChildren()
{
    for (TControl* child : Children()) {
        if (!child->parentColor_)
            continue;
        child->color_ = color_;
        child->ApplyColor();
        child->widget_->update();
        child->PassColorToChildren();
    }
}

void TControl::ApplyColor() { SetColourRoles({QPalette::Window, QPalette::Button}); }

void TControl::SetParentFont(bool on)
{
    parentFont_ = on;
    if (!on) {
        ApplyTextColour();
        return;
    }
    if (TControl* parent = Parent()) {
        font_.AssignSilently(parent->font_);
        ApplyFont();
        AdjustSize();
        PassFontToChildren();
        widget_->update();
    }
}

void TControl::FontChanged()
{
    parentFont_ = false;
    ApplyFont();
    AdjustSize();
    PassFontToChildren();
    widget_->update();
}

void TControl::PassFontToChildren()
{
    for (TControl* child : Children()) {
        if (!child->parentFont_)
            continue;
        child->font_.AssignSilently(font_);
        child->ApplyFont();
        child->AdjustSize();
        child->widget_->update();
        child->PassFontToChildren();
    }
}

void TControl::ApplyFont()
{
    widget_->setFont(font_.ToQFont());
    ApplyTextColour();
}

// --- Palette -------------------------------------------------------------------
//
// A Qt widget shows its parent's palette in every role it does not set
// itself, and Qt passes the parent's later changes on. Setting a palette
// costs a copy and a resolve of it and of every child's, several times per
// control as a form is built, so a placed control that follows its parent's
// colour (ParentColor) or font (ParentFont) sets no palette for it while the
// parent's palette shows the same: the parent's changes reach it through
// Qt's inheritance as they do through the toolkit's. A control that stops
// following gets the colours set on itself.

void TControl::ApplyTextColour()
{
    // The font colour is the enabled look only: a disabled control keeps
    // the grey text (and arrows) that tells the user it takes no input.
    SetPalettePart(PalettePart::Text, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, font_.Color(),
                   clGrayText);
}

void TControl::SetColourRoles(std::initializer_list<QPalette::ColorRole> roles)
{
    SetPalettePart(PalettePart::Colour, roles, color_, color_);
}

void TControl::SetPalettePart(PalettePart part, std::initializer_list<QPalette::ColorRole> roles, TColor enabled,
                              TColor disabled)
{
    long long& own = part == PalettePart::Colour ? paletteColor_ : paletteText_;
    if (own == static_cast<long long>(enabled))
        return;
    const QColor active = ToQColor(enabled);
    const QColor grey = ToQColor(disabled);
    const QPalette& current = widget_->palette();
    const auto shown = [&] {
        for (const QPalette::ColorRole role : roles) {
            if (current.color(QPalette::Active, role) != active || current.color(QPalette::Inactive, role) != active ||
                current.color(QPalette::Disabled, role) != grey)
                return false;
        }
        return true;
    };
    const bool follows = part == PalettePart::Colour ? parentColor_ : parentFont_;
    if (own < 0 && follows && Parent() != nullptr && shown())
        return;
    // One brush per colour, shared by every role: a brush made per role
    // would be a heap allocation each.
    const QBrush activeBrush(active);
    const QBrush greyBrush(grey);
    QPalette palette = current;
    for (const QPalette::ColorRole role : roles) {
        palette.setBrush(QPalette::Active, role, activeBrush);
        palette.setBrush(QPalette::Inactive, role, activeBrush);
        palette.setBrush(QPalette::Disabled, role, greyBrush);
    }
    widget_->setPalette(palette);
    own = enabled;
}

int TControl::TextWidth(std::string_view cp1250) const { return tk::TextWidth(font_, cp1250); }
int TControl::TextHeight(std::string_view cp1250) const { return tk::TextHeight(font_, cp1250); }

} // namespace tk
