// TComboBox: a list with an editable text (csDropDown) or a drop-down list
// whose text is always the selected item (csDropDownList).
#pragma once

#include "toolkit/control_base.h"

#include <QComboBox>

#include <string>
#include <string_view>
#include <vector>

class QPainter;
class QRect;

namespace tk {

class TComboBox : public detail::ControlBase<QComboBox> {
public:
    // A combo box made as a drop-down list never builds the text editor an
    // editable one carries (same as SetStyle right after creation).
    explicit TComboBox(TControl* parent = nullptr, TComboBoxStyle style = TComboBoxStyle::csDropDown);

    tk::Kind Kind() const override;

    TComboBoxStyle Style() const { return style_; }
    // Switching to a drop-down list keeps the selected item; with none
    // selected the text becomes empty.
    void SetStyle(TComboBoxStyle style);

    // Items in CP1250.
    std::vector<std::string> Items() const;
    void SetItems(const std::vector<std::string>& items);
    void AddItem(std::string_view cp1250);
    void ClearItems();
    int ItemCount() const;
    std::string Item(int index) const;

    // Selected item, -1 for none. Out-of-range values select none.
    int ItemIndex() const;
    void SetItemIndex(int index);

    // The shown text: an editable combo's text (selecting an item writes
    // it), a drop-down list's selected item ("" with none). Setting the text
    // of a drop-down list selects the item of exactly that text, or none.
    // (Caption() and Text() are the same value.)

    bool Flat() const { return flat_; }
    void SetFlat(bool flat);

    // Selection or text changed by the user (not by the program).
    TNotifyEvent OnChange;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    bool StopsMouse() const override { return false; }
    QString CaptionText() const override;
    void SetCaptionText(const QString& text) override;
    void ApplyColor() override;
    void changeEvent(QEvent* event) override;
    // A drop-down list is painted in the classic look: the sunken field (none
    // when flat), the raised drop button with its arrow, and the selected
    // item, marked as selected while the box has the focus. An editable box
    // is left to the style, which also places its editor.
    void paintEvent(QPaintEvent* event) override;

private:
    bool ListMade() const;
    bool ListShown() const;
    void PaintDropButton(QPainter& painter, const QRect& button, bool pressed) const;
    // The selected item's text; marked as selected (while the box has the
    // focus and its list is closed) on the selection colour.
    void PaintSelectedItem(QPainter& painter, const QRect& area, bool selected) const;
    // QComboBox answers a new font by building its drop-down list (a view,
    // its model hooks, a delegate) to pass the font on. A drop-down list
    // not opened yet keeps the news until something asks for the list or
    // the box's size, and then hears of the font it has by then.
    void DeliverFontChange() const;
    void SetEditable(bool on);

    mutable bool fontChangePending_ = false;
    TComboBoxStyle style_ = TComboBoxStyle::csDropDown;
    bool flat_ = false;
    bool programChange_ = false;
};

} // namespace tk
