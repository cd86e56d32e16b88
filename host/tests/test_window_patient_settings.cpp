// The main window with the real exercise module: picking a patient puts
// that patient's settings on the module's panel, and they outlive the
// window.
#include "built_module.h"
#include "main_window.h"
#include "module_catalog.h"
#include "panel_props.h"
#include "patient_list.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

namespace sentara::host {
namespace {

#ifdef SENTARA_MODULE_DIR
TEST(WindowPatientSettings, EachPatientGetsOwnSettingsBack)
{
    QTemporaryDir dir;
    const QString database = dir.filePath("trainings.sqlite");
    ModuleCatalog catalog;
    QWidget* panel = testing::LoadBuiltModulePanel(catalog);
    ASSERT_NE(panel, nullptr);
    const QString defaultPace = PropsValue(ReadPanelProps(panel), "SentaraCBSzybkosc");
    ASSERT_NE(defaultPace, "szybkie");
    qint64 anna = 0;
    qint64 jan = 0;
    {
        TrainingStore store;
        ASSERT_TRUE(store.Open(database));
        anna = *store.AddPatient("Anna");
        jan = *store.AddPatient("Jan");
        MainWindow window(catalog, store, dir.filePath("unsaved"));
        auto* patients = window.findChild<PatientList*>();
        ASSERT_NE(patients, nullptr);
        patients->Select(anna);
        ASSERT_TRUE(ApplyPanelProps(panel, ParseProps("SentaraCBSzybkosc=szybkie; SentaraEPoziom=3; ")).isEmpty());
        patients->Select(jan);
        EXPECT_EQ(PropsValue(ReadPanelProps(panel), "SentaraCBSzybkosc"), defaultPace);
        patients->Select(anna);
        EXPECT_EQ(PropsValue(ReadPanelProps(panel), "SentaraCBSzybkosc"), "szybkie");
        ASSERT_TRUE(ApplyPanelProps(panel, ParseProps("SentaraEPoziom=4; ")).isEmpty());
        window.ReturnPanels();  // as the program does before it ends
    }
    // Another window on the same database, as after a restart; the panel
    // first shows something else.
    ASSERT_TRUE(ApplyPanelProps(panel, ParseProps("SentaraCBSzybkosc=wolne; SentaraEPoziom=1; ")).isEmpty());
    TrainingStore store;
    ASSERT_TRUE(store.Open(database));
    MainWindow window(catalog, store, dir.filePath("unsaved"));
    window.findChild<PatientList*>()->Select(anna);
    const PropsList shown = ReadPanelProps(panel);
    EXPECT_EQ(PropsValue(shown, "SentaraCBSzybkosc"), "szybkie");
    EXPECT_EQ(PropsValue(shown, "SentaraEPoziom"), "4");
    window.ReturnPanels();
    catalog.CloseAll();
}
#endif

} // namespace
} // namespace sentara::host
