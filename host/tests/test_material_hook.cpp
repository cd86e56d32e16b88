// The main window carries the material tab, and it opens the chosen
// module's pack in the program's folder.
#include "fake_modules.h"
#include "main_window.h"
#include "material_tab.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace sentara::host {
namespace {

TEST(MaterialHook, TheWindowHasTheMaterialTab)
{
    QTemporaryDir dir;
    TrainingStore store;
    ASSERT_TRUE(store.Open(dir.filePath("trainings.sqlite")));
    ModuleCatalog catalog;
    catalog.LoadFrom({testing::FakeFolder("good")}, qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
    // The tab opens the chosen module's pack in the program's folder: the
    // sample pack, put there under the fake module's name.
    const QString program = dir.filePath("program");
    QDir().mkpath(program);
#ifdef SENTARA_MODULE_DIR
    ASSERT_TRUE(QFile::copy(QStringLiteral(SENTARA_MODULE_DIR "/orv_Sentara.dat"), QDir(program).filePath("orv_Fake.dat")));
#endif
    {
        MainWindow window(catalog, store, MainWindowPlaces{dir.filePath("unsaved"), program, {}});
        window.resize(1400, 760);
        window.show();
        auto* tabs = window.findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        int at = -1;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QStringLiteral("Materiał"))
                at = i;
        ASSERT_GE(at, 0);
        tabs->setCurrentIndex(at);
        auto* tab = window.findChild<editor::MaterialTab*>();
        ASSERT_NE(tab, nullptr);
        tab->SetQuiet(true);
        window.findChild<QPushButton*>(QStringLiteral("openInUse"))->click();
#ifdef SENTARA_MODULE_DIR
        // The sample pack, built beside the module.
        EXPECT_NE(tab->project(), nullptr) << tab->lastMessage().toStdString();
        tab->Select(18, 0);
        QDir().mkpath(QStringLiteral(SHOT_DIR));
        window.grab().save(QStringLiteral(SHOT_DIR "/main_window_material.png"));
#endif
        EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("trial"))->isEnabled() == (tab->project() != nullptr));
    }
    catalog.CloseAll();
}

} // namespace
} // namespace sentara::host
