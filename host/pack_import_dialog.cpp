/*
 * Presents the findings about a chosen pack and lets the user install it or turn back. The
 * constructor builds one of three layouts: a refusal with only a Close button, a confirmation for
 * a complete pack, or warnings with a list of what is wrong. It copies no files itself; the result
 * of the dialog tells the caller whether to go ahead.
 */
#include "pack_import_dialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace sentara::host {
namespace {

// The parent owns the label, so callers need not delete it. Without a colour the text keeps the
// dialog's normal style; with one it is also bold.
QLabel* Paragraph(const QString& text, QWidget* parent, const char* colour = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (colour != nullptr)
        label->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(QLatin1String(colour)));
    return label;
}

} // namespace

PackImportDialog::PackImportDialog(const PackFindings& findings, const QString& target, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("packImportDialog"));
    setWindowTitle(tr("Importuj pakiet"));
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Paragraph(tr("Plik: %1").arg(findings.path), this));
    // Size and date mean nothing for a file that is not there, so the line is left out.
    if (findings.exists) {
        layout->addWidget(Paragraph(tr("Poziomy: %1 · zadania: %2 · rozmiar: %3 · zmieniony: %4")
                                        .arg(findings.levels)
                                        .arg(findings.items)
                                        .arg(polish.formattedDataSize(findings.bytes))
                                        .arg(polish.toString(findings.modified, QStringLiteral("dd.MM.yyyy HH:mm"))),
                                    this));
    }

    auto* buttons = new QDialogButtonBox(this);
    // No accepting button is added in this branch, so a refused pack cannot be confirmed with a
    // button.
    if (!findings.usable) {
        QLabel* refusal = Paragraph(tr("Tego pakietu nie można zainstalować. %1").arg(findings.refusal), this, "#a00000");
        refusal->setObjectName(QStringLiteral("packRefusal"));
        refusal->setToolTip(findings.refusalDetail);
        layout->addWidget(refusal);
        buttons->addButton(QDialogButtonBox::Close);
    } else {
        // The green line claims that every picture and recording was checked, so the findings must
        // come from InspectPack with fullCheck; a material-only reading leaves the lists of
        // missing and damaged entries empty and would look complete.
        if (findings.complete()) {
            layout->addWidget(Paragraph(tr("Sprawdzono: każdy obrazek i każde nagranie, które wymienia materiał, "
                                           "jest w pakiecie."),
                                        this, "#006000"));
        } else {
            QStringList lines;
            if (!findings.missing.isEmpty())
                layout->addWidget(Paragraph(tr("Brakuje zasobów: %1. Zadania, którym ich brakuje, mogą się "
                                               "pokazać bez obrazka albo bez dźwięku.")
                                                .arg(findings.missing.size()),
                                            this, "#a05000"));
            if (!findings.damaged.isEmpty())
                layout->addWidget(Paragraph(tr("Uszkodzone obrazki lub nagrania: %1; ćwiczenie ich nie pokaże "
                                               "ani nie odtworzy.")
                                                .arg(findings.damaged.size()),
                                            this, "#a05000"));
            // The errors are part of the total, not added to it: five notes with two errors read
            // as 5, of which 2. Warnings alone also bring up this line.
            if (!findings.material.isEmpty())
                layout->addWidget(Paragraph(tr("Uwagi do materiału: %1, w tym błędów: %2 (zadania pominięte "
                                               "lub odczytane inaczej, niż zamierzono).")
                                                .arg(findings.material.size())
                                                .arg(findings.materialErrors),
                                            this, "#a05000"));
            // The three kinds follow one another in the same order as the warnings above, one
            // entry per line.
            lines << findings.missing << findings.damaged << findings.material;
            auto* list = new QPlainTextEdit(lines.join(QLatin1Char('\n')), this);
            list->setObjectName(QStringLiteral("packFindings"));
            list->setReadOnly(true);
            list->setLineWrapMode(QPlainTextEdit::NoWrap);
            list->setToolTip(findings.damagedDetail.join(QLatin1Char('\n')));
            // The stretch factor gives the list the spare height when the dialog grows.
            layout->addWidget(list, 1);
        }
        const QString name = QFileInfo(target).fileName();
        // The text depends on whether the target exists at this moment. The single argument fills
        // both places marked %1, so orv_Sentara.dat is also shown as orv_Sentara.dat.bak.
        layout->addWidget(Paragraph(QFileInfo::exists(target)
                                        ? tr("Pakiet zastąpi %1 w folderze programu; obecny zostanie zachowany jako "
                                             "%1.bak. Moduł zostanie potem uruchomiony ponownie z nowym pakietem.")
                                              .arg(name)
                                        : tr("Pakiet zostanie zapisany jako %1 w folderze programu, a moduł "
                                             "uruchomiony ponownie.")
                                              .arg(name),
                                    this));
        install_ = buttons->addButton(tr("Zainstaluj"), QDialogButtonBox::AcceptRole);
        install_->setObjectName(QStringLiteral("installPack"));
        buttons->addButton(QDialogButtonBox::Cancel);
    }
    // Only the install button has the accept role; Close and Cancel both carry the reject role, so
    // either one ends the dialog as rejected.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Word-wrapped labels take their height from the width they get.
    const int width = 620;
    // The plain size hint does not know the final width and could leave wrapped lines cut off or
    // too much empty space.
    const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : sizeHint().height();
    // Only the layout with the list gets a minimum: a computed height of 350 becomes 420, while
    // 500 stays 500.
    resize(width, findings.complete() || !findings.usable ? height : std::max(height, 420));
}

} // namespace sentara::host
