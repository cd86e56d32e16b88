#include "toolkit/edit.h"

#include "toolkit/frame_drawing.h"
#include "toolkit/virtual_keys.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>

#include <typeinfo>

namespace tk {

namespace {

// The flat border: one mid-grey line.
constexpr int kFlatLineWidth = 1;
constexpr TColor kFlatLineColour = clGray;

} // namespace

TEdit::TEdit(TControl* parent)
{
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange) {
            const TNotifyEvent handler = OnChange; // may replace itself
            handler();
        }
    });
    InitControl(parent);
    SetColor(clWindow);
    SetBoundsRaw(Left(), Top(), 121, 21);
}

tk::Kind TEdit::Kind() const
{
    return typeid(*this) == typeid(TEdit) ? tk::Kind::Edit : tk::Kind::Other;
}

bool TEdit::ReadOnly() const { return isReadOnly(); }
void TEdit::SetReadOnly(bool on) { setReadOnly(on); }

void TEdit::SetBorder(TEditBorder border)
{
    border_ = border;
    ApplyBorder();
}

void TEdit::SetMaxLength(int length)
{
    maxLength_ = length < 0 ? 0 : length;
    setMaxLength(maxLength_ == 0 ? 32767 : maxLength_);
}

void TEdit::SelectAll() { selectAll(); }

QString TEdit::CaptionText() const { return text(); }

void TEdit::SetCaptionText(const QString& text)
{
    if (text != this->text())
        setText(text);
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (OnKeyDown) {
        int key = VirtualKeyFromEvent(*event);
        if (key != 0) {
            const TKeyEvent handler = OnKeyDown; // may replace itself
            QPointer<QLineEdit> alive(this);
            handler(key, ShiftFromQtModifiers(event->modifiers()));
            if (!alive)
                return;
            if (key == 0) {
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::ApplyColor() { SetColourRoles({QPalette::Base, QPalette::Window}); }

void TEdit::ApplyBorder()
{
    // The flat line is painted by the edit itself, inside a frameless edit
    // whose text keeps one pixel off every side. A style sheet would draw
    // the same line, but it gives the edit a style of its own, which costs
    // more to set up and to paint than the rest of the edit.
    const int inset = border_ == TEditBorder::Flat ? kFlatLineWidth : 0;
    setFrame(border_ == TEditBorder::Sunken);
    setTextMargins(inset, inset, inset, inset);
    update();
}

void TEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (border_ != TEditBorder::Flat)
        return;
    QPainter painter(this);
    FillFrame(painter, rect(), kFlatLineWidth, ToQColor(kFlatLineColour));
}

} // namespace tk
