/*
 * Runs the tab where exercise material is opened, edited, checked and saved as a pack. The pair
 * level_ and item_, with -1 for none, ties the parts together: the tree and the findings list set
 * it, ShowSelection picks the page that fits it, and the buttons act on it. Edits go to the
 * material document first; only when it reports no error does the selection move and Changed mark
 * the material as modified and rebuild tree and findings. savedPack_ is where Save writes, and
 * when it is empty the user is asked for a file. With quiet_ set, message boxes are skipped and
 * their text stays in lastMessage_.
 */
#include "material_tab.h"

#include "item_editor.h"
#include "project_recordings.h"
#include "recordings_panel.h"
#include "sentence_recordings.h"
#include "standard_entries.h"
#include "utf8_strings.h"

#include "platform/text.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace sentara::editor {

namespace fs = std::filesystem;

namespace {

// Each tree row carries its position in these two roles. A level's own row stores -1 as its item,
// the same value item_ uses for "the level itself", so the selection handler can copy both numbers
// unchecked.
constexpr int kLevelRole = Qt::UserRole;
constexpr int kItemRole = Qt::UserRole + 1;

// The sentence as the tree shows it, the answer in brackets where the gap is.
QString ShownSentence(const Sentence& sentence, bool gapInside)
{
    // The fields "Tu jest nowe", "zdanie" and "." come out as "Tu jest nowe [zdanie].". With
    // nothing before the gap the text starts at the bracket, without a leading space.
    const QString before = U(sentence.before);
    const QString answer = QStringLiteral("[%1]").arg(U(sentence.answer));
    const QString after = U(sentence.after);
    QString shown = before.isEmpty() ? answer : before + QLatin1Char(' ') + answer;
    // A space goes in only when the gap is inside the sentence and the rest starts with a letter
    // or digit; a full stop or comma stays close to the bracket. The isEmpty test must come first,
    // because front() needs at least one character.
    if (!after.isEmpty())
        shown += (gapInside && after.front().isLetterOrNumber() ? QStringLiteral(" ") : QString()) + after;
    return shown;
}

} // namespace

// The widgets that the Build functions fill are created in the initializer list, so they exist
// before any of those functions run. removeUnused_ is the exception: BuildFindings makes it, so
// RefreshFindings must not be called before that.
MaterialTab::MaterialTab(fs::path packInUse, QWidget* parent)
    : QWidget(parent),
      packInUse_(std::move(packInUse)),
      findingsCheck_(&EditorFindings),
      title_(new QLabel),
      tree_(new QTreeWidget),
      pages_(new QStackedWidget),
      levelKeyword_(new QComboBox),
      levelWords_(new QLineEdit),
      levelRule_(new QLabel),
      findings_(new QListWidget),
      progress_(new QProgressBar),
      trial_(new QPushButton(QStringLiteral("Wypróbuj")))
{
    setObjectName(QStringLiteral("materialTab"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildToolbar());
    title_->setObjectName(QStringLiteral("materialTitle"));
    layout->addWidget(title_);

    auto* splitter = new QSplitter;
    splitter->addWidget(BuildTree());
    auto* empty = new QLabel(QStringLiteral("Proszę otworzyć paczkę albo folder z materiałem."));
    empty->setAlignment(Qt::AlignCenter);
    // The order of the addWidget calls on pages_ is fixed: 0 is the empty notice, 1 the item
    // editor, 2 the level page. ShowSelection switches by these numbers, so a new page belongs at
    // the end.
    pages_->addWidget(empty);
    itemEditor_ = new ItemEditor([this](const QString& title, const QString& text, const QString& details) {
        Message(title, text, details);
    });
    connect(itemEditor_, &ItemEditor::changed, this, [this] { Changed(); });
    pages_->addWidget(itemEditor_);
    pages_->addWidget(BuildLevelPage());
    splitter->addWidget(pages_);
    splitter->addWidget(BuildFindings());
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    splitter->setStretchFactor(2, 2);
    // Level names and sentences want the room more than the findings,
    // which wrap.
    splitter->setSizes({360, 640, 230});
    layout->addWidget(splitter, 1);

    progress_->setObjectName(QStringLiteral("saveProgress"));
    progress_->setFormat(QStringLiteral("Zapisywanie paczki: %p%"));
    progress_->hide();
    layout->addWidget(progress_);
    RefreshTree();
}

MaterialTab::~MaterialTab() = default;

QWidget* MaterialTab::BuildToolbar()
{
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto add = [row](const QString& text, const char* name, auto slot) {
        auto* button = new QPushButton(text);
        button->setObjectName(QLatin1String(name));
        row->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, slot);
        return button;
    };
    add(QStringLiteral("Nowy materiał"), "newMaterial", [this] { NewMaterial(); });
    // packInUse_ is read at the click, not when the button is built, so a path set later through
    // SetPackInUse is the one opened.
    add(QStringLiteral("Otwórz paczkę w użyciu"), "openInUse", [this] { OpenPack(packInUse_); });
    add(QStringLiteral("Otwórz paczkę…"), "openPack", [this] {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Otwórz paczkę"), QString(),
                                                          QStringLiteral("Paczki (*.dat)"));
        if (!file.isEmpty())
            OpenPack(PathOf(file));
    });
    add(QStringLiteral("Otwórz folder…"), "openFolder", [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Otwórz folder z materiałem"));
        if (!folder.isEmpty())
            OpenFolder(PathOf(folder));
    });
    add(QStringLiteral("Zapisz"), "save", [this] { Save(); });
    add(QStringLiteral("Zapisz jako…"), "saveAs", [this] { SaveAs(); });
    add(QStringLiteral("Eksportuj folder…"), "export", [this] { Export(); });
    row->addStretch(1);
    trial_->setObjectName(QStringLiteral("trial"));
    trial_->setEnabled(false);
    connect(trial_, &QPushButton::clicked, this, [this] { Trial(); });
    row->addWidget(trial_);
    return bar;
}

QWidget* MaterialTab::BuildTree()
{
    auto* box = new QGroupBox(QStringLiteral("Poziomy i kategorie"));
    auto* layout = new QVBoxLayout(box);
    tree_->setObjectName(QStringLiteral("materialTree"));
    tree_->setHeaderHidden(true);
    layout->addWidget(tree_, 1);
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // While RefreshTree rebuilds the rows, the current item changes without the user having
        // chosen anything. Without this guard those signals would overwrite level_ and item_
        // halfway through the rebuild.
        if (filling_ || current == nullptr)
            return;
        level_ = current->data(0, kLevelRole).toInt();
        item_ = current->data(0, kItemRole).toInt();
        ShowSelection();
    });
    auto* buttons = new QGridLayout;
    auto add = [this, buttons](const QString& text, int r, int c, auto slot) {
        auto* button = new QPushButton(text);
        buttons->addWidget(button, r, c);
        connect(button, &QPushButton::clicked, this, slot);
    };
    add(QStringLiteral("Dodaj poziom"), 0, 0, [this] { AddLevel(); });
    add(QStringLiteral("Dodaj ćwiczenie"), 0, 1, [this] { AddItem(); });
    add(QStringLiteral("W górę"), 1, 0, [this] { MoveSelected(-1); });
    add(QStringLiteral("W dół"), 1, 1, [this] { MoveSelected(1); });
    add(QStringLiteral("Usuń"), 2, 0, [this] { RemoveSelected(); });
    layout->addLayout(buttons);
    return box;
}


QWidget* MaterialTab::BuildLevelPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral("Wiersz poziomu"));
    auto* form = new QFormLayout(box);
    levelKeyword_->addItems({QStringLiteral("POZIOM"), QStringLiteral("KATEGORIA")});
    levelKeyword_->setObjectName(QStringLiteral("levelKeyword"));
    levelWords_->setObjectName(QStringLiteral("levelWords"));
    form->addRow(QStringLiteral("Rodzaj:"), levelKeyword_);
    form->addRow(QStringLiteral("Dalsze słowa:"), levelWords_);
    auto* hint = new QLabel(QStringLiteral(
        "Słowo OKRESLENIA stawia lukę w środku zdania; tak jest też na poziomach 19–22."));
    hint->setWordWrap(true);
    form->addRow(hint);
    levelRule_->setObjectName(QStringLiteral("levelRule"));
    levelRule_->setWordWrap(true);
    levelRule_->setStyleSheet(QStringLiteral("color: #a00000;"));
    form->addRow(levelRule_);
    layout->addWidget(box);
    layout->addStretch(1);
    // activated and textEdited fire for the user's own input only, not for setCurrentText or
    // setText. Filling the page in ShowSelection therefore does not count as an edit; filling_
    // guards the same thing a second time in LevelEdited.
    connect(levelKeyword_, &QComboBox::activated, this, [this] { LevelEdited(); });
    connect(levelWords_, &QLineEdit::textEdited, this, [this] { LevelEdited(); });
    return page;
}

QWidget* MaterialTab::BuildFindings()
{
    auto* box = new QGroupBox(QStringLiteral("Do uzupełnienia"));
    auto* layout = new QVBoxLayout(box);
    findings_->setObjectName(QStringLiteral("findings"));
    findings_->setWordWrap(true);
    layout->addWidget(findings_);
    connect(findings_, &QListWidget::itemActivated, this, [this](QListWidgetItem* entry) {
        const int row = findings_->row(entry);
        // List rows and findingList_ share their index. The row "Niczego nie brakuje." stands in
        // an otherwise empty list and has no finding behind it: row 0 is not below size 0, so
        // activating it does nothing.
        if (row < 0 || row >= static_cast<int>(findingList_.size()))
            return;
        const Finding finding = findingList_[static_cast<std::size_t>(row)];
        // A negative level marks a finding that belongs to no place in the document, so there is
        // nothing to select.
        if (finding.level < 0)
            return;
        Select(finding.level, finding.item);
        // A missing recording: its row in the recordings list.
        if (finding.kind == FindingKind::MissingRecording)
            itemEditor_->recordings()->SelectForm(finding.sentence, static_cast<RecordingForm>(finding.form));
    });
    // Passes a single click on as an activation, so the handler above serves mouse and keyboard
    // alike.
    connect(findings_, &QListWidget::itemClicked, findings_, &QListWidget::itemActivated);
    // A short caption: the button's width is the narrowest the pane can be,
    // and the levels tree beside it wants the room.
    removeUnused_ = new QPushButton(QStringLiteral("Usuń nieużywane…"));
    removeUnused_->setToolTip(QStringLiteral("Usuń nieużywane obrazki i nagrania"));
    removeUnused_->setObjectName(QStringLiteral("removeUnused"));
    removeUnused_->setEnabled(false);
    connect(removeUnused_, &QPushButton::clicked, this, [this] { RemoveUnused(); });
    layout->addWidget(removeUnused_);
    return box;
}

void MaterialTab::NewMaterial()
{
    if (modified_ && !Confirm(QStringLiteral("Materiał"),
                              QStringLiteral("Zmiany w otwartym materiale nie zostały zapisane. Zacząć nowy mimo to?")))
        return;
    // Adopt leaves savedPack_ alone, so each caller sets it afterwards. Cleared here, it makes the
    // first Save ask for a file instead of writing over the pack that was open before.
    Adopt(MaterialProject::New());
    savedPack_.clear();
}

bool MaterialTab::OpenPack(const fs::path& pack)
{
    if (modified_ && !Confirm(QStringLiteral("Materiał"),
                              QStringLiteral("Zmiany w otwartym materiale nie zostały zapisane. Otworzyć mimo to?")))
        return false;
    try {
        // The pack is read completely before Adopt is entered. If reading throws, the material
        // already open, its modified mark and savedPack_ all stay as they were.
        Adopt(MaterialProject::OpenPack(pack));
        savedPack_ = pack;
        return true;
    } catch (const ProjectError& error) {
        Message(QStringLiteral("Otwieranie paczki"), U(error.what()), U(error.detail()));
        return false;
    } catch (const std::exception& error) {
        Message(QStringLiteral("Otwieranie paczki"), U(error.what()));
        return false;
    }
}

bool MaterialTab::OpenFolder(const fs::path& folder)
{
    if (modified_ && !Confirm(QStringLiteral("Materiał"),
                              QStringLiteral("Zmiany w otwartym materiale nie zostały zapisane. Otworzyć mimo to?")))
        return false;
    try {
        Adopt(MaterialProject::OpenFolder(folder));
        // A folder is no pack to write back to, so Save will ask for a file name.
        savedPack_.clear();
        return true;
    } catch (const ProjectError& error) {
        Message(QStringLiteral("Otwieranie folderu"), U(error.what()), U(error.detail()));
        return false;
    } catch (const std::exception& error) {
        Message(QStringLiteral("Otwieranie folderu"), U(error.what()));
        return false;
    }
}

void MaterialTab::SetPackInUse(fs::path pack)
{
    packInUse_ = std::move(pack);
}

bool MaterialTab::IsPackInUse(const fs::path& pack) const
{
    // Two empty paths would count as equal in the comparison below, so material without a pack is
    // ruled out first.
    if (pack.empty())
        return false;
    std::error_code error;
    // equivalent recognises one file under different spellings, but it needs the file to exist and
    // gives false on an error. Comparing the normalised paths covers that case, for instance
    // "a/../b.dat" and "b.dat" while the file is absent.
    return fs::equivalent(pack, packInUse_, error) || pack.lexically_normal() == packInUse_.lexically_normal();
}

void MaterialTab::PackInUseReplaced()
{
    // Material from a folder, from another pack or newly begun has nothing to do with the replaced
    // file and stays open untouched.
    if (!project_ || !IsPackInUse(savedPack_))
        return;
    if (modified_) {
        // The edits are the therapist's work: kept unless she says
        // otherwise, and kept too when nobody can answer (quiet).
        const QString question = QStringLiteral(
            "Zainstalowano nowy pakiet w użyciu, a otwarty materiał z poprzedniego pakietu ma niezapisane "
            "zmiany.\n\nWczytać nowy pakiet i porzucić te zmiany?\n\nPrzy „Nie” zmiany zostają w edytorze; "
            "„Zapisz” zapyta wtedy, gdzie je zapisać, żeby nie zastąpiły nowego pakietu.");
        lastMessage_ = question;
        // Confirm is not used here because it answers yes when quiet_ is set, and that would throw
        // the edits away. Here quiet counts as no, and No is also the preselected button.
        const bool reload = !quiet_ && QMessageBox::question(this, QStringLiteral("Materiał"), question,
                                                            QMessageBox::Yes | QMessageBox::No,
                                                            QMessageBox::No) == QMessageBox::Yes;
        if (!reload) {
            savedPack_.clear();
            return;
        }
    }
    try {
        Adopt(MaterialProject::OpenPack(packInUse_));
        savedPack_ = packInUse_;
    } catch (const std::exception& error) {
        // What is shown came from the earlier pack: never saved over the new one.
        savedPack_.clear();
        // One handler takes every standard exception so that savedPack_ is cleared in each case;
        // the cast then fetches the detail text where the exception has one.
        const auto* project = dynamic_cast<const ProjectError*>(&error);
        Message(QStringLiteral("Otwieranie paczki"), U(error.what()), project ? U(project->detail()) : QString());
    }
}

void MaterialTab::Adopt(MaterialProject project)
{
    // Whatever was open is replaced without a question, so callers ask about unsaved changes
    // beforehand. modified_ is reset before RefreshTree, which writes the "(zmieniony)" mark into
    // the title. The first level becomes the selection, or -1 when the document has no levels.
    project_ = std::move(project);
    modified_ = false;
    level_ = project_->document.levels().empty() ? -1 : 0;
    item_ = -1;
    RefreshTree();
    RefreshFindings();
    ShowSelection();
}

void MaterialTab::SetFindingsCheck(FindingsCheck check)
{
    findingsCheck_ = std::move(check);
    RefreshFindings();
}

void MaterialTab::SetTrialStarter(TrialStarter starter)
{
    trialStarter_ = std::move(starter);
    // The trial button needs both a project and a starter, and they can arrive in either order.
    // RefreshTree applies the same condition, which covers a project opened after the starter was
    // set.
    trial_->setEnabled(project_ && trialStarter_);
}

void MaterialTab::Select(int p, int k)
{
    // k is -1 for the level itself or an index that exists in level p. ShowSelection checks the
    // level against the document but hands the item on as it is.
    level_ = p;
    item_ = k;
    RefreshTree();
    ShowSelection();
}

void MaterialTab::RefreshTree()
{
    // Set for the whole rebuild, because both clear and setCurrentItem can make the tree report a
    // new current item. It has to be reset at the end, or the tree would no longer react to
    // clicks.
    filling_ = true;
    tree_->clear();
    QTreeWidgetItem* current = nullptr;
    if (project_) {
        const MaterialDocument& doc = project_->document;
        QString where = project_->source.empty() ? QStringLiteral("nowy materiał") : U(project_->source.string());
        title_->setText(QStringLiteral("<b>%1</b>%2").arg(where.toHtmlEscaped(),
                                                          modified_ ? QStringLiteral(" (zmieniony)") : QString()));
        for (int p = 0; p < static_cast<int>(doc.levels().size()); ++p) {
            const Level& level = doc.level(p);
            auto* node = new QTreeWidgetItem(tree_);
            node->setText(0, QStringLiteral("%1. %2 %3 (%4)%5")
                                 .arg(p + 1)
                                 .arg(U(level.keyword), U(level.words))
                                 .arg(level.items.size())
                                 .arg(doc.GapInside(p) ? QStringLiteral(", luka w środku") : QString()));
            // The tree is narrower than most sentences: the whole text shows
            // where it is cut.
            node->setToolTip(0, node->text(0));
            node->setData(0, kLevelRole, p);
            node->setData(0, kItemRole, -1);
            if (p == level_ && item_ < 0)
                current = node;
            for (int k = 0; k < static_cast<int>(level.items.size()); ++k) {
                const Item& item = level.items[static_cast<std::size_t>(k)];
                auto* leaf = new QTreeWidgetItem(node);
                // A broken entry shows its reason and a "?" in place of the picture name, and its
                // sentences are not touched. Any other item must have at least one sentence, since
                // front() is called without a check.
                const QString first = item.broken() ? QStringLiteral("uszkodzony wpis: ") + U(item.brokenReason)
                                      : ShownSentence(item.sentences.front(), doc.GapInside(p));
                leaf->setText(0, QStringLiteral("%1 — %2").arg(U(item.broken() ? std::string("?") : item.picture),
                                                               first));
                leaf->setToolTip(0, leaf->text(0));
                leaf->setData(0, kLevelRole, p);
                leaf->setData(0, kItemRole, k);
                if (p == level_ && k == item_)
                    current = leaf;
            }
            // clear also drops which levels were unfolded, so after each rebuild only the selected
            // level is open.
            if (p == level_)
                node->setExpanded(true);
        }
    } else {
        title_->setText(QStringLiteral("Nie otwarto materiału."));
    }
    if (current)
        tree_->setCurrentItem(current);
    filling_ = false;
    trial_->setEnabled(project_ && trialStarter_);
}

void MaterialTab::RefreshFindings()
{
    findings_->clear();
    findingList_.clear();
    removeUnused_->setEnabled(false);
    if (!project_ || !findingsCheck_)
        return;
    // The rows are added in the order of findingList_, one for each finding, because the
    // activation handler finds the entry by row number. Sorting or filtering the widget alone
    // would send clicks to the wrong place.
    findingList_ = findingsCheck_(*project_);
    for (const Finding& finding : findingList_) {
        const QString where = finding.line > 0 ? QStringLiteral("wiersz %1: ").arg(finding.line) : QString();
        QString text = U(finding.text);
        // A finding with a line number reads on after "wiersz 12: " and keeps its small letter;
        // without that prefix the text starts the row and gets a capital.
        if (where.isEmpty() && !text.isEmpty())
            text[0] = text[0].toUpper();
        auto* row = new QListWidgetItem(where + text, findings_);
        row->setForeground(finding.kind == FindingKind::MaterialError     ? QColor(0xa0, 0, 0)
                           : finding.kind == FindingKind::MissingStandard ? QColor(0x60, 0x60, 0x60)
                                                                          : QColor(0x80, 0x50, 0));
    }
    if (findingList_.empty())
        new QListWidgetItem(QStringLiteral("Niczego nie brakuje."), findings_);
    removeUnused_->setEnabled(std::any_of(findingList_.begin(), findingList_.end(),
                                          [](const Finding& f) { return f.kind == FindingKind::Unused; }));
}

void MaterialTab::ShowSelection()
{
    if (!project_ || level_ < 0 || level_ >= static_cast<int>(project_->document.levels().size())) {
        pages_->setCurrentIndex(0);
        return;
    }
    if (item_ < 0) {
        filling_ = true;
        const Level& level = project_->document.level(level_);
        levelKeyword_->setCurrentText(U(level.keyword));
        levelWords_->setText(U(level.words));
        levelRule_->clear();
        filling_ = false;
        pages_->setCurrentIndex(2);
        return;
    }
    itemEditor_->Show(&*project_, level_, item_);
    pages_->setCurrentIndex(1);
}



// The page on the right is not reloaded here, because this also runs while someone is typing, and
// refilling a field would move the cursor. Callers that change the selection call ShowSelection
// themselves afterwards.
void MaterialTab::Changed()
{
    modified_ = true;
    RefreshTree();
    RefreshFindings();
    emit documentChanged();
}


void MaterialTab::Message(const QString& title, const QString& text, const QString& details)
{
    lastMessage_ = text;
    if (quiet_)
        return;
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box.setDetailedText(details);
    box.exec();
}

bool MaterialTab::Confirm(const QString& title, const QString& text)
{
    // Quiet means yes to everything asked through here, including dropping unsaved changes. A
    // question whose cautious answer is no must handle quiet_ itself, as PackInUseReplaced does.
    if (quiet_)
        return true;
    return QMessageBox::question(this, title, text) == QMessageBox::Yes;
}




void MaterialTab::LevelEdited()
{
    if (filling_ || !project_ || level_ < 0)
        return;
    const EditError error =
        project_->document.SetLevelLine(level_, S(levelKeyword_->currentText()), S(levelWords_->text()));
    // A refused line leaves the typed text in the field and shows the reason below it; the next
    // accepted edit clears the reason.
    levelRule_->setText(error ? U(*error) : QString());
    if (!error)
        Changed();
}

void MaterialTab::AddLevel()
{
    if (!project_)
        return;
    const int at = static_cast<int>(project_->document.levels().size());
    // The new level goes to the end and is numbered by its position: after 22 levels, at is 22 and
    // the line reads "POZIOM 23".
    if (const EditError error = project_->document.AddLevel(at, "POZIOM", std::to_string(at + 1))) {
        Message(QStringLiteral("Nowy poziom"), U(*error));
        return;
    }
    level_ = at;
    item_ = -1;
    Changed();
    ShowSelection();
}

void MaterialTab::AddItem()
{
    if (!project_ || level_ < 0)
        return;
    Item item;
    item.picture = "nowy obrazek";
    item.sentences.push_back({"Tu jest nowe", "zdanie", "."});
    // With a level selected the new item goes to its end; with item 2 selected it becomes item 3,
    // right after it. item_ follows only once the document has accepted the item.
    const int at = item_ < 0 ? static_cast<int>(project_->document.level(level_).items.size()) : item_ + 1;
    if (const EditError error = project_->document.AddItem(level_, at, item)) {
        Message(QStringLiteral("Nowe ćwiczenie"), U(*error));
        return;
    }
    item_ = at;
    Changed();
    ShowSelection();
    itemEditor_->FocusPictureName();
}


void MaterialTab::MoveSelected(int step)
{
    if (!project_ || level_ < 0)
        return;
    MaterialDocument& doc = project_->document;
    EditError error;
    if (item_ < 0) {
        const int to = level_ + step;
        if (to < 0 || to >= static_cast<int>(doc.levels().size()))
            return;
        error = doc.MoveLevel(level_, to);
        if (!error)
            level_ = to;
    } else {
        // Past the first or last item the item goes on to the next level.
        int toLevel = level_;
        int toItem = item_ + step;
        if (toItem < 0) {
            if (--toLevel < 0)
                return;
            // Upwards, the item lands behind the last one of the previous level: from item 0 of
            // level 1 to index 3 of level 0 if that has three items. Downwards, it becomes item 0
            // of the next level. At either end of the document nothing happens.
            toItem = static_cast<int>(doc.level(toLevel).items.size());
        } else if (toItem >= static_cast<int>(doc.level(level_).items.size())) {
            if (++toLevel >= static_cast<int>(doc.levels().size()))
                return;
            toItem = 0;
        }
        error = doc.MoveItem(level_, item_, toLevel, toItem);
        if (!error) {
            level_ = toLevel;
            item_ = toItem;
        }
    }
    if (error) {
        Message(QStringLiteral("Przenoszenie"), U(*error));
        return;
    }
    Changed();
    ShowSelection();
}



void MaterialTab::RemoveSelected()
{
    if (!project_ || level_ < 0)
        return;
    MaterialDocument& doc = project_->document;
    const bool level = item_ < 0;
    if (level && !Confirm(QStringLiteral("Usuwanie"),
                          QStringLiteral("Usunąć poziom %1 razem z jego ćwiczeniami (%2)?")
                              .arg(level_ + 1)
                              .arg(doc.level(level_).items.size())))
        return;
    const EditError error = level ? doc.RemoveLevel(level_) : doc.RemoveItem(level_, item_);
    if (error) {
        Message(QStringLiteral("Usuwanie"), U(*error));
        return;
    }
    if (level) {
        level_ = std::min(level_, static_cast<int>(doc.levels().size()) - 1);
    } else {
        // The index stays, so the following item moves into the selection. After the last of three
        // is removed, 2 becomes 1; after the only one, 0 becomes -1 and the level's page appears.
        // In the same way level_ becomes -1 when no level remains, which leads to the empty page.
        item_ = std::min(item_, static_cast<int>(doc.level(level_).items.size()) - 1);
    }
    Changed();
    ShowSelection();
}






bool MaterialTab::ImportPicture(const fs::path& file, const std::optional<QRect>& square)
{
    return itemEditor_->ImportPicture(file, square);
}

void MaterialTab::StoreOwnRecording(int i, RecordingForm form, const pack::WaveSound& sound)
{
    itemEditor_->StoreOwnRecording(i, form, sound);
}

QStringList MaterialTab::RecordingRows() const
{
    return itemEditor_->RecordingRows();
}

void MaterialTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The surrounding window is known for certain only once the tab is shown, so the filter is
    // installed here and not in the constructor. If the tab is later shown in another window, the
    // filter moves along.
    if (QWidget* top = window(); top != this && top != watchedWindow_) {
        if (watchedWindow_)
            watchedWindow_->removeEventFilter(this);
        watchedWindow_ = top;
        top->installEventFilter(this);
    }
}

bool MaterialTab::eventFilter(QObject* watched, QEvent* event)
{
    // The question comes last in the condition, so it appears only for the window's close event
    // and only with unsaved changes.
    if (watched == watchedWindow_ && event->type() == QEvent::Close && modified_
        && !Confirm(QStringLiteral("Materiał"),
                    QStringLiteral("Zmiany w materiale nie zostały zapisane. Zamknąć mimo to?"))) {
        // ignore keeps the window open, and returning true stops the event from reaching the
        // window, whose own handler could accept it again.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool MaterialTab::SavePackTo(const fs::path& pack)
{
    if (!project_)
        return false;
    // Runs before the bar is set up, because it uses the same bar with its own text and range, and
    // before SavePack, so that what it adds gets into the file.
    AddMissingStandardEntries();
    progress_->setFormat(QStringLiteral("Zapisywanie paczki: %p%"));
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    progress_->show();
    try {
        project_->SavePack(pack, [this](std::uint64_t done, std::uint64_t total) {
            // Scaled to the range of 1000: 300 of 1200 gives 250, shown as 25%. An empty total
            // counts as finished and avoids a division by zero.
            progress_->setValue(total == 0 ? 1000 : static_cast<int>(done * 1000 / total));
            // Lets the bar repaint during the save, while clicks and keys are held back so that
            // nobody edits the project as it is being written.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const ProjectError& error) {
        progress_->hide();
        Message(QStringLiteral("Zapisywanie"), U(error.what()), U(error.detail()));
        return false;
    }
    progress_->hide();
    // Reached only after a successful write. After a ProjectError the material stays marked as
    // modified and savedPack_ keeps its earlier value.
    savedPack_ = pack;
    project_->source = pack;
    modified_ = false;
    RefreshTree();
    // The module read its material when the program started and keeps it.
    std::error_code error;
    if (fs::equivalent(pack, packInUse_, error)) {
        lastMessage_ = QStringLiteral("Zapisano paczkę w użyciu. Ćwiczenie wczyta nowy materiał przy następnym "
                                      "uruchomieniu programu; „Wypróbuj” pokazuje go od razu.");
        if (!quiet_)
            QMessageBox::information(this, QStringLiteral("Zapisywanie"), lastMessage_);
    }
    return true;
}

void MaterialTab::AddMissingStandardEntries()
{
    if (MissingStandardEntries(*project_).empty())
        return;
    progress_->setFormat(QStringLiteral("Przygotowanie stałych dźwięków i obrazków…"));
    // A range from 0 to 0 makes the bar show activity without a percentage, since the amount of
    // work is not known here.
    progress_->setRange(0, 0);
    progress_->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QTemporaryDir work;
    try {
        // A missing temporary folder is thrown as a speech error so that it ends in the same
        // message as a failed synthesis. Neither stops the save: the pack is then written without
        // these entries.
        if (!work.isValid())
            throw pack::SpeechError("no temporary folder");
        AddStandardEntries(*project_, pack::Speaker({}, fs::path(work.path().toStdString()), SpeechCacheFolder()));
    } catch (const pack::SpeechError&) {
        Message(QStringLiteral("Zapisywanie"),
                QStringLiteral("Nie udało się wygenerować stałych dźwięków paczki (czy jest espeak-ng?). "
                               "Paczka zostanie zapisana bez nich; ćwiczenie nie odtworzy wtedy poleceń."));
    }
    progress_->hide();
    RefreshFindings();
}

void MaterialTab::RemoveUnused()
{
    if (!project_)
        return;
    const std::vector<std::string> unused = UnusedEntries(*project_);
    if (unused.empty()
        || !Confirm(QStringLiteral("Porządki"),
                    QStringLiteral("Usunąć z paczki %1 obrazków i nagrań, których nie używa żadne ćwiczenie?")
                        .arg(unused.size())))
        return;
    for (const std::string& name : unused)
        project_->Remove(name);
    Changed();
    ShowSelection();
}

void MaterialTab::Save()
{
    if (!project_)
        return;
    // Empty for new material, for a folder, and after a replaced pack in use was declined or could
    // not be read.
    if (savedPack_.empty())
        SaveAs();
    else
        SavePackTo(savedPack_);
}

void MaterialTab::SaveAs()
{
    if (!project_)
        return;
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz paczkę"),
                                                      U(packInUse_.string()), QStringLiteral("Paczki (*.dat)"));
    if (!file.isEmpty())
        SavePackTo(PathOf(file));
}

void MaterialTab::Export()
{
    if (!project_)
        return;
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Eksportuj do folderu"));
    if (folder.isEmpty())
        return;
    try {
        // An export does not count as saving: modified_ and savedPack_ stay as they are, and
        // closing the window still asks about unsaved changes.
        project_->ExportFolder(PathOf(folder));
    } catch (const ProjectError& error) {
        Message(QStringLiteral("Eksport"), U(error.what()), U(error.detail()));
    }
}

void MaterialTab::Trial()
{
    if (!project_ || !trialStarter_)
        return;
    if (savedPack_.empty()) {
        SaveAs();
        // SaveAs returns nothing, so a cancelled dialog or a failed write shows only in savedPack_
        // still being empty. The trial works from the file on disk, so it starts only after a save
        // that succeeded.
        if (savedPack_.empty())
            return;
    } else if (!SavePackTo(savedPack_)) {
        return;
    }
    trialStarter_(savedPack_);
}

} // namespace sentara::editor
