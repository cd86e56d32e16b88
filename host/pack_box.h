// The pack the picked module trains with (file, levels, items, date) and
// the button that imports another one.
#pragma once

#include "material_pack.h"

#include <QGroupBox>

class QLabel;
class QPushButton;

namespace sentara::host {

class PackBox : public QGroupBox {
    Q_OBJECT
public:
    explicit PackBox(QWidget* parent = nullptr);

    // Shows the findings of the pack in use; `available` false disables
    // the import (no usable module is picked).
    void Show(const PackFindings& findings, bool available);
    QString text() const;

signals:
    void importRequested();

private:
    QLabel* summary_;
    QPushButton* import_;
};

} // namespace sentara::host
