// "Baza danych": the therapist picks where the trainings are kept, a file on
// this machine (SQLite) or the clinic's server (PostgreSQL). The dialog tries
// the database before it closes and says why it cannot be used; it only
// closes with a database that opened (TakeStore), so the program never
// switches to one that does not work. A server is first reached from the
// event loop (ServerProbe): one that does not answer keeps the window live
// and the attempt can be cancelled, instead of freezing it for the whole
// connection timeout.
#pragma once

#include "database_error.h"
#include "database_location.h"
#include "server_probe.h"
#include "training_store.h"

#include <QDialog>

#include <chrono>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace sentara::host {

class DatabaseDialog : public QDialog {
    Q_OBJECT
public:
    // `current` is the database in use; the fields start with it.
    explicit DatabaseDialog(const DatabaseLocation& current, QWidget* parent = nullptr);
    ~DatabaseDialog() override;

    // Fills the fields with a location.
    void SetLocation(const DatabaseLocation& location);
    // The location the fields describe; false with `error` (Polish) when a
    // field is missing or holds what no address can carry.
    bool ReadLocation(DatabaseLocation& location, QString& error) const;
    // "Sprawdź połączenie": tries the database and shows the outcome, then
    // reports it with Settled. A file that does not exist yet is not
    // created, only its folder checked; a file is tried at once, a server
    // once it answered (the fields and buttons wait meanwhile).
    void Check();
    // How long a server may take to answer (the client library's connection
    // timeout unless changed).
    void SetAnswerTimeout(std::chrono::milliseconds timeout) { answerTimeout_ = timeout; }
    // Whether a check or an attempt waits for a server.
    bool waiting() const { return waiting_ != Waiting::Nothing; }

    // After the dialog was accepted: the opened store of the chosen
    // database, or null when the one in use was chosen again.
    std::unique_ptr<TrainingStore> TakeStore() { return std::move(store_); }
    // The chosen location (valid after accept).
    const DatabaseLocation& chosen() const { return chosen_; }
    // For the start, when `current` could not be opened: says so and why,
    // and choosing it again tries it anew.
    void ShowFailedStart(const QString& reason);
    // What the last check or attempt said.
    QString outcome() const;

signals:
    // A check or an attempt to use a database ended: `ok` when the check
    // passed or the dialog was accepted with the database.
    void Settled(bool ok);

public slots:
    // Opens the chosen database (a server once it answered) and closes with
    // it; stays open with the reason when it fails. Reports with Settled.
    void accept() override;
    // Closes; an attempt still waiting for a server is dropped.
    void reject() override;

private:
    enum class Waiting { Nothing, Check, Use };

    void ChooseFile();
    void UpdateFields();
    void ShowOutcome(bool ok, const QString& text);
    bool CheckFile(const DatabaseLocation& location);
    bool TryOpening(const DatabaseLocation& location);
    void Use(const DatabaseLocation& location);
    void WaitForServer(Waiting what, const DatabaseLocation& location);
    void ServerAnswered(ServerProbe::Outcome outcome, const QString& reason);
    void SetWaiting(Waiting what);

    DatabaseLocation current_;
    DatabaseLocation chosen_;
    std::unique_ptr<TrainingStore> store_;
    ServerProbe probe_;
    Waiting waiting_ = Waiting::Nothing;
    DatabaseLocation probed_;
    std::chrono::milliseconds answerTimeout_{std::chrono::seconds(kConnectTimeoutSeconds)};
    QRadioButton* fileChoice_;
    QRadioButton* serverChoice_;
    QLineEdit* path_;
    QPushButton* browse_;
    QLineEdit* user_;
    QLineEdit* host_;
    QSpinBox* port_;
    QLineEdit* database_;
    QLabel* inUse_;
    QLabel* outcome_;
    QPushButton* check_;
    QPushButton* use_ = nullptr;
};

// At the start, when the database cannot be opened: says why and offers
// the dialog (a remembered server that is down would otherwise keep the
// program from starting at all). The store of the database chosen, which is
// remembered in `choiceFile`; null when the therapist ends the program.
// `defaultPath` fills the dialog when `failed` names no database.
std::unique_ptr<TrainingStore> AskForAnotherDatabase(const DatabaseLocation& failed, const QString& reason,
                                                     const QString& defaultPath, const QString& choiceFile);

} // namespace sentara::host
