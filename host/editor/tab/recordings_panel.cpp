/*
 * Lists the spoken forms of one item's sentences and lets the user record, play or generate them.
 * Show fills the list from the project's document and leaves the sentence index and the form in
 * each row's user data; SelectedForm reads them back for the buttons. Recordings are stored in the
 * project, after which the list is built anew and changed() is emitted. The panel holds only a
 * pointer to the project, so Show must be called again, with nullptr if need be, before that
 * project goes away.
 */
#include "recordings_panel.h"

#include "project_recordings.h"
#include "recording_dialog.h"

#include "platform/sound_device.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace sentara::editor {

namespace fs = std::filesystem;

// The switch has no default, so compilers can warn when a new origin is left out. Missing, like
// any value outside the enumeration, falls through to the last return.
QString OriginLabel(RecordingOrigin origin)
{
    switch (origin) {
    case RecordingOrigin::Own: return QStringLiteral("własne");
    case RecordingOrigin::Generated: return QStringLiteral("wygenerowane");
    case RecordingOrigin::FromPack: return QStringLiteral("w paczce");
    case RecordingOrigin::Missing: break;
    }
    return QStringLiteral("brak");
}

RecordingsPanel::RecordingsPanel(Messenger messenger, QWidget* parent)
    : QWidget(parent), messenger_(std::move(messenger)), list_(new QTreeWidget)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    list_->setObjectName(QStringLiteral("recordings"));
    list_->setColumnCount(3);
    list_->setHeaderLabels({QStringLiteral("Zdanie"), QStringLiteral("Forma"), QStringLiteral("Nagranie")});
    list_->setRootIsDecorated(false);
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    const std::pair<QString, std::function<void()>> actions[] = {
        {QStringLiteral("Nagraj…"), [this] { Record(); }},
        {QStringLiteral("Odtwórz"), [this] { Play(); }},
        {QStringLiteral("Generuj (espeak-ng)"), [this] { Generate(false); }},
        {QStringLiteral("Generuj wszystkie brakujące"), [this] { Generate(true); }},
    };
    for (const auto& [text, action] : actions) {
        auto* button = new QPushButton(text);
        buttons->addWidget(button);
        // connect keeps its own copy of the action, so the local array may go when the constructor
        // ends.
        connect(button, &QPushButton::clicked, this, action);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

RecordingsPanel::~RecordingsPanel()
{
    if (player_)
        player_->Stop();
}

// The arguments are remembered before the early returns, because Generate needs the project even
// when no item is shown. An early return leaves the list empty, so SelectedForm then finds no row
// and the buttons for a single form do nothing.
void RecordingsPanel::Show(MaterialProject* project, int p, int k)
{
    project_ = project;
    level_ = p;
    item_ = k;
    list_->clear();
    if (project_ == nullptr || k < 0)
        return;
    const Item& item = project_->document.item(p, k);
    if (item.broken())
        return;
    const CCwSentara loaded = LoaderItem(item, project_->document.GapInside(p));
    for (int i = 0; i < loaded.sentenceCount; ++i)
        for (const FormRecording& form : SentenceRecordings(loaded, i)) {
            const RecordingOrigin origin = FormOrigin(*project_, form);
            auto* row = new QTreeWidgetItem(list_);
            row->setText(0, QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(form.spokenText)));
            row->setText(1, QString::fromUtf8(FormLabel(form.form)));
            row->setText(2, OriginLabel(origin));
            // The row keeps the index from 0, while its text counts from 1: sentence index 0 is
            // shown as "1. …".
            row->setData(0, Qt::UserRole, i);
            row->setData(1, Qt::UserRole, static_cast<int>(form.form));
            if (origin == RecordingOrigin::Missing)
                row->setForeground(2, QColor(0xa0, 0, 0));
        }
    // Selecting the first row gives the buttons something to act on at once. It also means that a
    // rebuilt list loses the earlier selection unless SelectForm follows.
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
}

// When no row matches both values, the selection stays as it is.
void RecordingsPanel::SelectForm(int i, RecordingForm form)
{
    for (int r = 0; r < list_->topLevelItemCount(); ++r) {
        QTreeWidgetItem* row = list_->topLevelItem(r);
        if (row->data(0, Qt::UserRole).toInt() == i && row->data(1, Qt::UserRole).toInt() == static_cast<int>(form)) {
            list_->setCurrentItem(row);
            return;
        }
    }
}

// Works the form out again from the document instead of keeping it in the row, so the list must
// have been rebuilt by Show after an edit. The arguments are written only when it returns true.
bool RecordingsPanel::SelectedForm(FormRecording& form, int& sentence) const
{
    const QTreeWidgetItem* row = list_->currentItem();
    if (project_ == nullptr || item_ < 0 || row == nullptr)
        return false;
    sentence = row->data(0, Qt::UserRole).toInt();
    const CCwSentara loaded = LoaderItem(project_->document.item(level_, item_), project_->document.GapInside(level_));
    // The form's enumeration value serves as an index, so SentenceRecordings has to return the
    // forms in the order of RecordingForm. StoreOwnRecording relies on the same order.
    form = SentenceRecordings(loaded, sentence)[static_cast<std::size_t>(row->data(1, Qt::UserRole).toInt())];
    return true;
}

void RecordingsPanel::StoreOwnRecording(int i, RecordingForm form, const pack::WaveSound& sound)
{
    if (project_ == nullptr || item_ < 0)
        return;
    const CCwSentara loaded = LoaderItem(project_->document.item(level_, item_), project_->document.GapInside(level_));
    // The index comes from the caller and not from a row here, so it is checked against the item's
    // sentence count.
    if (i < 0 || i >= loaded.sentenceCount)
        return;
    StoreForm(*project_, SentenceRecordings(loaded, i)[static_cast<std::size_t>(form)], pack::EncodeWav(sound),
              RecordingOrigin::Own);
    // Show puts the selection back on the first row; SelectForm returns it to the form just
    // recorded, so the user can play it straight away.
    Show(project_, level_, item_);
    SelectForm(i, form);
    emit changed();
}

QStringList RecordingsPanel::Rows() const
{
    QStringList rows;
    for (int r = 0; r < list_->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* row = list_->topLevelItem(r);
        rows << row->text(0) + QStringLiteral(" | ") + row->text(1) + QStringLiteral(" | ") + row->text(2);
    }
    return rows;
}

void RecordingsPanel::Record()
{
    FormRecording form;
    int sentence = 0;
    if (!SelectedForm(form, sentence))
        return;
    RecordingDialog dialog(QString::fromStdString(form.spokenText), this);
    // Both conditions are needed: a cancelled dialog may still hold a take, and an accepted one is
    // stored only if it has samples.
    if (dialog.exec() == QDialog::Accepted && !dialog.recording().samples.empty())
        StoreOwnRecording(sentence, form.form, dialog.recording());
}

void RecordingsPanel::Play()
{
    FormRecording form;
    int sentence = 0;
    if (!SelectedForm(form, sentence))
        return;
    // A form can have several entry names; the first one is played. No name and no entry under
    // that name lead to the same message.
    const std::vector<std::uint8_t>* wave = form.names.empty() ? nullptr : project_->Entry(form.names.front());
    if (wave == nullptr) {
        messenger_(QStringLiteral("Odtwarzanie"), QStringLiteral("Tego nagrania jeszcze nie ma."), QString());
        return;
    }
    if (!player_)
        player_ = MakeSdlSoundDevice();
    player_->Stop();
    // Playback goes on after this method returns, so it plays from a copy held by the panel; the
    // project's entry may be replaced meanwhile. The device is stopped first because the copy
    // being overwritten may still be playing.
    playing_ = *wave;
    if (!player_->PlayMemory(playing_, PlayMode::Async))
        messenger_(QStringLiteral("Odtwarzanie"),
                   QStringLiteral("Nie można odtworzyć nagrania (brak urządzenia dźwiękowego?)."), QString());
}

// Generating all missing forms needs only a project, even with no item selected; a single form
// comes from the selected row. Both ways end in Stored(), while a SpeechError becomes a message
// with the system's words as details.
void RecordingsPanel::Generate(bool allMissing)
{
    if (project_ == nullptr)
        return;
    // What to speak: the selected form, or every missing form of the material.
    std::vector<FormRecording> wanted;
    if (allMissing) {
        wanted = MissingForms(*project_);
    } else {
        FormRecording form;
        int sentence = 0;
        if (!SelectedForm(form, sentence))
            return;
        wanted.push_back(form);
    }
    if (wanted.empty()) {
        messenger_(QStringLiteral("Nagrania"), QStringLiteral("Niczego nie brakuje."), QString());
        return;
    }
    // A private folder for the synthesiser's files, never a fixed shared name.
    QTemporaryDir work;
    if (!work.isValid()) {
        messenger_(QStringLiteral("Nagrania"), QStringLiteral("Nie można utworzyć folderu tymczasowego."), QString());
        return;
    }
    // The temporary folder is deleted when this method ends, so all speaking has to finish before
    // then.
    const pack::Speaker speaker({}, fs::path(work.path().toStdString()), SpeechCacheFolder());
    // Declared outside the try block so that the handler can read it. GenerateAll updates it by
    // reference because a return value would be lost with the exception: if the sixth form of
    // twelve fails, it holds 5 and those five are shown.
    std::size_t stored = 0;
    try {
        if (allMissing)
            GenerateAll(wanted, speaker, stored);
        else
            stored = GenerateForms(*project_, wanted, speaker);
    } catch (const pack::SpeechError& error) {
        // What was spoken before the failure stays, and only that counts as a change.
        if (stored > 0)
            Stored();
        messenger_(QStringLiteral("Nagrania"),
                   QStringLiteral("Nie można wygenerować nagrań. Czy program espeak-ng jest zainstalowany?"),
                   QString::fromStdString(error.what()));
        return;
    }
    Stored();
}

void RecordingsPanel::GenerateAll(const std::vector<FormRecording>& wanted, const pack::Speaker& speaker,
                                  std::size_t& stored)
{
    // Speaking a whole material takes minutes: a window of its own shows how
    // far it is and stops it, keeping what was spoken; the editor waits
    // behind it, so nothing changes under the run.
    QProgressDialog progress(QStringLiteral("Generowanie nagrań…"), QStringLiteral("Przerwij"), 0,
                             static_cast<int>(wanted.size()), this);
    progress.setObjectName(QStringLiteral("generationProgress"));
    progress.setWindowTitle(QStringLiteral("Nagrania"));
    progress.setWindowModality(Qt::WindowModal);
    // By default the dialog would hide itself on reaching the maximum; this way it stays until the
    // method returns or throws, when its destructor closes it.
    progress.setAutoClose(false);
    // Without this Qt waits a few seconds before showing a progress dialog.
    progress.setMinimumDuration(0);
    progress.setValue(0);
    progress.show();
    GenerateForms(*project_, wanted, speaker, [&progress, &stored](std::size_t done, std::size_t total) {
        // Recorded before events are processed, so the count is right whatever happens next.
        stored = done;
        progress.setLabelText(QStringLiteral("Generowanie nagrań: %1 z %2").arg(done).arg(total));
        progress.setValue(static_cast<int>(done));
        // The window paints and takes its button; the modality keeps every
        // other input away from the editor.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
}

// Show also copes with no item selected, as after generating for the whole material: the list
// stays empty and changed() is still emitted.
void RecordingsPanel::Stored()
{
    Show(project_, level_, item_);
    emit changed();
}

} // namespace sentara::editor
