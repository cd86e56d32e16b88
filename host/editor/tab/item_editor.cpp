/*
 * Edits one item of a level: its picture, caption, sentences and recordings. Show() picks the item
 * and fills the fields; until then the handlers return at once. Each keystroke goes straight to
 * the project's document, which accepts it or answers with an error shown in the rule line, so the
 * document and not the fields is what later steps read. Accepted changes emit changed(). Adding,
 * moving or removing a sentence calls Show() again, since the rows are matched to sentences by
 * index.
 */
#include "item_editor.h"

#include "picture_crop_dialog.h"
#include "picture_import.h"
#include "recordings_panel.h"
#include "resources/picture_decoding.h"
#include "utf8_strings.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace sentara::editor {

namespace fs = std::filesystem;

// Builds the whole form once, with a row for every possible sentence; Show() later hides the rows
// an item does not use, so no widget is made or deleted while editing.
ItemEditor::ItemEditor(Messenger messenger, QWidget* parent)
    : QWidget(parent),
      messenger_(std::move(messenger)),
      picture_(new QLineEdit),
      caption_(new QLineEdit),
      pictureView_(new QLabel),
      rule_(new QLabel)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* header = new QGroupBox(QStringLiteral("Obrazek"));
    auto* headerRow = new QHBoxLayout(header);
    pictureView_->setObjectName(QStringLiteral("pictureView"));
    pictureView_->setFixedSize(128, 128);
    pictureView_->setAlignment(Qt::AlignCenter);
    pictureView_->setFrameShape(QFrame::Box);
    headerRow->addWidget(pictureView_);
    auto* form = new QFormLayout;
    picture_->setObjectName(QStringLiteral("pictureName"));
    caption_->setObjectName(QStringLiteral("caption"));
    caption_->setPlaceholderText(QStringLiteral("jak nazwa obrazka"));
    form->addRow(QStringLiteral("Nazwa obrazka:"), picture_);
    form->addRow(QStringLiteral("Podpis:"), caption_);
    auto* pictureButtons = new QHBoxLayout;
    auto* choose = new QPushButton(QStringLiteral("Wybierz plik…"));
    auto* word = new QPushButton(QStringLiteral("Karta ze słowem"));
    auto* emoji = new QPushButton(QStringLiteral("Karta z emoji…"));
    pictureButtons->addWidget(choose);
    pictureButtons->addWidget(word);
    pictureButtons->addWidget(emoji);
    form->addRow(pictureButtons);
    headerRow->addLayout(form, 1);
    layout->addWidget(header);
    // textEdited fires for typing but not for setText(), so filling the fields does not come back
    // as an edit. The document follows each keystroke, while the stored picture is renamed once,
    // at editingFinished.
    connect(picture_, &QLineEdit::textEdited, this, [this] { HeaderEdited(); });
    connect(picture_, &QLineEdit::editingFinished, this, [this] { PictureNameFinished(); });
    connect(caption_, &QLineEdit::textEdited, this, [this] { HeaderEdited(); });
    connect(choose, &QPushButton::clicked, this, [this] { ChooseImageFile(); });
    connect(word, &QPushButton::clicked, this, [this] { MakeCard(false); });
    connect(emoji, &QPushButton::clicked, this, [this] { MakeCard(true); });

    auto* sentences = new QGroupBox(QStringLiteral("Zdania"));
    auto* grid = new QGridLayout(sentences);
    grid->addWidget(new QLabel(QStringLiteral("Przed luką")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Odpowiedź")), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Po luce")), 0, 3);
    for (int i = 0; i < kMaxSentences; ++i) {
        // The row is a member and the lambdas below capture i by value, so each signal still knows
        // its sentence after the loop ends.
        SentenceRow& row = rows_[static_cast<std::size_t>(i)];
        row.number = new QLabel(QStringLiteral("%1.").arg(i + 1));
        row.before = new QLineEdit;
        row.answer = new QLineEdit;
        row.after = new QLineEdit;
        row.before->setObjectName(QStringLiteral("before%1").arg(i));
        row.answer->setObjectName(QStringLiteral("answer%1").arg(i));
        row.after->setObjectName(QStringLiteral("after%1").arg(i));
        auto* up = new QPushButton(QStringLiteral("↑"));
        auto* down = new QPushButton(QStringLiteral("↓"));
        auto* remove = new QPushButton(QStringLiteral("Usuń"));
        up->setMaximumWidth(28);
        down->setMaximumWidth(28);
        // Grid row 0 holds the column titles, so sentence i stands in row i + 1; the add button
        // and the rule line follow the last possible sentence.
        grid->addWidget(row.number, i + 1, 0);
        grid->addWidget(row.before, i + 1, 1);
        grid->addWidget(row.answer, i + 1, 2);
        grid->addWidget(row.after, i + 1, 3);
        grid->addWidget(up, i + 1, 4);
        grid->addWidget(down, i + 1, 5);
        grid->addWidget(remove, i + 1, 6);
        // Kept so that Show() can hide the buttons together with their row.
        row.buttons = {up, down, remove};
        for (QLineEdit* edit : {row.before, row.answer, row.after})
            connect(edit, &QLineEdit::textEdited, this, [this, i] { SentenceEdited(i); });
        // The closing mark the rule puts in an emptied field shows once she
        // leaves it, not while she is typing another one.
        connect(row.after, &QLineEdit::editingFinished, this, [this, i] { ShowStoredAfter(i); });
        connect(up, &QPushButton::clicked, this, [this, i] { MoveSentence(i, -1); });
        connect(down, &QPushButton::clicked, this, [this, i] { MoveSentence(i, 1); });
        connect(remove, &QPushButton::clicked, this, [this, i] { RemoveSentence(i); });
    }
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 2);
    auto* addSentence = new QPushButton(QStringLiteral("Dodaj zdanie"));
    addSentence->setObjectName(QStringLiteral("addSentence"));
    connect(addSentence, &QPushButton::clicked, this, [this] { AddSentence(); });
    grid->addWidget(addSentence, kMaxSentences + 1, 1, 1, 1, Qt::AlignLeft);
    rule_->setObjectName(QStringLiteral("rule"));
    rule_->setWordWrap(true);
    rule_->setStyleSheet(QStringLiteral("color: #a00000;"));
    grid->addWidget(rule_, kMaxSentences + 2, 0, 1, 7);
    layout->addWidget(sentences);

    auto* sounds = new QGroupBox(QStringLiteral("Nagrania"));
    auto* soundLayout = new QVBoxLayout(sounds);
    // The member is passed on, because the constructor's parameter has been moved from.
    recordings_ = new RecordingsPanel(messenger_);
    connect(recordings_, &RecordingsPanel::changed, this, &ItemEditor::changed);
    soundLayout->addWidget(recordings_, 1);
    layout->addWidget(sounds, 1);
}

// Also the way to refresh after the sentences change: it reads everything anew from the document
// and clears old marks and messages. The project is kept as a plain pointer, so it must live as
// long as it is shown here.
void ItemEditor::Show(MaterialProject* project, int p, int k)
{
    project_ = project;
    level_ = p;
    item_ = k;
    const Item& item = project_->document.item(p, k);
    // The name the picture is stored under; it stays while the field is typed in and is what
    // PictureNameFinished() renames from.
    pictureBeforeEdit_ = item.picture;
    const bool gapInside = project_->document.GapInside(p);
    // Tells the edit handlers that the program and not the user is changing the fields.
    filling_ = true;
    picture_->setText(U(item.picture));
    caption_->setText(U(item.caption));
    for (int i = 0; i < kMaxSentences; ++i) {
        SentenceRow& row = rows_[static_cast<std::size_t>(i)];
        // An item with two sentences shows rows 0 and 1 and hides the rest.
        const bool there = i < static_cast<int>(item.sentences.size());
        for (QWidget* w : std::initializer_list<QWidget*>{row.number, row.before, row.answer, row.after})
            w->setVisible(there);
        for (QWidget* w : row.buttons)
            w->setVisible(there);
        if (!there)
            continue;
        const Sentence& sentence = item.sentences[static_cast<std::size_t>(i)];
        row.before->setText(U(sentence.before));
        row.answer->setText(U(sentence.answer));
        row.after->setText(U(sentence.after));
        row.after->setPlaceholderText(gapInside ? QStringLiteral("dalsze słowa") : QStringLiteral(". ! ?"));
        // After the gap stand the rest of the sentence, or only its mark.
        row.after->setMaximumWidth(gapInside ? QWIDGETSIZE_MAX : 60);
        // A red mark left by a refused text belongs to what was shown before. ShowStoredAfter()
        // also reads the mark, so it must not outlive that text.
        for (QLineEdit* edit : {row.before, row.answer, row.after})
            edit->setStyleSheet(QString());
    }
    rule_->setText(item.broken() ? QStringLiteral("Tego wpisu nie da się odczytać: %1 Proszę go usunąć i dodać od nowa.")
                                       .arg(U(item.brokenReason))
                                 : QString());
    filling_ = false;
    ShowPicture(item);
    recordings_->Show(project_, p, k);
}

void ItemEditor::ShowPicture(const Item& item)
{
    QPixmap pixmap;
    const auto* bytes = project_->Entry(PictureEntryName(item.picture));
    // While the name is being typed the picture is still under the old one.
    if (bytes == nullptr && item.picture != pictureBeforeEdit_)
        bytes = project_->Entry(PictureEntryName(pictureBeforeEdit_));
    // A missing entry and bytes that do not decode both leave the pixmap null, and both show the
    // same text instead of a picture.
    if (bytes != nullptr)
        pixmap = QPixmap::fromImage(DecodeAnyPicture(*bytes));
    if (pixmap.isNull()) {
        pictureView_->setPixmap(QPixmap());
        pictureView_->setText(QStringLiteral("brak obrazka"));
    } else {
        // A 512 x 512 picture shrinks to 128 x 128; one that is not square keeps its proportions
        // and fills the view along its longer side.
        pictureView_->setPixmap(pixmap.scaled(pictureView_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

void ItemEditor::ShowRule(const EditError& error)
{
    // Without an error the line is emptied, so a call after each edit also removes the message of
    // the one before.
    rule_->setText(error ? U(*error) : QString());
}

void ItemEditor::HeaderEdited()
{
    if (filling_ || !project_ || item_ < 0)
        return;
    // Name and caption are set together, so either field's edit sends both. An error is marked on
    // the name field whichever of them was typed in.
    const EditError error = project_->document.SetHeader(level_, item_, S(picture_->text()), S(caption_->text()));
    ShowRule(error);
    picture_->setStyleSheet(error ? QStringLiteral("background: #ffd8d8;") : QString());
    if (!error) {
        ShowPicture(project_->document.item(level_, item_));
        emit changed();
    }
}

void ItemEditor::PictureNameFinished()
{
    if (!project_ || item_ < 0)
        return;
    // Read from the document, so a refused name still standing in the field is not used. It is a
    // copy, which stays valid whatever the rename changes.
    const std::string picture = project_->document.item(level_, item_).picture;
    // editingFinished also comes when nothing was changed, and may come twice, on Return and on
    // leaving the field.
    if (picture == pictureBeforeEdit_)
        return;
    // Typing "kot" into "kotek" passes through "kote", yet the project is told once, from "kot" to
    // "kotek".
    project_->PictureRenamed(pictureBeforeEdit_, picture);
    pictureBeforeEdit_ = picture;
    ShowPicture(project_->document.item(level_, item_));
    emit changed();
}

void ItemEditor::SentenceEdited(int i)
{
    if (filling_ || !project_ || item_ < 0)
        return;
    const SentenceRow& row = rows_[static_cast<std::size_t>(i)];
    // The three parts go in as one sentence, because the rule may concern how they fit together;
    // for the same reason a refusal marks all three fields.
    const Sentence typed{S(row.before->text()), S(row.answer->text()), S(row.after->text())};
    const EditError error = project_->document.SetSentence(level_, item_, i, typed);
    ShowRule(error);
    for (QLineEdit* edit : {row.before, row.answer, row.after})
        edit->setStyleSheet(error ? QStringLiteral("background: #ffd8d8;") : QString());
    if (!error) {
        // Taken back from the document, since what it stores can differ from what was typed, as
        // with the closing mark.
        const Sentence& stored = project_->document.item(level_, item_).sentences[static_cast<std::size_t>(i)];
        std::vector<std::string> notes = SentenceNotes(stored);
        // A note does not refuse the text. It takes the line ShowRule() has just cleared, and only
        // the first one is shown.
        if (!notes.empty())
            rule_->setText(U(notes.front()));
        // The recordings are looked up by names made from the sentence, so a changed text may need
        // other ones.
        recordings_->Show(project_, level_, item_);
        emit changed();
    }
}

void ItemEditor::ShowStoredAfter(int i)
{
    if (filling_ || !project_ || item_ < 0)
        return;
    const auto& sentences = project_->document.item(level_, item_).sentences;
    SentenceRow& row = rows_[static_cast<std::size_t>(i)];
    // A style on the field means SentenceEdited() had its text refused. The size check covers a
    // signal from a row whose sentence is gone.
    if (i >= static_cast<int>(sentences.size()) || !row.after->styleSheet().isEmpty())
        return;  // a refused text stays for her to correct
    filling_ = true;
    row.after->setText(U(sentences[static_cast<std::size_t>(i)].after));
    filling_ = false;
}

void ItemEditor::AddSentence()
{
    if (!project_ || item_ < 0)
        return;
    // The current count is the index of the new last sentence: with three there, it becomes number
    // 3, in the fourth row.
    const int at = static_cast<int>(project_->document.item(level_, item_).sentences.size());
    if (const EditError error = project_->document.AddSentence(level_, item_, at, {"Tu jest nowe", "zdanie", ""})) {
        ShowRule(error);
        return;
    }
    emit changed();
    Show(project_, level_, item_);
    // Comes after Show(), which makes the row visible; a hidden field cannot take the focus.
    rows_[static_cast<std::size_t>(at)].before->setFocus();
}

void ItemEditor::MoveSentence(int i, int step)
{
    if (!project_ || item_ < 0)
        return;
    const int to = i + step;
    // The first sentence cannot go up (0 - 1 = -1) nor the last one down (2 + 1 = 3 of three);
    // such a click does nothing and shows no message.
    if (to < 0 || to >= static_cast<int>(project_->document.item(level_, item_).sentences.size()))
        return;
    if (const EditError error = project_->document.MoveSentence(level_, item_, i, to)) {
        ShowRule(error);
        return;
    }
    emit changed();
    Show(project_, level_, item_);
}

void ItemEditor::RemoveSentence(int i)
{
    if (!project_ || item_ < 0)
        return;
    if (const EditError error = project_->document.RemoveSentence(level_, item_, i)) {
        ShowRule(error);
        return;
    }
    emit changed();
    // The sentences after the removed one move up an index, so all rows are filled again.
    Show(project_, level_, item_);
}

void ItemEditor::ChooseImageFile()
{
    if (!project_ || item_ < 0)
        return;
    const QString file = QFileDialog::getOpenFileName(
        this, QStringLiteral("Obrazek do ćwiczenia"), QString(),
        QStringLiteral("Obrazy (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.tif *.tiff);;Wszystkie pliki (*)"));
    if (file.isEmpty())
        return;
    QImage image;
    try {
        // Read before the dialog opens, so an unreadable file is reported at once and there is an
        // image to choose the square on.
        image = ReadImageFile(PathOf(file));
    } catch (const PictureImportError& error) {
        messenger_(QStringLiteral("Obrazek"), U(error.what()), U(error.detail()));
        return;
    }
    PictureCropDialog dialog(image, this);
    // ImportPicture() reads the file again by the same function, turned upright the same way, so
    // the square chosen here fits its pixels. Cancelling leaves the old picture.
    if (dialog.exec() == QDialog::Accepted)
        ImportPicture(PathOf(file), dialog.square());
}

bool ItemEditor::ImportPicture(const fs::path& file, const std::optional<QRect>& square)
{
    if (!project_ || item_ < 0)
        return false;
    try {
        // The JPEG is finished before Put() is called, so a file that cannot be read or encoded
        // leaves the stored picture as it was. Without a square, StoredPicture() takes the centred
        // one.
        project_->Put(PictureEntryName(project_->document.item(level_, item_).picture),
                      StoredPicture(ReadImageFile(file), square));
    } catch (const PictureImportError& error) {
        messenger_(QStringLiteral("Obrazek"), U(error.what()), U(error.detail()));
        return false;
    }
    ShowPicture(project_->document.item(level_, item_));
    emit changed();
    return true;
}

void ItemEditor::MakeCard(bool emoji)
{
    if (!project_ || item_ < 0)
        return;
    const Item& item = project_->document.item(level_, item_);
    try {
        std::vector<std::uint8_t> jpeg;
        if (emoji) {
            bool ok = false;
            const QString text = QInputDialog::getText(this, QStringLiteral("Karta z emoji"),
                                                       QStringLiteral("Emoji (np. 🐱):"), QLineEdit::Normal,
                                                       QString(), &ok);
            // Cancelling or entering only spaces is no error: the picture stays and no message
            // appears.
            if (!ok || text.trimmed().isEmpty())
                return;
            jpeg = EmojiCard(S(text), item.picture);
        } else {
            // The card shows the caption when there is one, otherwise the picture's name, as the
            // caption field's placeholder promises.
            jpeg = WordCard(item.caption.empty() ? item.picture : item.caption);
        }
        // Reached only with a finished card; an emoji the font lacks has already thrown, and the
        // old picture stays.
        project_->Put(PictureEntryName(item.picture), std::move(jpeg));
    } catch (const PictureImportError& error) {
        messenger_(QStringLiteral("Obrazek"), U(error.what()), U(error.detail()));
        return;
    }
    ShowPicture(project_->document.item(level_, item_));
    emit changed();
}

void ItemEditor::StoreOwnRecording(int i, RecordingForm form, const pack::WaveSound& sound)
{
    // The panel does the storing; its changed() signal is passed on by this widget, so nothing is
    // emitted here.
    recordings_->StoreOwnRecording(i, form, sound);
}

QStringList ItemEditor::RecordingRows() const
{
    return recordings_->Rows();
}

void ItemEditor::FocusPictureName()
{
    picture_->setFocus();
    // With the whole name selected, the first key typed replaces it.
    picture_->selectAll();
}

} // namespace sentara::editor
