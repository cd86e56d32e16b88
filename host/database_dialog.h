// "Baza danych": the therapist picks where the trainings are kept, a file on
// this machine (SQLite) or the clinic's server (PostgreSQL). The dialog tries
// the database before it closes and says why it cannot be used; it only
// closes with a database that opened (TakeStore), so the program never
// switches to one that does not work.
#pragma once

#include "database_location.h"
#include "training_store.h"

#include <QDialog>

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
    // "Sprawdź połączenie": tries the database and shows the outcome. A file
    // that does not exist yet is not created, only its folder checked.
    bool Check();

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

public slots:
    // Opens the chosen database; stays open with the reason when it fails.
    void accept() override;

private:
    void ChooseFile();
    void UpdateFields();
    void ShowOutcome(bool ok, const QString& text);

    DatabaseLocation current_;
    DatabaseLocation chosen_;
    std::unique_ptr<TrainingStore> store_;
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
};

// At the start, when the database cannot be opened: says why and offers
// the dialog (a remembered server that is down would otherwise keep the
// program from starting at all). The store of the database chosen, which is
// remembered in `choiceFile`; null when the therapist ends the program.
// `defaultPath` fills the dialog when `failed` names no database.
std::unique_ptr<TrainingStore> AskForAnotherDatabase(const DatabaseLocation& failed, const QString& reason,
                                                     const QString& defaultPath, const QString& choiceFile);

} // namespace sentara::host
