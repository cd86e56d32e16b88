// What the check found in a chosen pack, with the choice to install it.
#pragma once

#include "material_pack.h"

#include <QDialog>

class QPushButton;

namespace sentara::host {

class PackImportDialog : public QDialog {
    Q_OBJECT
public:
    // `target` is the file the pack would replace.
    PackImportDialog(const PackFindings& findings, const QString& target, QWidget* parent = nullptr);

    // The install button; absent (nullptr) for a pack that cannot be used.
    QPushButton* installButton() const { return install_; }

private:
    QPushButton* install_ = nullptr;
};

} // namespace sentara::host
