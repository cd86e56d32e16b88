// The "Materiał" tab of the host: a pack's levels and items on the left, the
// chosen item (picture, sentences, recordings) in the middle, what is still
// missing on the right. Every edit goes through the material document, so a
// change the format does not allow is refused with its reason while the
// therapist types, and the document stays as it was.
#pragma once

#include "material_findings.h"
#include "material_project.h"
#include "sentence_recordings.h"
#include "wave_sound.h"

#include <QRect>
#include <QStringList>

#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace sentara::editor {

class ItemEditor;

class MaterialTab : public QWidget {
    Q_OBJECT
public:
    // `packInUse` is the pack the module reads (beside the host program).
    explicit MaterialTab(std::filesystem::path packInUse, QWidget* parent = nullptr);
    ~MaterialTab() override;

    // A material of its own from nothing (the panel's levels, empty).
    void NewMaterial();
    // Opening and saving; false after the reason was shown in a message box.
    bool OpenPack(const std::filesystem::path& pack);
    bool OpenFolder(const std::filesystem::path& folder);
    bool SavePackTo(const std::filesystem::path& pack);

    // The pack the module reads is now `pack` (another module was chosen);
    // what is open stays open.
    void SetPackInUse(std::filesystem::path pack);
    // The pack in use was replaced by a new one (an import). A material
    // opened from it is read again; unsaved changes are kept unless the
    // therapist lets them go, and are then no longer saved over the new
    // pack by "Zapisz".
    void PackInUseReplaced();

    // The picture of the selected item from an image file (the square: the
    // centred one when not given); false after the reason was shown.
    bool ImportPicture(const std::filesystem::path& file, const std::optional<QRect>& square = std::nullopt);
    // A recording of the therapist's own for sentence i of the selected item.
    void StoreOwnRecording(int i, RecordingForm form, const pack::WaveSound& sound);
    // The recordings list as shown: (sentence text, form, state) per row.
    QStringList RecordingRows() const;
    bool hasUnsavedChanges() const { return modified_; }

    // Replaces the editor's own findings by another check.
    void SetFindingsCheck(FindingsCheck check);
    // What "Wypróbuj" does with the saved pack; without it the button is off.
    using TrialStarter = std::function<void(const std::filesystem::path& pack)>;
    void SetTrialStarter(TrialStarter starter);

    // Selects level p and its item k (-1: the level itself).
    void Select(int p, int k);

    MaterialProject* project() { return project_ ? &*project_ : nullptr; }
    // Message boxes are skipped and their texts kept here (tests, screenshots).
    void SetQuiet(bool quiet) { quiet_ = quiet; }
    const QString& lastMessage() const { return lastMessage_; }

signals:
    void documentChanged();

protected:
    // Asks before the window closes over unsaved changes.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildToolbar();
    QWidget* BuildTree();
    QWidget* BuildLevelPage();
    QWidget* BuildFindings();

    void Adopt(MaterialProject project);
    void RefreshTree();
    void RefreshFindings();
    void ShowSelection();
    void Changed();
    // `details`: the system's own words, behind the box's details button.
    void Message(const QString& title, const QString& text, const QString& details = {});
    bool Confirm(const QString& title, const QString& text);
    // True when `pack` is the file of the pack in use.
    bool IsPackInUse(const std::filesystem::path& pack) const;

    // Edits from the widgets.
    void LevelEdited();
    void AddLevel();
    void AddItem();
    void MoveSelected(int step);
    void RemoveSelected();
    // Before a save: the standard sounds and bitmaps the pack lacks.
    void AddMissingStandardEntries();
    // Removes the pictures and recordings no item uses, after asking.
    void RemoveUnused();
    void Save();
    void SaveAs();
    void Export();
    void Trial();

    std::filesystem::path packInUse_;
    std::optional<MaterialProject> project_;
    std::filesystem::path savedPack_;  // where "Zapisz" writes; empty: ask
    FindingsCheck findingsCheck_;
    TrialStarter trialStarter_;
    int level_ = -1;
    int item_ = -1;
    bool filling_ = false;
    bool modified_ = false;
    bool quiet_ = false;
    QString lastMessage_;
    QWidget* watchedWindow_ = nullptr;

    QLabel* title_;
    QTreeWidget* tree_;
    QStackedWidget* pages_;
    ItemEditor* itemEditor_ = nullptr;
    QComboBox* levelKeyword_;
    QLineEdit* levelWords_;
    QLabel* levelRule_;
    QListWidget* findings_;
    std::vector<Finding> findingList_;
    QProgressBar* progress_;
    QPushButton* trial_;
    QPushButton* removeUnused_ = nullptr;
};

} // namespace sentara::editor
