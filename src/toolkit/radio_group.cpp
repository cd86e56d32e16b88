/*
 * Keeps a row of plain Qt radio buttons in step with one selected index. A choice by the program
 * enters at SetItemIndex; a user's click reaches it through ButtonToggled, so both store the
 * index, set the buttons and fire one click. While the group itself checks buttons, syncing_ is
 * true and their toggled signals are ignored. Adding an item, changing the columns and resizing
 * each lay the buttons out again.
 */
#include "toolkit/radio_group.h"

#include "toolkit/qt_text.h"

#include <QFontMetrics>
#include <QRadioButton>

#include <typeinfo>

namespace tk {

using detail::FromQt;
using detail::ToQt;

TRadioGroup::TRadioGroup(TControl* parent)
{
    SetParentColor(true);
    InitControl(parent);
    setAutoFillBackground(true);
    SetBoundsRaw(Left(), Top(), 185, 105);
}

tk::Kind TRadioGroup::Kind() const
{
    return typeid(*this) == typeid(TRadioGroup) ? tk::Kind::RadioGroup : tk::Kind::Other;
}

std::vector<std::string> TRadioGroup::Items() const
{
    std::vector<std::string> items;
    for (const QRadioButton* button : buttons_)
        items.push_back(FromQt(button->text()));
    return items;
}

void TRadioGroup::SetItems(const std::vector<std::string>& items)
{
    for (QRadioButton* button : buttons_)
        delete button;
    buttons_.clear();
    // Set directly rather than through SetItemIndex, so replacing the items drops the selection
    // without firing a click.
    itemIndex_ = -1;
    for (const std::string& item : items)
        AddItem(item);
}

void TRadioGroup::AddItem(std::string_view cp1250)
{
    auto* button = new QRadioButton(ToQt(cp1250), this);
    // Qt's own grouping would refuse to uncheck the last checked button, which index -1 needs.
    button->setAutoExclusive(false);
    // The captured position stays right because items are only appended or all removed together.
    const int index = static_cast<int>(buttons_.size());
    QObject::connect(button, &QRadioButton::toggled, this,
                     [this, index](bool on) { ButtonToggled(index, on); });
    buttons_.push_back(button);
    button->show();
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index < -1 || index >= ItemCount())
        index = -1;
    if (index == itemIndex_)
        return;
    // Stored before the buttons change and before the click, so a handler that reads ItemIndex()
    // gets the new value.
    itemIndex_ = index;
    syncing_ = true;
    for (int i = 0; i < ItemCount(); ++i)
        buttons_[i]->setChecked(i == index);
    syncing_ = false;
    TControl::Click();
}

void TRadioGroup::ButtonToggled(int index, bool on)
{
    if (syncing_)
        return;
    if (on)
        SetItemIndex(index);
    else if (index == itemIndex_) {
        // A user cannot unselect a radio button by clicking it again.
        syncing_ = true;
        buttons_[index]->setChecked(true);
        syncing_ = false;
    }
}

void TRadioGroup::SetColumns(int columns)
{
    columns_ = columns < 1 ? 1 : columns;
    ArrangeButtons();
}

QString TRadioGroup::CaptionText() const { return title(); }
void TRadioGroup::SetCaptionText(const QString& text) { setTitle(text); }

void TRadioGroup::ApplyColor()
{
    TControl::ApplyColor();
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::ArrangeButtons()
{
    const int count = ItemCount();
    // With no items the row count would be 0 and the height division below would divide by it.
    if (count == 0)
        return;
    const int top = QFontMetrics(font()).height();
    // Rounded up, and filled column by column: 5 items in 2 columns give 3 rows, so items 0 to 2
    // stand in the first column and 3 and 4 in the second.
    const int rows = (count + columns_ - 1) / columns_;
    const int columnWidth = (width() - 16) / columns_;
    const int rowHeight = std::max(1, (height() - top - 4) / rows);
    for (int i = 0; i < count; ++i) {
        const int column = i / rows;
        const int row = i % rows;
        buttons_[i]->setGeometry(8 + column * columnWidth, top + row * rowHeight, columnWidth,
                                 std::min(rowHeight, buttons_[i]->sizeHint().height()));
    }
}

} // namespace tk
