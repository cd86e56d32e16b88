// Where the save dialog of an export opens.
#include "export_folder.h"
#include "history_view.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace sentara::host {
namespace {

// The start folder is the remembered one if it is an existing folder, else the documents folder on
// the same condition, else the home folder. Both candidates are passed in here, while the later
// tests go through the folder that RememberExportFolder keeps.
TEST(ExportFolder, RememberedWhileItExistsElseDocuments)
{
    QTemporaryDir dir;
    const QString chosen = dir.filePath("exports");
    const QString documents = dir.filePath("Dokumenty");
    QDir().mkpath(chosen);
    QDir().mkpath(documents);
    // Opening for writing creates the file, so the fourth case has a path that exists but is not a
    // folder.
    QFile file(dir.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    struct Case {
        QString remembered;
        QString documents;
        QString expected;
    };
    const Case cases[] = {
        {{}, documents, documents},
        {chosen, documents, chosen},
        {dir.filePath("gone"), documents, documents},  // removed since
        {dir.filePath("file"), documents, documents},  // no folder
        {{}, dir.filePath("none"), QDir::homePath()},  // no documents folder either
        {{}, {}, QDir::homePath()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportStartFolder(c.remembered, c.documents), c.expected) << c.remembered.toStdString();
}

TEST(ExportFolder, RemembersTheFolderOfTheLastExport)
{
    QTemporaryDir dir;
    // The CSV is never created: only the folder part of the path counts.
    RememberExportFolder(dir.filePath("Anna - treningi.csv"));
    EXPECT_EQ(ExportFolder(), dir.path());
    // The remembered path now leads nowhere, so ExportFolder must fall back although nothing new
    // was remembered.
    dir.remove();
    EXPECT_NE(ExportFolder(), dir.path());
}

// The history's CSV and PDF buttons open their dialogs where the last
// export went.
class ExportDialog : public ::testing::TestWithParam<const char*> {};

TEST_P(ExportDialog, OpensInTheRememberedFolder)
{
    QTemporaryDir dir;
    RememberExportFolder(dir.filePath("earlier.csv"));
    HistoryView history;
    history.SetTrainings(QStringLiteral("Anna"), {StoredTraining{}});
    QString opened;
    // Queued before the click, because the dialog blocks inside click(); its own event loop then
    // runs this lambda.
    QTimer::singleShot(0, [&opened] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog != nullptr && dialog->isVisible()) {
                opened = dialog->directory().absolutePath();
                // Without this the dialog would stay open and click() would not return.
                dialog->reject();
            }
        }
    });
    auto* button = history.findChild<QPushButton*>(QLatin1String(GetParam()));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    button->click();
    // Still empty, and so a failure, if no visible file dialog was found.
    EXPECT_EQ(opened, dir.path());
}

// The values are object names, by which findChild picks the button.
INSTANTIATE_TEST_SUITE_P(History, ExportDialog, ::testing::Values("exportCsv", "pdfReport"));

} // namespace
} // namespace sentara::host
