// TRadioGroup: a group box holding one radio button per item; the buttons
// are internal (not child controls), only the selected index is seen.
#pragma once

#include "toolkit/control_base.h"

#include <QGroupBox>

#include <string>
#include <string_view>
#include <vector>

class QRadioButton;

namespace tk {

class TRadioGroup : public detail::ControlBase<QGroupBox> {
public:
    explicit TRadioGroup(TControl* parent = nullptr);

    tk::Kind Kind() const override;

    std::vector<std::string> Items() const;
    void SetItems(const std::vector<std::string>& items);
    void AddItem(std::string_view cp1250);
    int ItemCount() const { return static_cast<int>(buttons_.size()); }

    // Selected item, -1 for none; values outside the items select none.
    // A change fires OnClick.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int columns);

protected:
    bool ClicksFromMouse() const override { return false; }
    QString CaptionText() const override;
    void SetCaptionText(const QString& text) override;
    void ApplyColor() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ArrangeButtons();
    void ButtonToggled(int index, bool on);

    std::vector<QRadioButton*> buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
    bool syncing_ = false;
};

} // namespace tk
