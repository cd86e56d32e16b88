/*
 * Turns the dialog's fields into a DatabaseLocation, tries it and holds the opened store until the
 * caller takes it. Check and accept both read the fields through ReadLocation; a file is then
 * handled at once, while a server goes through WaitForServer and the probe, and ServerAnswered
 * continues with TryOpening or Use. The member waiting_ records which of the two asked and keeps
 * the controls disabled until the answer. AskForAnotherDatabase runs the dialog in a loop at the
 * program's start and remembers the location that opened.
 */
#include "database_dialog.h"

#include "database_choice.h"
#include "server_wait.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace sentara::host {
namespace {

// What a part of a postgresql:// address cannot hold without the address
// meaning something else: white space and the address's own separators.
bool HoldsSeparator(const QString& text, const QString& separators)
{
    for (const QChar c : text) {
        // White space inside the text counts too, since the callers trim only its ends. An empty
        // text holds nothing, so required fields need their own test.
        if (c.isSpace() || separators.contains(c))
            return true;
    }
    return false;
}

// Keeps the busy cursor for the time a connection attempt blocks.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack. A copy would restore once more than was set and remove
    // a cursor that belongs to someone else.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// What the dialog says when the chosen database cannot be switched to.
QString Unusable(const QString& why)
{
    return QObject::tr("Tej bazy nie można użyć; program pracuje dalej na dotychczasowej.\n\n%1").arg(why);
}

} // namespace

// The widgets are created without a parent; adding them to the layouts hands them to the dialog,
// which deletes them with itself.
DatabaseDialog::DatabaseDialog(const DatabaseLocation& current, QWidget* parent)
    : QDialog(parent),
      current_(current),
      fileChoice_(new QRadioButton(tr("Plik na tym komputerze (SQLite)"))),
      serverChoice_(new QRadioButton(tr("Serwer bazy w poradni (PostgreSQL)"))),
      path_(new QLineEdit),
      browse_(new QPushButton(tr("Wybierz plik…"))),
      user_(new QLineEdit),
      host_(new QLineEdit),
      port_(new QSpinBox),
      database_(new QLineEdit),
      inUse_(new QLabel),
      outcome_(new QLabel),
      check_(new QPushButton(tr("Sprawdź połączenie")))
{
    setWindowTitle(tr("Baza danych"));
    // Object names let findChild reach the controls independently of their translated labels.
    fileChoice_->setObjectName(QStringLiteral("fileChoice"));
    serverChoice_->setObjectName(QStringLiteral("serverChoice"));
    path_->setObjectName(QStringLiteral("path"));
    user_->setObjectName(QStringLiteral("user"));
    host_->setObjectName(QStringLiteral("host"));
    port_->setObjectName(QStringLiteral("port"));
    database_->setObjectName(QStringLiteral("database"));
    outcome_->setObjectName(QStringLiteral("outcome"));

    // The label shows rich text, so a path containing < or & has to be escaped or it would be read
    // as markup.
    inUse_->setText(tr("Teraz używana baza: <b>%1</b>").arg(current.display().toHtmlEscaped()));
    inUse_->setTextFormat(Qt::RichText);
    inUse_->setWordWrap(true);
    inUse_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* fileBox = new QGroupBox;
    auto* fileRow = new QHBoxLayout(fileBox);
    fileRow->addWidget(new QLabel(tr("Plik bazy:")));
    fileRow->addWidget(path_, 1);
    fileRow->addWidget(browse_);

    port_->setRange(0, 65535);
    // Port 0 leaves it to the client library: PostgreSQL's 5432.
    port_->setSpecialValueText(tr("domyślny (5432)"));
    user_->setPlaceholderText(tr("nazwa logowania na tym komputerze"));
    host_->setPlaceholderText(tr("np. serwer.poradnia.local lub 192.168.1.10"));
    auto* serverBox = new QGroupBox;
    auto* serverForm = new QFormLayout(serverBox);
    serverForm->addRow(tr("Użytkownik:"), user_);
    serverForm->addRow(tr("Serwer:"), host_);
    serverForm->addRow(tr("Port:"), port_);
    serverForm->addRow(tr("Nazwa bazy:"), database_);
    auto* password = new QLabel(tr("Hasła nie wpisuje się tutaj: program bierze je z pliku ~/.pgpass "
                                   "(lub z pliku, który wskazuje zmienna PGPASSFILE)."));
    password->setWordWrap(true);
    serverForm->addRow(password);

    check_->setObjectName(QStringLiteral("check"));
    outcome_->setWordWrap(true);
    outcome_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Four lines are reserved from the start, so the dialog does not shift when a short message
    // gives way to one of up to that length.
    outcome_->setMinimumHeight(outcome_->fontMetrics().lineSpacing() * 4);
    outcome_->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // UpdateFields uses this pointer without a null test, so it must be set before SetLocation
    // runs at the end of the constructor.
    use_ = buttons->button(QDialogButtonBox::Ok);
    use_->setText(tr("Użyj tej bazy"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Anuluj"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inUse_);
    // Both radio buttons are added to the dialog's own layout and so share one parent, which is
    // what makes Qt keep them exclusive. Placed inside the two group boxes, both could be checked
    // at once.
    layout->addWidget(fileChoice_);
    layout->addWidget(fileBox);
    layout->addWidget(serverChoice_);
    layout->addWidget(serverBox);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(check_);
    checkRow->addStretch(1);
    layout->addLayout(checkRow);
    // Spare height goes below the outcome, not between the fields.
    layout->addWidget(outcome_, 1);
    layout->addWidget(buttons);

    // One connection is enough: the buttons exclude each other, so choosing either one toggles
    // this one.
    connect(fileChoice_, &QRadioButton::toggled, this, &DatabaseDialog::UpdateFields);
    connect(browse_, &QPushButton::clicked, this, &DatabaseDialog::ChooseFile);
    connect(check_, &QPushButton::clicked, this, &DatabaseDialog::Check);
    connect(&probe_, &ServerProbe::Finished, this, &DatabaseDialog::ServerAnswered);
    connect(buttons, &QDialogButtonBox::accepted, this, &DatabaseDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DatabaseDialog::reject);

    SetLocation(current);
    setMinimumWidth(560);
}

DatabaseDialog::~DatabaseDialog() = default;

void DatabaseDialog::SetLocation(const DatabaseLocation& location)
{
    (location.isPostgreSql() ? serverChoice_ : fileChoice_)->setChecked(true);
    // Only the fields of the given kind are filled; those of the other kind keep their contents.
    if (location.isPostgreSql()) {
        user_->setText(location.user);
        host_->setText(location.host);
        port_->setValue(location.port);
        database_->setText(location.database);
    } else {
        path_->setText(location.path);
    }
    // setChecked emits toggled only when the state changes. If the right button was already
    // checked, nothing else would refresh the fields.
    UpdateFields();
}

void DatabaseDialog::UpdateFields()
{
    // While a server is awaited nothing changes what is being tried.
    const bool idle = waiting_ == Waiting::Nothing;
    const bool file = fileChoice_->isChecked();
    // The casts give the braced list a single element type. The Cancel button is left out because
    // it must stay usable while a server is awaited.
    for (QWidget* control : {static_cast<QWidget*>(fileChoice_), static_cast<QWidget*>(serverChoice_),
                             static_cast<QWidget*>(check_), static_cast<QWidget*>(use_)})
        control->setEnabled(idle);
    path_->setEnabled(idle && file);
    browse_->setEnabled(idle && file);
    for (QWidget* field : {static_cast<QWidget*>(user_), static_cast<QWidget*>(host_),
                           static_cast<QWidget*>(port_), static_cast<QWidget*>(database_)})
        field->setEnabled(idle && !file);
}

void DatabaseDialog::ChooseFile()
{
    const QString start = path_->text().isEmpty() ? QDir::homePath() : path_->text();
    // An existing file is opened, not overwritten; a new name makes a new database.
    const QString path = QFileDialog::getSaveFileName(this, tr("Plik bazy danych"), start,
                                                      tr("Bazy SQLite (*.sqlite *.db);;Wszystkie pliki (*)"), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    // An empty result means the file dialog was cancelled; the path typed before is then kept.
    if (!path.isEmpty())
        path_->setText(path);
}

// Stops at the first problem and sets `error` for it; `location` is written only on success, so a
// caller's value survives a failure.
bool DatabaseDialog::ReadLocation(DatabaseLocation& location, QString& error) const
{
    if (fileChoice_->isChecked()) {
        const QString path = path_->text().trimmed();
        if (path.isEmpty()) {
            error = tr("Proszę podać plik bazy (np. %1).").arg(QDir::home().filePath(QStringLiteral("treningi.sqlite")));
            return false;
        }
        if (QFileInfo(path).isDir()) {
            error = tr("%1 jest folderem, a nie plikiem bazy: proszę dopisać nazwę pliku.").arg(path);
            return false;
        }
        // A typed address would otherwise become a file named after it.
        if (path.contains(QLatin1String("://"))) {
            error = tr("„%1” wygląda na adres serwera: proszę wybrać „Serwer bazy w poradni” i wpisać "
                       "jego dane w pola.")
                        .arg(path);
            return false;
        }
        // A relative name is resolved against the current folder here, so checking, opening and
        // remembering all mean the same file.
        location = DatabaseLocation::File(QFileInfo(path).absoluteFilePath());
        return true;
    }
    DatabaseLocation server;
    server.engine = DatabaseLocation::Engine::PostgreSQL;
    server.user = user_->text().trimmed();
    server.host = host_->text().trimmed();
    server.port = port_->value();
    server.database = database_->text().trimmed();
    // The host and the database name are required, while an empty user is let through; its field
    // shows the login name as the placeholder.
    if (server.host.isEmpty()) {
        error = tr("Proszę podać serwer: jego nazwę w sieci lub adres IP.");
        return false;
    }
    if (server.database.isEmpty()) {
        error = tr("Proszę podać nazwę bazy na serwerze (tę, którą utworzył administrator).");
        return false;
    }
    // The user stands first in the address, where a colon would begin a password and an @ would
    // end the name. "anna@dom" would put a second @ before the host and leave unclear where the
    // host starts.
    if (HoldsSeparator(server.user, QStringLiteral("@:/?#[]%"))) {
        error = tr("Nazwa użytkownika „%1” zawiera spację lub znak, którego adres bazy nie przeniesie "
                   "(@ : / ? # [ ] %).")
                    .arg(server.user);
        return false;
    }
    // The database name comes last, after the slash, so @ and : do no harm there and this list is
    // shorter than the one for the user.
    if (HoldsSeparator(server.database, QStringLiteral("/?#%"))) {
        error = tr("Nazwa bazy „%1” zawiera spację lub znak, którego adres bazy nie przeniesie (/ ? # %).")
                    .arg(server.database);
        return false;
    }
    // The address must read back as the same server, so that the choice
    // remembered for the next start means this one.
    DatabaseLocation parsed;
    QString parseError;
    // The order matters: Parse fills `parsed`, which the last comparison then reads. A colon is
    // not in the separator list, so a host containing one is judged by Parse and the comparison
    // alone.
    if (HoldsSeparator(server.host, QStringLiteral("@/?#%[]")) ||
        !DatabaseLocation::Parse(server.display(), parsed, parseError) ||
        parsed.display() != server.display()) {
        error = tr("„%1” nie jest nazwą serwera ani adresem IP.").arg(server.host);
        return false;
    }
    // The parsed form is returned rather than the typed one, so the caller works with exactly what
    // the address text yields when read again.
    location = parsed;
    return true;
}

void DatabaseDialog::Check()
{
    // A second attempt during the wait would overwrite probed_ and the purpose that the pending
    // answer belongs to.
    if (waiting())
        return;
    DatabaseLocation location;
    QString error;
    if (!ReadLocation(location, error)) {
        ShowOutcome(false, error);
        emit Settled(false);
        return;
    }
    if (location.isPostgreSql()) {
        WaitForServer(Waiting::Check, location);
        return;
    }
    emit Settled(CheckFile(location));
}

bool DatabaseDialog::CheckFile(const DatabaseLocation& location)
{
    // Opening a missing file would create it, which a mere check must not do, so here the folder
    // is examined instead.
    if (!QFileInfo::exists(location.path)) {
        // Only the direct parent is looked at. For /dane/nowy/a.sqlite without a folder /dane/nowy
        // the check passes, because OpenDatabase makes the folder later.
        const QFileInfo folder(QFileInfo(location.path).absolutePath());
        // The folder itself may still be made, but a file where it should be cannot.
        if (folder.exists() && !folder.isDir()) {
            ShowOutcome(false, tr("%1 nie jest folderem: nie można w nim utworzyć bazy.").arg(folder.filePath()));
            return false;
        }
        if (folder.exists() && !folder.isWritable()) {
            ShowOutcome(false, tr("Brak prawa zapisu do folderu %1: proszę wybrać inny.").arg(folder.filePath()));
            return false;
        }
        ShowOutcome(true, tr("Plik %1 jeszcze nie istnieje: po wybraniu „Użyj tej bazy” zostanie utworzona nowa, "
                             "pusta baza.")
                              .arg(location.path));
        return true;
    }
    return TryOpening(location);
}

// Opens the database, counts its patients and lets it go again.
bool DatabaseDialog::TryOpening(const DatabaseLocation& location)
{
    ShowOutcome(true, tr("Łączenie z bazą %1…").arg(location.display()));
    // Opening blocks the event loop, so an ordinary update would be painted only after the
    // attempt; repaint draws the message now.
    outcome_->repaint();
    // Declared before the store and therefore destroyed after it, so the busy cursor also covers
    // closing the database.
    const WaitCursor wait;
    auto store = std::make_unique<TrainingStore>();
    if (!store->Open(location)) {
        ShowOutcome(false, store->error());
        return false;
    }
    // Patients() reports a failure only through error(). Without the test that follows, a failed
    // query could pass for a database with no patients.
    const int patients = static_cast<int>(store->Patients().size());
    if (!store->error().isEmpty()) {
        ShowOutcome(false, store->error());
        return false;
    }
    ShowOutcome(true, tr("Połączenie działa: baza %1, pacjentów: %2.").arg(location.display()).arg(patients));
    return true;
}

void DatabaseDialog::accept()
{
    if (waiting())
        return;
    DatabaseLocation location;
    QString error;
    if (!ReadLocation(location, error)) {
        ShowOutcome(false, error);
        emit Settled(false);
        return;
    }
    // Set before the attempt and kept if it fails, so the value means something only once the
    // dialog was accepted.
    chosen_ = location;
    // After ShowFailedStart current_ is empty, so this shortcut is skipped and the database that
    // failed is really opened again.
    if (!current_.display().isEmpty() && SameDatabase(location, current_)) {
        // A null store tells the caller that there is nothing to switch to.
        store_.reset();
        QDialog::accept();
        emit Settled(true);
        return;
    }
    if (location.isPostgreSql()) {
        WaitForServer(Waiting::Use, location);
        return;
    }
    Use(location);
}

void DatabaseDialog::Use(const DatabaseLocation& location)
{
    ShowOutcome(true, tr("Łączenie z bazą %1…").arg(location.display()));
    outcome_->repaint();
    std::unique_ptr<TrainingStore> store;
    QString error;
    {
        // The inner block ends the busy cursor before the outcome is shown or the dialog closes.
        const WaitCursor wait;
        store = OpenDatabase(location, error);
    }
    if (store == nullptr) {
        ShowOutcome(false, Unusable(error));
        emit Settled(false);
        return;
    }
    // The store is in place before the dialog closes and Settled is sent, so whoever reacts to
    // either can call TakeStore right away. QDialog::accept is named explicitly because a plain
    // accept() would enter this class's own version again.
    store_ = std::move(store);
    QDialog::accept();
    emit Settled(true);
}

void DatabaseDialog::reject()
{
    probe_.Cancel();
    // With waiting_ back at Nothing, ServerAnswered ignores an answer that still arrives after the
    // cancellation.
    SetWaiting(Waiting::Nothing);
    QDialog::reject();
}

void DatabaseDialog::WaitForServer(Waiting what, const DatabaseLocation& location)
{
    // The location is copied because the caller's variable is gone by the time the answer comes.
    probed_ = location;
    ShowOutcome(true, tr("Łączenie z serwerem %1…").arg(location.display()));
    // Set before the probe starts, since ServerAnswered drops an answer that finds waiting_ at
    // Nothing.
    SetWaiting(what);
    probe_.Start(location.host, ServerPort(location), answerTimeout_);
}

void DatabaseDialog::ServerAnswered(ServerProbe::Outcome outcome, const QString& reason)
{
    // Read before the reset below, because it decides whether the answer leads to a check or to a
    // switch.
    const Waiting what = waiting_;
    SetWaiting(Waiting::Nothing);
    if (what == Waiting::Nothing)
        return;
    // Opening blocks the window, so it is attempted only for outcomes after which the client
    // library will not sit out its timeout. The others end here with an explanation.
    if (!ClientLibraryAnswersAtOnce(outcome)) {
        const QString text = NoServerText(probed_, outcome, reason, answerTimeout_);
        // Only an attempt to switch says that the program stays with its present database; a check
        // never meant to change it.
        ShowOutcome(false, what == Waiting::Use ? Unusable(text) : text);
        emit Settled(false);
        return;
    }
    // TryOpening lets its store go and only returns a result, so it is reported here; Use keeps
    // the store and sends Settled itself.
    if (what == Waiting::Check)
        emit Settled(TryOpening(probed_));
    else
        Use(probed_);
}

// The only place that assigns waiting_ after construction, which keeps the cursor and the enabled
// controls in step with it.
void DatabaseDialog::SetWaiting(Waiting what)
{
    waiting_ = what;
    // The window still reacts during the wait, hence the busy cursor on this dialog alone rather
    // than the application-wide wait cursor.
    if (what == Waiting::Nothing)
        unsetCursor();
    else
        setCursor(Qt::BusyCursor);
    UpdateFields();
}

void DatabaseDialog::ShowFailedStart(const QString& reason)
{
    // The text must be built before current_ is cleared below, because it names that database.
    inUse_->setText(tr("Nie udało się otworzyć bazy <b>%1</b>. Proszę wybrać inną albo sprawdzić połączenie "
                       "jeszcze raz.")
                        .arg(current_.display().toHtmlEscaped()));
    // Picking it again is a new attempt, not "the one in use".
    current_ = DatabaseLocation{};
    ShowOutcome(false, reason);
}

QString DatabaseDialog::outcome() const
{
    return outcome_->text();
}

// `ok` selects only the colour. Progress messages pass true as well, so a green text is not by
// itself a success.
void DatabaseDialog::ShowOutcome(bool ok, const QString& text)
{
    outcome_->setStyleSheet(ok ? QStringLiteral("color: #1b5e20;") : QStringLiteral("color: #b71c1c;"));
    outcome_->setText(text);
}

std::unique_ptr<TrainingStore> AskForAnotherDatabase(const DatabaseLocation& failed, const QString& reason,
                                                     const QString& defaultPath, const QString& choiceFile)
{
    const QString text =
        failed.display().isEmpty()
            ? reason
            : QObject::tr("Nie można zapisywać treningów w bazie %1.\n\n%2").arg(failed.display(), reason);
    // The loop ends with an opened store or with null. Cancelling the database dialog returns to
    // the message box, where the program can be ended.
    for (;;) {
        QMessageBox box(QMessageBox::Critical, QObject::tr("Orvalis"), text);
        QPushButton* choose = box.addButton(QObject::tr("Wybierz inną bazę…"), QMessageBox::AcceptRole);
        box.addButton(QObject::tr("Zakończ"), QMessageBox::RejectRole);
        box.setDefaultButton(choose);
        box.exec();
        // Closing the box with Escape counts as ending the program, too.
        if (box.clickedButton() != choose)
            return nullptr;
        // Each round builds a new dialog from the failed location or the default file; entries
        // from a cancelled round are not carried over.
        DatabaseDialog dialog(failed.display().isEmpty() ? DatabaseLocation::File(defaultPath) : failed);
        // This also clears the dialog's current database, so accept() cannot take its "already in
        // use" way, which would leave no store to take below.
        dialog.ShowFailedStart(reason);
        if (dialog.exec() != QDialog::Accepted)
            continue;
        std::unique_ptr<TrainingStore> store = dialog.TakeStore();
        QString error;
        // Failing to remember the choice only brings a warning: the database is open and serves
        // this run.
        if (!RememberDatabase(choiceFile, dialog.chosen(), error))
            QMessageBox::warning(nullptr, QObject::tr("Baza danych"), error);
        return store;
    }
}

} // namespace sentara::host
