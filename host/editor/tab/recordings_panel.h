// The recordings of the selected item in the material tab: each sentence's
// two forms with whose they are (own, generated, from the pack, missing),
// and recording, playing and generating them.
#pragma once

#include "material_project.h"
#include "sentence_recordings.h"
#include "wave_sound.h"

#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class QTreeWidget;

namespace sentara::pack {
class Speaker;
}

namespace sentara {
class SoundDevice;
}

namespace sentara::editor {

class RecordingsPanel : public QWidget {
    Q_OBJECT
public:
    // Tells the therapist something (title, text, and the system's own words
    // for a closer look, or nothing); the tab decides how.
    using Messenger = std::function<void(const QString&, const QString&, const QString&)>;

    explicit RecordingsPanel(Messenger messenger, QWidget* parent = nullptr);
    ~RecordingsPanel() override;

    // Shows item k of level p of `project` (nullptr or k < 0: nothing).
    void Show(MaterialProject* project, int p, int k);
    // Selects the row of sentence i's form.
    void SelectForm(int i, RecordingForm form);

    // A recording of the therapist's own for sentence i of the item shown.
    void StoreOwnRecording(int i, RecordingForm form, const pack::WaveSound& sound);
    // The rows as shown: "sentence text | form | state".
    QStringList Rows() const;

signals:
    // Something was stored in the project.
    void changed();

private:
    // The form of the selected row, or false when no row is selected.
    bool SelectedForm(FormRecording& form, int& sentence) const;
    void Record();
    void Play();
    void Generate(bool allMissing);
    // Every missing form, in a window that shows the count and stops the run;
    // `stored` counts the forms stored so far. Throws pack::SpeechError.
    void GenerateAll(const std::vector<FormRecording>& wanted, const pack::Speaker& speaker, std::size_t& stored);
    // Shows what was stored and says so.
    void Stored();

    Messenger messenger_;
    QTreeWidget* list_;
    MaterialProject* project_ = nullptr;
    int level_ = -1;
    int item_ = -1;
    std::unique_ptr<SoundDevice> player_;
    std::vector<std::uint8_t> playing_;
};

// "własne", "wygenerowane", "w paczce", "brak".
QString OriginLabel(RecordingOrigin origin);

} // namespace sentara::editor
