/*
 * Joins two kinds of box in one class: an editable one, drawn by Qt's style, and a drop-down list,
 * painted here. Methods that change items, selection or text hold a ProgramChange guard, so the
 * signals they raise do not reach OnChange. Those that change the items of an editable box also
 * put its text back, since Qt overwrites it on the way. A new font is held back while a drop-down
 * list has not been built, and delivered before a size hint, the popup or an editor needs it.
 */
#include "toolkit/combo_box.h"

#include "toolkit/control_marks.h"
#include "toolkit/frame_drawing.h"
#include "toolkit/qt_text.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>

#include <typeinfo>

namespace tk {

using detail::FromQt;
using detail::ToQt;

namespace {

// The drop button: as wide as the classic desktop's scroll bars.
constexpr int kDropButtonWidth = 17;
// The arrow on it: seven pixels at the base, four high.
constexpr int kDropArrowWidth = 7;
constexpr int kDropArrowHeight = 4;
// The selected item's text starts this far inside the area it is marked in.
constexpr int kTextIndent = 1;

// Runs a change made by the program without reporting it as the user's.
class ProgramChange {
public:
    // The old value is restored rather than false, so a guard nested in another leaves the outer
    // one in force.
    explicit ProgramChange(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~ProgramChange() { flag_ = old_; }

private:
    bool& flag_;
    bool old_;
};

} // namespace

TComboBox::TComboBox(TControl* parent, TComboBoxStyle style) : style_(style)
{
    setInsertPolicy(QComboBox::NoInsert);
    auto changed = [this] {
        if (!programChange_ && OnChange) {
            const TNotifyEvent handler = OnChange; // may replace itself
            handler();
        }
    };
    QObject::connect(this, QOverload<int>::of(&QComboBox::activated), this, changed);
    // Qt raises this for the program's setEditText as well as for typing, which is why changed
    // looks at programChange_.
    QObject::connect(this, &QComboBox::editTextChanged, this, [this, changed] {
        if (style_ == TComboBoxStyle::csDropDown)
            changed();
    });
    InitControl(parent);
    // The editor is made once the box has its font and colours: it takes
    // them over instead of laying its text out a second time.
    if (style == TComboBoxStyle::csDropDown)
        SetEditable(true);
    // SetColor also stops the box following its parent's colour, so the field keeps clWindow on
    // any parent.
    SetColor(clWindow);
    SetBoundsRaw(Left(), Top(), 145, 21);
}

tk::Kind TComboBox::Kind() const
{
    // typeid compares the exact type: a class derived from this one reports Other.
    return typeid(*this) == typeid(TComboBox) ? tk::Kind::ComboBox : tk::Kind::Other;
}

void TComboBox::SetStyle(TComboBoxStyle style)
{
    if (style == style_)
        return;
    ProgramChange guard(programChange_);
    const int index = currentIndex();
    const QString text = currentText();
    style_ = style;
    SetEditable(style == TComboBoxStyle::csDropDown);
    if (style == TComboBoxStyle::csDropDown) {
        setInsertPolicy(QComboBox::NoInsert);
        setEditText(text);
    } else {
        setCurrentIndex(index);
    }
    // Turning the box editable made a new editor, which gets the box's palette here.
    ApplyColor();
}

std::vector<std::string> TComboBox::Items() const
{
    std::vector<std::string> items;
    for (int i = 0; i < count(); ++i)
        items.push_back(FromQt(itemText(i)));
    return items;
}

void TComboBox::SetItems(const std::vector<std::string>& items)
{
    ProgramChange guard(programChange_);
    // Taken first, because clear() empties the editor along with the list.
    const QString text = currentText();
    clear();
    for (const std::string& item : items)
        addItem(ToQt(item));
    // Qt selects the first item added to an empty box; the new list starts with none selected. The
    // text is put back after this, as a change of index writes to the editor too.
    setCurrentIndex(-1);
    if (style_ == TComboBoxStyle::csDropDown)
        setEditText(text);
}

void TComboBox::AddItem(std::string_view cp1250)
{
    ProgramChange guard(programChange_);
    // Adding the first item must not select it.
    const int index = currentIndex();
    const QString text = currentText();
    addItem(ToQt(cp1250));
    // In an empty box addItem moves the index from -1 to 0, and this moves it back; with index 1
    // of two items it stays 1.
    setCurrentIndex(index);
    if (style_ == TComboBoxStyle::csDropDown)
        setEditText(text);
}

void TComboBox::ClearItems()
{
    ProgramChange guard(programChange_);
    const QString text = currentText();
    clear();
    if (style_ == TComboBoxStyle::csDropDown)
        setEditText(text);
}

int TComboBox::ItemCount() const { return count(); }

std::string TComboBox::Item(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return FromQt(itemText(index));
}

int TComboBox::ItemIndex() const
{
    // An editable combo whose text no longer matches the selection has no
    // selected item.
    const int index = currentIndex();
    if (index >= 0 && style_ == TComboBoxStyle::csDropDown && currentText() != itemText(index))
        return -1;
    return index;
}

void TComboBox::SetItemIndex(int index)
{
    ProgramChange guard(programChange_);
    // Index 5 in a list of three becomes -1, which also empties an editable box's text.
    if (index < 0 || index >= count())
        index = -1;
    setCurrentIndex(index);
    if (style_ == TComboBoxStyle::csDropDown)
        setEditText(index >= 0 ? itemText(index) : QString());
}

QString TComboBox::CaptionText() const
{
    if (style_ == TComboBoxStyle::csDropDownList)
        return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
    return currentText();
}

void TComboBox::SetCaptionText(const QString& text)
{
    ProgramChange guard(programChange_);
    if (style_ == TComboBoxStyle::csDropDownList) {
        setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    // Without a match the index stays as it was and only the text changes; ItemIndex then compares
    // the two and answers -1. Among equal items the first is taken.
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        setCurrentIndex(index);
    setEditText(text);
}

void TComboBox::SetFlat(bool flat)
{
    // flat_ steers the painting of the drop-down list here, setFrame the style's drawing of the
    // editable box.
    flat_ = flat;
    setFrame(!flat);
}

bool TComboBox::ListMade() const
{
    // Searches the children because view() would build the list merely to answer; ListShown
    // therefore asks here before it calls view().
    return findChild<QAbstractItemView*>() != nullptr;
}

bool TComboBox::ListShown() const
{
    return ListMade() && view()->isVisible();
}

void TComboBox::paintEvent(QPaintEvent* event)
{
    if (isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QRect field = rect();
    if (!flat_) {
        FillSunkenEdge(painter, field);
        field.adjust(2, 2, -2, -2);
    }
    painter.fillRect(field, isEnabled() ? palette().color(QPalette::Base) : ToQColor(clBtnFace));
    const bool dropped = ListShown();
    // right() is the last pixel inside, hence the + 1: a field from 2 to 99 puts the button on 83
    // to 99. The item area below then runs from 3 to 81, a pixel free on either side.
    QRect button(field.right() - kDropButtonWidth + 1, field.top(), kDropButtonWidth, field.height());
    button &= field;
    PaintDropButton(painter, button, dropped);
    const QRect item(field.left() + 1, field.top() + 1, button.left() - field.left() - 2, field.height() - 2);
    PaintSelectedItem(painter, item, hasFocus() && !dropped);
}

void TComboBox::PaintDropButton(QPainter& painter, const QRect& button, bool pressed) const
{
    painter.fillRect(button, ToQColor(clBtnFace));
    if (pressed)
        FillPressedEdge(painter, button);
    else
        FillRaisedEdge(painter, button);
    QRect arrow(0, 0, kDropArrowWidth, kDropArrowHeight);
    arrow.moveCenter(button.center() + (pressed ? QPoint(1, 1) : QPoint()));
    FillArrow(painter, arrow, false, ToQColor(isEnabled() ? clBtnText : clGrayText));
}

void TComboBox::PaintSelectedItem(QPainter& painter, const QRect& area, bool selected) const
{
    // In a box too narrow for more than the button, the area's width comes out as -2.
    if (!area.isValid())
        return;
    if (selected)
        painter.fillRect(area, ToQColor(clHighlight));
    painter.setPen(selected ? ToQColor(clHighlightText) : palette().color(QPalette::Text));
    painter.drawText(area.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     CaptionText());
}

void TComboBox::DeliverFontChange() const
{
    if (!fontChangePending_)
        return;
    // Cleared before the call, so a size hint asked for during the change does not deliver it a
    // second time.
    fontChangePending_ = false;
    // Sent straight to QComboBox, since the override below would put it off again while no list
    // exists.
    QEvent change(QEvent::FontChange);
    // The box's own answer to the change: the list, the size hint, the editor.
    const_cast<TComboBox*>(this)->QComboBox::changeEvent(&change);
}

void TComboBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        if (!isEditable() && !ListMade()) {
            fontChangePending_ = true;
            // QWidget's part of the change is done at once; only QComboBox's answer waits.
            QWidget::changeEvent(event);
            return;
        }
        // Passing the change on now also settles an earlier one still held back.
        fontChangePending_ = false;
    }
    QComboBox::changeEvent(event);
}

QSize TComboBox::sizeHint() const
{
    DeliverFontChange();
    return QComboBox::sizeHint();
}

QSize TComboBox::minimumSizeHint() const
{
    DeliverFontChange();
    return QComboBox::minimumSizeHint();
}

void TComboBox::showPopup()
{
    DeliverFontChange();
    QComboBox::showPopup();
}

void TComboBox::SetEditable(bool on)
{
    // An editor is laid out in the box's font: the box hears of it first.
    if (on)
        DeliverFontChange();
    setEditable(on);
}

void TComboBox::ApplyColor()
{
    SetColourRoles({QPalette::Base, QPalette::Button, QPalette::Window});
    // Done even when SetColourRoles finds the colour already set, because the editor may be newer
    // than the palette.
    if (QLineEdit* edit = lineEdit())
        edit->setPalette(palette());
}

} // namespace tk
