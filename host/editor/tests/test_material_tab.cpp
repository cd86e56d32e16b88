// The "Materiał" tab driven as the therapist uses it: open, pick an item,
// type, jump from a finding; screenshots of it go to the build folder.
#include "material_tab.h"
#include "picture_crop_dialog.h"
#include "picture_import.h"
#include "project_recordings.h"
#include "recording_dialog.h"

#include "platform/text.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QWheelEvent>
#include <QPushButton>
#include <QThread>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace sentara::editor {
namespace {

namespace fs = std::filesystem;

void SaveShot(QWidget& widget, const char* name)
{
    QDir().mkpath(QStringLiteral(EDITOR_SHOT_DIR));
    widget.grab().save(QStringLiteral(EDITOR_SHOT_DIR "/%1.png").arg(QLatin1String(name)));
}

void Type(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->textEdited(text);
}

// Spoken texts the tab keeps go to a cache of the test's own.
void UseTemporaryCache()
{
    struct Cache {
        std::string path;
        Cache()
        {
            std::string pattern = (fs::temp_directory_path() / "editor_cache_XXXXXX").string();
            if (mkdtemp(pattern.data()) != nullptr)
                path = pattern;
        }
        ~Cache()
        {
            std::error_code ignored;
            if (!path.empty())
                fs::remove_all(path, ignored);
        }
    };
    static const Cache cache;
    if (!cache.path.empty())
        setenv("XDG_CACHE_HOME", cache.path.c_str(), 1);
}

class TabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseTemporaryCache();
        tab_.SetQuiet(true);
        tab_.resize(1280, 720);
        tab_.show();
    }
    template <class T>
    T* Find(const char* name)
    {
        T* widget = tab_.findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    MaterialTab tab_{fs::path(SENTARA_BIN_DIR) / "orv_Sentara.dat"};
};

TEST_F(TabTest, TypingKeepsTheRulesAndShowsWhy)
{
    ASSERT_TRUE(tab_.OpenPack(fs::path(SENTARA_BIN_DIR) / "orv_Sentara.dat")) << tab_.lastMessage().toStdString();
    tab_.Select(0, 0);
    const std::string before = tab_.project()->document.Text();
    auto* answer = Find<QLineEdit>("answer0");
    auto* rule = Find<QLabel>("rule");
    Type(answer, QStringLiteral("kot2"));
    EXPECT_FALSE(rule->text().isEmpty());
    EXPECT_EQ(tab_.project()->document.Text(), before);  // refused: nothing changed
    SaveShot(tab_, "material_tab_refused");
    Type(answer, QStringLiteral("pies"));
    EXPECT_TRUE(rule->text().isEmpty()) << rule->text().toStdString();
    EXPECT_EQ(tab_.project()->document.item(0, 0).sentences.at(0).answer, "pies");
    // Emptying the mark field: the rule's full stop is stored at once and
    // shown when she leaves the field, so "!" can be typed in between.
    auto* after = Find<QLineEdit>("after0");
    Type(after, QString());
    EXPECT_EQ(after->text(), QString());
    EXPECT_EQ(tab_.project()->document.item(0, 0).sentences.at(0).after, ".");
    Type(after, QStringLiteral("!"));
    EXPECT_EQ(tab_.project()->document.item(0, 0).sentences.at(0).after, "!");
    Type(after, QString());
    emit after->editingFinished();
    EXPECT_EQ(after->text(), QStringLiteral("."));
    SaveShot(tab_, "material_tab");
    // The level line: OKRESLENIA puts the gap inside; back to an ordinary
    // level is refused while a sentence has words after its gap.
    tab_.Select(18, -1);
    auto* words = Find<QLineEdit>("levelWords");
    Type(words, QStringLiteral("OKRESLENIA"));
    EXPECT_TRUE(tab_.project()->document.GapInside(18));
    tab_.Select(22, -1);
    Type(words, QStringLiteral("Ludzie"));  // a category: its position puts nothing inside
    EXPECT_FALSE(tab_.project()->document.GapInside(22));
    tab_.Select(30, -1);
    const std::string words30 = tab_.project()->document.level(30).words;
    Type(words, QStringLiteral("Okreslenia"));
    EXPECT_EQ(tab_.project()->document.level(30).words, words30);
    EXPECT_FALSE(Find<QLabel>("levelRule")->text().isEmpty());
    SaveShot(tab_, "material_tab_level");
}

TEST_F(TabTest, FindingJumpsToItsItem)
{
    std::string pattern = (fs::temp_directory_path() / "editor_tab_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    std::ofstream(folder / "material.txt") << "POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot pije mleko.\n"
                                              "POZIOM 2\nPOJEDYNCZE 1 pies\n1. Pies je kość.\n";
    ASSERT_TRUE(tab_.OpenFolder(folder));
    auto* findings = Find<QListWidget>("findings");
    int row = -1;
    for (int r = 0; r < findings->count(); ++r)
        if (findings->item(r)->text().contains(QStringLiteral("pies.jpg")))
            row = r;
    ASSERT_GE(row, 0);
    emit findings->itemActivated(findings->item(row));
    EXPECT_EQ(Find<QLineEdit>("pictureName")->text(), QStringLiteral("pies"));
    EXPECT_EQ(Find<QTreeWidget>("materialTree")->currentItem()->parent()->indexOfChild(
                  Find<QTreeWidget>("materialTree")->currentItem()),
              0);
    // Every line of the tree carries its whole text, for where it is cut.
    const QTreeWidgetItem* level = Find<QTreeWidget>("materialTree")->topLevelItem(1);
    EXPECT_EQ(level->toolTip(0), level->text(0));
    EXPECT_EQ(level->child(0)->toolTip(0), QStringLiteral("pies — Pies je [kość]."));
    SaveShot(tab_, "material_tab_findings");
    // A missing recording selects its row.
    for (int r = 0; r < findings->count(); ++r)
        if (findings->item(r)->text().contains(QStringLiteral("Kot pije mleko_(Caly)")))
            emit findings->itemActivated(findings->item(r));
    auto* recordings = Find<QTreeWidget>("recordings");
    ASSERT_NE(recordings->currentItem(), nullptr);
    EXPECT_EQ(recordings->currentItem()->text(1), QStringLiteral("całe"));
    EXPECT_EQ(Find<QLineEdit>("pictureName")->text(), QStringLiteral("kot"));
    fs::remove_all(folder);
}

// A picture name typed letter by letter passes through other names, one of
// them another item's picture: only the name she leaves the field with
// counts, and the other picture stays where it is.
TEST_F(TabTest, RenamedPictureMovesOnceWhenTheFieldIsLeft)
{
    ASSERT_TRUE(tab_.OpenPack(fs::path(SENTARA_BIN_DIR) / "orv_Sentara.dat")) << tab_.lastMessage().toStdString();
    MaterialProject& project = *tab_.project();
    tab_.Select(0, 0);
    const std::string own = project.document.item(0, 0).picture;
    const std::string other = project.document.item(0, 1).picture;
    ASSERT_NE(own, other);
    const auto* ownBytes = project.Entry(PictureEntryName(own));
    const auto* otherBytes = project.Entry(PictureEntryName(other));
    ASSERT_TRUE(ownBytes != nullptr && otherBytes != nullptr);
    const std::vector<std::uint8_t> ownPicture = *ownBytes;
    const std::vector<std::uint8_t> otherPicture = *otherBytes;

    auto* name = Find<QLineEdit>("pictureName");
    const QString target = QString::fromStdString(other) + QStringLiteral("ek");
    for (int length = 1; length <= target.size(); ++length)
        Type(name, target.left(length));
    emit name->editingFinished();

    ASSERT_EQ(project.document.item(0, 0).picture, target.toStdString());
    ASSERT_NE(project.Entry(PictureEntryName(target.toStdString())), nullptr);
    EXPECT_EQ(*project.Entry(PictureEntryName(target.toStdString())), ownPicture);
    ASSERT_NE(project.Entry(PictureEntryName(other)), nullptr);
    EXPECT_EQ(*project.Entry(PictureEntryName(other)), otherPicture);
    EXPECT_EQ(project.Entry(PictureEntryName(own)), nullptr);
}

fs::path TempFolder()
{
    std::string pattern = (fs::temp_directory_path() / "editor_tab_XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    return pattern;
}

// A picture and an own recording made in the tab reach the saved pack, and
// the recording is still her own when the pack is opened again.
// Speaking the whole material shows a window of its own; "Przerwij" there
// stops the run and keeps what was spoken.
TEST_F(TabTest, GeneratingCanBeStoppedAndKeepsWhatWasSpoken)
{
    if (std::system("espeak-ng --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no espeak-ng here";
    const fs::path folder = TempFolder();
    {
        std::ofstream material(folder / "material.txt");
        material << "POZIOM 1\n";
        for (const char* word : {"kot", "pies", "dom", "las", "most", "ser", "chleb", "mleko", "ryba", "krowa",
                                 "zupa", "lampa", "okno", "but", "rower", "parasol", "zegar", "klucz", "statek",
                                 "pociąg", "samolot", "jabłko", "gruszka", "marchewka", "telefon", "krzesło",
                                 "stół", "kubek", "talerz", "widelec", "nóż", "łyżka", "kwiat", "drzewo", "słońce",
                                 "chmura", "deszcz", "śnieg", "wiatr", "tęcza"})
            material << "POJEDYNCZE 1 " << word << "\n1. Na obrazku widać " << word << ".\n";
    }
    ASSERT_TRUE(tab_.OpenFolder(folder));
    tab_.Select(0, 0);
    const std::size_t before = MissingForms(*tab_.project()).size();
    ASSERT_EQ(before, 80u);

    bool stopped = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<QProgressDialog*>(widget);
            if (window == nullptr || !window->isVisible() || stopped)
                continue;
            for (QPushButton* button : window->findChildren<QPushButton*>())
                if (button->text() == QStringLiteral("Przerwij")) {
                    stopped = true;
                    button->click();
                }
        }
    });
    watch.start(5);
    for (QPushButton* button : tab_.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Generuj wszystkie brakujące"))
            button->click();
    watch.stop();

    EXPECT_TRUE(stopped);
    const std::size_t left = MissingForms(*tab_.project()).size();
    EXPECT_GT(left, 0u);
    EXPECT_LT(left, before);
    EXPECT_TRUE(tab_.hasUnsavedChanges());
    fs::remove_all(folder);
}

// No synthesiser: the therapist is told, and the material, with nothing
// spoken, is not taken for changed.
TEST_F(TabTest, GeneratingWithoutASynthesiserChangesNothing)
{
    const fs::path folder = TempFolder();
    std::ofstream(folder / "material.txt") << "POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot pije mleko.\n";
    ASSERT_TRUE(tab_.OpenFolder(folder));
    tab_.Select(0, 0);
    ASSERT_FALSE(tab_.hasUnsavedChanges());
    const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    setenv("PATH", (folder / "no-programs-here").c_str(), 1);
    for (QPushButton* button : tab_.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Generuj wszystkie brakujące"))
            button->click();
    setenv("PATH", path.c_str(), 1);
    EXPECT_TRUE(tab_.lastMessage().contains(QStringLiteral("espeak-ng"))) << tab_.lastMessage().toStdString();
    EXPECT_FALSE(tab_.hasUnsavedChanges());
    EXPECT_EQ(MissingForms(*tab_.project()).size(), 2u);
    fs::remove_all(folder);
}

TEST_F(TabTest, PictureAndOwnRecordingReachThePack)
{
    const fs::path folder = TempFolder();
    std::ofstream(folder / "material.txt") << "POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot pije mleko.\n";
    QImage png(64, 48, QImage::Format_ARGB32);
    png.fill(Qt::red);
    ASSERT_TRUE(png.save(QString::fromStdString((folder / "kot.png").string())));
    ASSERT_TRUE(tab_.OpenFolder(folder));
    tab_.Select(0, 0);
    EXPECT_EQ(tab_.RecordingRows(), (QStringList{QStringLiteral("1. Kot pije, | urwane | brak"),
                                                 QStringLiteral("1. Kot pije mleko. | całe | brak")}));
    ASSERT_TRUE(tab_.ImportPicture(folder / "kot.png"));
    pack::WaveSound sound;
    sound.samples.assign(2205, 1000);
    tab_.StoreOwnRecording(0, RecordingForm::Whole, sound);
    EXPECT_EQ(tab_.RecordingRows().at(1), QStringLiteral("1. Kot pije mleko. | całe | własne"));
    EXPECT_FALSE(tab_.ImportPicture(folder / "material.txt"));  // not an image: told, nothing stored
    EXPECT_TRUE(tab_.lastMessage().contains(QStringLiteral("Nie można odczytać obrazka")));
    SaveShot(tab_, "material_tab_own_recording");

    ASSERT_TRUE(tab_.SavePackTo(folder / "out.dat")) << tab_.lastMessage().toStdString();
    EXPECT_FALSE(tab_.lastMessage().contains(QStringLiteral("paczkę w użyciu")));
    const MaterialProject again = MaterialProject::OpenPack(folder / "out.dat");
    const auto* jpeg = again.Entry("fot\\kot.jpg");
    ASSERT_NE(jpeg, nullptr);
    QImage stored;
    ASSERT_TRUE(stored.loadFromData(jpeg->data(), static_cast<int>(jpeg->size()), "JPEG"));
    EXPECT_EQ(stored.size(), QSize(512, 512));
    EXPECT_EQ(again.OriginOf("wav\\Kot pije mleko_(Caly).wav"), RecordingOrigin::Own);
    EXPECT_EQ(again.OriginOf("wav\\Kot pije_(Urwany).wav"), RecordingOrigin::Missing);
    fs::remove_all(folder);
}

// Saving over the pack in use says when the exercise will read it; the
// pack it replaced stays beside it.
TEST(MaterialTabInUse, SavingThePackInUseSaysWhenItCounts)
{
    const fs::path folder = TempFolder();
    std::ofstream(folder / "material.txt") << "POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot pije mleko.\n";
    UseTemporaryCache();
    MaterialTab tab(folder / "orv_Sentara.dat");
    tab.SetQuiet(true);
    ASSERT_TRUE(tab.OpenFolder(folder));
    ASSERT_TRUE(tab.SavePackTo(folder / "orv_Sentara.dat"));
    EXPECT_TRUE(tab.lastMessage().contains(QStringLiteral("Zapisano paczkę w użyciu")));
    ASSERT_TRUE(tab.SavePackTo(folder / "orv_Sentara.dat"));
    EXPECT_TRUE(fs::exists(folder / "orv_Sentara.dat.bak"));
    fs::remove_all(folder);
}

TEST(EditorDialogs, CropStartsOnTheCentredSquare)
{
    QImage photo(800, 500, QImage::Format_RGB32);
    photo.fill(QColor(0x80, 0xb0, 0xe0));
    PictureCropDialog crop(photo);
    crop.resize(520, 440);
    crop.show();
    SaveShot(crop, "crop_dialog");
    EXPECT_EQ(crop.square(), QRect(150, 0, 500, 500));
    // The wheel down makes it smaller around its centre; a drag moves it,
    // never out of the image.
    QWidget* view = crop.findChild<QWidget*>(QStringLiteral("cropView"));
    ASSERT_NE(view, nullptr);
    const QPointF centre(view->width() / 2.0, view->height() / 2.0);
    QWheelEvent wheel(centre, view->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    EXPECT_EQ(crop.square().size(), QSize(475, 475));
    QMouseEvent press(QEvent::MouseButtonPress, centre, view->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    const QPointF far = centre + QPointF(-1000, 0);
    QMouseEvent move(QEvent::MouseMove, far, view->mapToGlobal(far), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    EXPECT_EQ(crop.square().left(), 0);
    SaveShot(crop, "crop_dialog_moved");
}

// The recording dialog with SDL's disk driver as the microphone: the meter
// moves while the tone plays, and what it keeps is the cleaned tone.
TEST(EditorDialogs, RecordingDialogRecordsFromTheMicrophone)
{
    const fs::path input = fs::temp_directory_path() / ("editor_dialog_mic_" + std::to_string(getpid()) + ".raw");
    std::vector<std::int16_t> samples(4410, 0);  // 0.2 s of silence, then 3 s of tone
    for (int i = 0; i < 66150; ++i)
        samples.push_back(static_cast<std::int16_t>(12000 * std::sin(i * 0.07)));
    std::ofstream(input, std::ios::binary)
        .write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", input.c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "20", 1);

    RecordingDialog dialog(QStringLiteral("Na kanapie śpi kot."));
    dialog.resize(420, 220);
    dialog.show();
    SaveShot(dialog, "recording_dialog");
    const bool started = dialog.StartRecording();
    QProgressBar* meter = dialog.findChild<QProgressBar*>(QStringLiteral("meter"));
    for (int wait = 0; started && wait < 400 && meter->value() <= 0; ++wait) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(5);
    }
    SaveShot(dialog, "recording_dialog_recording");
    const int level = meter->value();
    if (started)
        dialog.StopRecording();
    SaveShot(dialog, "recording_dialog_done");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::remove(input);

    ASSERT_TRUE(started);
    EXPECT_GT(level, 20);
    ASSERT_FALSE(dialog.recording().samples.empty());
    // The leading silence is cut down to the margin kept before the sound.
    const auto first = std::find_if(dialog.recording().samples.begin(), dialog.recording().samples.end(),
                                    [](std::int16_t s) { return std::abs(int(s)) > 500; });
    EXPECT_NEAR(static_cast<double>(first - dialog.recording().samples.begin()), 1764, 40);
}

// Changing a sentence leaves its old recording behind; the button clears it.
TEST_F(TabTest, UnusedRecordingsAreRemovedOnRequest)
{
    const fs::path folder = TempFolder();
    std::ofstream(folder / "material.txt") << "POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot pije mleko.\n";
    fs::create_directories(folder / "wav");
    std::ofstream(folder / "wav" / "Kot pije mleko_(Caly).wav") << "x";
    ASSERT_TRUE(tab_.OpenFolder(folder));
    auto* remove = Find<QPushButton>("removeUnused");
    EXPECT_FALSE(remove->isEnabled());
    tab_.Select(0, 0);
    Type(Find<QLineEdit>("answer0"), QStringLiteral("wodę"));
    ASSERT_TRUE(remove->isEnabled());
    remove->click();
    EXPECT_FALSE(tab_.project()->Has("wav\\Kot pije mleko_(Caly).wav"));
    EXPECT_FALSE(remove->isEnabled());
    fs::remove_all(folder);
}

// An import replaces the pack in use while the tab shows it: the tab reads
// the new pack, but the therapist's unsaved edits are dropped only when she
// agrees, and kept edits are not saved over the new pack by "Zapisz".
struct ReplaceCase {
    const char* name;
    bool edited;            // unsaved changes in the tab before the import
    const char* answer;     // "quiet" (nobody answers), "yes", "no", "" (not asked)
    bool reloaded;          // the tab shows the new pack afterwards
};

class PackReplaced : public TabTest, public ::testing::WithParamInterface<ReplaceCase> {
protected:
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_ = fs::temp_directory_path() / ("editor_replaced_" + std::to_string(::getpid()));
};

TEST_P(PackReplaced, TabFollowsNewPack)
{
    const ReplaceCase& c = GetParam();
    fs::create_directories(dir_);
    const fs::path inUse = dir_ / "orv_Sentara.dat";
    fs::copy_file(fs::path(SENTARA_BIN_DIR) / "orv_Sentara.dat", inUse);
    MaterialProject replacement = MaterialProject::OpenPack(inUse);
    ASSERT_FALSE(replacement.document.SetLevelLine(0, "KATEGORIA", "Nowe"));
    replacement.SavePack(dir_ / "new.dat");

    tab_.SetPackInUse(inUse);
    ASSERT_TRUE(tab_.OpenPack(inUse)) << tab_.lastMessage().toStdString();
    if (c.edited) {
        tab_.Select(0, 0);
        Type(Find<QLineEdit>("answer0"), QStringLiteral("pies"));
        ASSERT_TRUE(tab_.hasUnsavedChanges());
    }
    fs::rename(dir_ / "new.dat", inUse);  // the import's install

    bool asked = false;
    tab_.SetQuiet(std::string(c.answer) == "quiet");
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
                asked = true;
                box->button(std::string(c.answer) == "yes" ? QMessageBox::Yes : QMessageBox::No)->click();
            }
        }
    });
    answer.start(10);
    tab_.PackInUseReplaced();
    answer.stop();

    EXPECT_EQ(asked, std::string(c.answer) == "yes" || std::string(c.answer) == "no");
    ASSERT_NE(tab_.project(), nullptr);
    EXPECT_EQ(tab_.project()->document.level(0).words == "Nowe", c.reloaded);
    EXPECT_EQ(tab_.hasUnsavedChanges(), !c.reloaded);
    if (!c.reloaded) {
        EXPECT_EQ(tab_.project()->document.item(0, 0).sentences.at(0).answer, "pies");
    }
    // Kept edits: "Zapisz" asks where to save instead of writing the old
    // material's edits over the new pack.
    if (!c.reloaded) {
        bool chooserShown = false;
        QTimer cancel;
        QObject::connect(&cancel, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog != nullptr && dialog->isVisible()) {
                    chooserShown = true;
                    dialog->reject();
                }
            }
        });
        cancel.start(10);
        Find<QPushButton>("save")->click();
        cancel.stop();
        EXPECT_TRUE(chooserShown);
    }
    EXPECT_EQ(MaterialProject::OpenPack(inUse).document.level(0).words, "Nowe");
}

INSTANTIATE_TEST_SUITE_P(Table, PackReplaced,
                         ::testing::Values(ReplaceCase{"unedited", false, "", true},
                                           ReplaceCase{"edits_dropped_on_yes", true, "yes", true},
                                           ReplaceCase{"edits_kept_on_no", true, "no", false},
                                           ReplaceCase{"edits_kept_unasked", true, "quiet", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pack opened from elsewhere stays as it is when the pack in use changes.
TEST_F(TabTest, OtherPackUntouchedByImport)
{
    ASSERT_TRUE(tab_.OpenPack(fs::path(SENTARA_BIN_DIR) / "orv_Sentara.dat"));
    tab_.Select(0, 0);
    Type(Find<QLineEdit>("answer0"), QStringLiteral("pies"));
    tab_.SetPackInUse(fs::temp_directory_path() / "elsewhere" / "orv_Sentara.dat");
    tab_.PackInUseReplaced();
    EXPECT_TRUE(tab_.hasUnsavedChanges());
    EXPECT_EQ(tab_.project()->document.item(0, 0).sentences.at(0).answer, "pies");
}

TEST_F(TabTest, BadPackIsReportedAndNothingOpens)
{
    EXPECT_FALSE(tab_.OpenPack("/nonexistent/orv_Sentara.dat"));
    EXPECT_TRUE(tab_.lastMessage().contains(QStringLiteral("Nie można otworzyć")));
    EXPECT_EQ(tab_.project(), nullptr);
}

} // namespace
} // namespace sentara::editor
