#include "toolkit/edit.h"

#include "toolkit/virtual_keys.h"

#include <QKeyEvent>
#include <QPalette>
#include <QPointer>

#include <typeinfo>

namespace tk {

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

void TEdit::ApplyColor()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, ToQColor(Color()));
    palette.setColor(QPalette::Window, ToQColor(Color()));
    setPalette(palette);
    // The flat border's style sheet paints the background itself.
    if (border_ == TEditBorder::Flat)
        ApplyBorder();
}

void TEdit::ApplyBorder()
{
    switch (border_) {
    case TEditBorder::Sunken:
        setStyleSheet(QString());
        setFrame(true);
        break;
    case TEditBorder::Flat:
        // A single dark line instead of the 3-D frame. A style sheet that
        // draws a border draws the background too, so it names the colour.
        setFrame(true);
        setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #808080; padding: 0px; background-color: %1; }")
                          .arg(ToQColor(Color()).name()));
        break;
    case TEditBorder::None:
        setStyleSheet(QString());
        setFrame(false);
        break;
    }
}

} // namespace tk
