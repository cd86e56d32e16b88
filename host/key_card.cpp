/*
 * Lists the keys a therapist uses during a training, as a short card and as a full dialog. Both
 * are filled by AddRows from the one list in TherapistKeys, so a key added there appears in the
 * dialog and, unless its onCard is false, on the card too.
 */
#include "key_card.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sentara::host {
namespace {

QLabel* KeyLabel(const QString& keys, QWidget* parent)
{
    // The label is rich text for the bold face, so the key names are escaped; a "<" among them
    // would otherwise be read as markup.
    auto* label = new QLabel(QStringLiteral("<b>%1</b>").arg(keys.toHtmlEscaped()), parent);
    label->setTextFormat(Qt::RichText);
    return label;
}

void AddRows(QGridLayout* grid, bool cardOnly, QWidget* parent)
{
    // Counts the rows placed, not the keys visited, so keys left out of the card leave no gaps.
    int row = 0;
    for (const TherapistKey& key : TherapistKeys()) {
        if (cardOnly && !key.onCard)
            continue;
        grid->addWidget(KeyLabel(key.keys, parent), row, 0);
        grid->addWidget(new QLabel(key.action, parent), row, 1);
        ++row;
    }
}

} // namespace

std::vector<TherapistKey> TherapistKeys()
{
    // Entries without a third value keep onCard = true: the first five are on the card, the last
    // three are not. A free function has no tr() of its own, so the texts use KeyCard's
    // translation context.
    return {
        {KeyCard::tr("Enter, D, T"), KeyCard::tr("dobrze")},
        {KeyCard::tr("N, Z"), KeyCard::tr("źle")},
        {KeyCard::tr("Spacja, Tab"), KeyCard::tr("powtórz zdanie")},
        {KeyCard::tr("Pause"), KeyCard::tr("pauza / dalej")},
        {KeyCard::tr("Esc"), KeyCard::tr("koniec treningu")},
        {KeyCard::tr("E"), KeyCard::tr("dalej (w trybie samodzielnym)"), false},
        {KeyCard::tr("+ (num.)"), KeyCard::tr("zadanie od początku"), false},
        {KeyCard::tr("* (num.)"), KeyCard::tr("zmiana tempa"), false},
    };
}

QString LaptopPauseHint()
{
    return KeyCard::tr("Laptop bez klawisza Pause: przytrzymaj Fn i naciśnij klawisz z napisem "
                       "„Pause” lub „Break” (zwykle B, P albo Scroll Lock, zależnie od producenta).");
}

KeyCard::KeyCard(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("keyCard"));
    setFrameShape(QFrame::StyledPanel);
    setToolTip(tr("Wszystkie klawisze: F1"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(1);
    AddRows(grid, true, this);
    auto* more = new QLabel(tr("Więcej: F1"), this);
    more->setStyleSheet(QStringLiteral("color: gray"));
    // With five keys in rows 0 to 4, rowCount() is 5, so this line lands just below them, across
    // both columns.
    grid->addWidget(more, grid->rowCount(), 0, 1, 2);
}

KeyCardDialog::KeyCardDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("keyCardDialog"));
    setWindowTitle(tr("Klawisze terapeuty"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Podczas treningu, w oknie ćwiczenia:"), this);
    layout->addWidget(intro);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setColumnStretch(1, 1);
    AddRows(grid, false, this);
    layout->addLayout(grid);
    const QStringList notes = {
        tr("Dobrze, źle, odtwarzanie i E działają, gdy w ustawieniach, w grupie „Urządzenia peryferyjne”, "
           "zaznaczono „klawiatura” lub „panel”; Pause, Esc, + i * działają zawsze."),
        LaptopPauseHint(),
    };
    for (const QString& note : notes) {
        auto* label = new QLabel(note, this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so it arrives as rejected() and not as accepted().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    const int width = 520;
    // The wrapped notes make the height depend on the width, so it is computed for 520 pixels; the
    // plain size hint serves if the layout has no such dependence.
    resize(width, layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : sizeHint().height());
}

} // namespace sentara::host
