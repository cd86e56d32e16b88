/*
 * Shows the summary of one pack above an import button. Show works from the findings it is handed
 * and keeps no copy, so a changed pack appears only after another call; the button merely emits
 * importRequested and leaves the import to whoever is connected.
 */
#include "pack_box.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace sentara::host {

PackBox::PackBox(QWidget* parent)
    : QGroupBox(tr("Pakiet materiału"), parent),
      summary_(new QLabel(this)),
      import_(new QPushButton(tr("Importuj pakiet…"), this))
{
    setObjectName(QStringLiteral("packBox"));
    summary_->setObjectName(QStringLiteral("packSummary"));
    import_->setObjectName(QStringLiteral("importPack"));
    summary_->setWordWrap(true);
    // Two lines are kept free, so a longer summary never moves what lies
    // below the box.
    summary_->setMinimumHeight(2 * summary_->fontMetrics().lineSpacing());
    summary_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(import_, 0, Qt::AlignLeft);
    connect(import_, &QPushButton::clicked, this, &PackBox::importRequested);
    // Default findings have an empty path, so the box starts with a dash and a disabled button.
    Show({}, false);
}

void PackBox::Show(const PackFindings& findings, bool available)
{
    import_->setEnabled(available);
    if (findings.path.isEmpty()) {
        summary_->setText(tr("—"));
        // Otherwise the tooltip would go on naming the earlier pack.
        summary_->setToolTip({});
        return;
    }
    summary_->setText(PackSummaryText(findings));
    QString tip = findings.path;
    // A usable pack shows its path alone.
    if (!findings.usable && !findings.refusal.isEmpty())
        tip += QLatin1Char('\n') + findings.refusal;
    if (!findings.usable && !findings.refusalDetail.isEmpty())
        tip += QLatin1Char('\n') + findings.refusalDetail;
    summary_->setToolTip(tip);
}

QString PackBox::text() const
{
    return summary_->text();
}

} // namespace sentara::host
