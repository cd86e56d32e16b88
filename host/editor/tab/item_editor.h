// The selected item in the material tab: its picture (from an image file, or
// a card with the word or an emoji), its sentences as three fields each
// (before the gap, the answer, after the gap), and its recordings. Every
// keystroke goes through the material document; a text the format does not
// allow is marked, its reason shown, and the document keeps what it had.
#pragma once

#include "material_project.h"
#include "sentence_recordings.h"
#include "wave_sound.h"

#include <QRect>
#include <QStringList>
#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace sentara::editor {

class RecordingsPanel;

class ItemEditor : public QWidget {
    Q_OBJECT
public:
    // Tells the therapist something (title, text, and the system's own words
    // for a closer look, or nothing); the tab decides how.
    using Messenger = std::function<void(const QString&, const QString&, const QString&)>;

    explicit ItemEditor(Messenger messenger, QWidget* parent = nullptr);

    // Shows item k of level p; the project must outlive the showing.
    void Show(MaterialProject* project, int p, int k);

    // The picture from an image file (the square: the centred one when not
    // given); false after the reason was told.
    bool ImportPicture(const std::filesystem::path& file, const std::optional<QRect>& square = std::nullopt);
    // A recording of the therapist's own for sentence i.
    void StoreOwnRecording(int i, RecordingForm form, const pack::WaveSound& sound);
    QStringList RecordingRows() const;
    RecordingsPanel* recordings() const { return recordings_; }
    // Puts the cursor into the picture name, all of it selected.
    void FocusPictureName();

signals:
    // The document or the project's entries changed.
    void changed();

private:
    struct SentenceRow {
        QLabel* number = nullptr;
        QLineEdit* before = nullptr;
        QLineEdit* answer = nullptr;
        QLineEdit* after = nullptr;
        std::vector<QWidget*> buttons;
    };

    void ShowPicture(const Item& item);
    void ShowRule(const EditError& error);
    void HeaderEdited();
    void PictureNameFinished();
    void SentenceEdited(int i);
    void ShowStoredAfter(int i);
    void AddSentence();
    void MoveSentence(int i, int step);
    void RemoveSentence(int i);
    void ChooseImageFile();
    void MakeCard(bool emoji);

    Messenger messenger_;
    MaterialProject* project_ = nullptr;
    int level_ = -1;
    int item_ = -1;
    bool filling_ = false;
    // The item's picture name when she began to edit it: the picture moves
    // to the new name once, when she leaves the field, not through every
    // name typed on the way (one of those may be another picture's).
    std::string pictureBeforeEdit_;
    QLineEdit* picture_;
    QLineEdit* caption_;
    QLabel* pictureView_;
    std::array<SentenceRow, kMaxSentences> rows_;
    QLabel* rule_;
    RecordingsPanel* recordings_ = nullptr;
};

} // namespace sentara::editor
