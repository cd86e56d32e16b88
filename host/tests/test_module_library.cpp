/*
 * Checks how a module's shared library is opened, started, called and closed, and how a catalog
 * gathers such libraries from folders. ModuleLibrary::Open hands back an object even for a file
 * that cannot be used, so the tests read loaded(), ready() and error() instead of looking for
 * null. The fake modules leave a trace of the calls they get, which CallLog returns in order.
 * Destroying a ModuleLibrary finalises a module whose start was tried, so the call tests keep it
 * in an inner block and compare the log after that block.
 */
#include "fake_modules.h"
#include "module_catalog.h"
#include "module_library.h"
#include "results_relay.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>

namespace sentara::host {
namespace {

using testing::CallLog;
using testing::FakeFolder;
using testing::GoodFake;

QApplication* App()
{
    // Gives null when the running application is not a QApplication, for example a plain
    // QCoreApplication.
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

TEST(ModuleLibrary, LoadsTheFakeAndDecodesItsDescription)
{
    // Opening alone is enough to read the description; starting the module is the separate step
    // Initialize, which this test leaves out.
    const auto module = ModuleLibrary::Open(GoodFake());
    ASSERT_TRUE(module->loaded()) << module->error().toStdString();
    EXPECT_TRUE(module->missingSymbols().isEmpty());
    EXPECT_TRUE(module->error().isEmpty());
    EXPECT_EQ(module->info().category, QStringLiteral("Ekspresja"));
    EXPECT_EQ(module->info().title, QStringLiteral("Ćwiczenie próbne"));
    EXPECT_EQ(module->info().ident, QStringLiteral("Fake"));
    EXPECT_FALSE(module->ready());  // not initialised yet
}

// The module is called in the documented order and finalised before it is unloaded.
TEST(ModuleLibrary, CallOrderFinalisedBeforeUnload)
{
    // The log is set up before the module is opened and outlives it, so the calls made during
    // destruction are caught as well.
    CallLog log;
    {
        const auto module = ModuleLibrary::Open(GoodFake());
        ASSERT_TRUE(module->Initialize(App(), QGuiApplication::primaryScreen()));
        EXPECT_TRUE(module->ready());
        module->SetCallback(&ReceiveResults);
        EXPECT_EQ(module->ShowExerForm(7, 42), 0);
    }
    TakeReceivedResults();
    // The last two entries come from the destructor. The callback is cleared before the module is
    // finalised, so it holds no host function any more while it shuts down.
    EXPECT_EQ(log.calls(), (QStringList{"InitializeScriptForms", "SetCallbackFunction set", "ShowExerForm 7 42",
                                        "SetCallbackFunction cleared", "FinalizeScriptForms"}));
}

TEST(ModuleLibrary, AModuleThatWasNotInitialisedIsNeverAskedForATraining)
{
    CallLog log;
    {
        const auto module = ModuleLibrary::Open(GoodFake());
        // The -1 is the library object's own answer: the empty log below shows that the call did
        // not get through to the module.
        EXPECT_EQ(module->ShowExerForm(1, 1), -1);
        EXPECT_EQ(module->exerciseWindow(), nullptr);
    }
    // Nothing was started, so nothing is finalised either.
    EXPECT_TRUE(log.calls().isEmpty());
}

TEST(ModuleLibrary, AModuleThatRefusesToStartIsReportedAndStillFinalised)
{
    CallLog log;
    {
        const auto module = ModuleLibrary::Open(FakeFolder("init_fails") + "/liborv_FakeInitFails.so");
        // Loading and starting fail separately: this library has all its functions and counts as
        // loaded, yet never becomes ready.
        ASSERT_TRUE(module->loaded());
        EXPECT_FALSE(module->Initialize(App(), nullptr));
        EXPECT_FALSE(module->ready());
        EXPECT_TRUE(module->error().contains("InitializeScriptForms zwróciło -1")) << module->error().toStdString();
        module->SetCallback(&ReceiveResults);  // must not reach the module
        EXPECT_EQ(module->ShowExerForm(1, 1), -1);
    }
    // FinalizeScriptForms is the one call allowed after a failed start.
    EXPECT_EQ(log.calls(), (QStringList{"InitializeScriptForms", "FinalizeScriptForms"}));
}

// A file that Open must turn down. make is a plain function pointer, so its lambdas capture
// nothing and get the temporary folder as an argument; reason is a UTF-8 part of the expected
// error.
struct BadLibraryCase {
    const char* name;
    // Makes the file in `folder` and returns its path.
    QString (*make)(const QString& folder);
    const char* reason;
};

const BadLibraryCase kBadLibraries[] = {
    {"missing symbol",
     [](const QString&) { return FakeFolder("no_callback") + "/liborv_FakeNoCallback.so"; },
     "brak funkcji SetCallbackFunction"},
    {"not a library",
     [](const QString& folder) {
         const QString path = folder + "/liborv_Junk.so";
         // The file object is destroyed when the lambda returns, which writes out and closes the
         // file before Open reads it.
         QFile file(path);
         file.open(QIODevice::WriteOnly);
         file.write("this is not a shared library\n");
         return path;
     },
     "nie daje się wczytać"},
    {"no such file", [](const QString& folder) { return folder + "/liborv_Missing.so"; }, "nie daje się wczytać"},
};

TEST(ModuleLibrary, ALibraryThatIsNoUsableModuleIsKeptWithTheReason)
{
    QTemporaryDir folder;
    for (const BadLibraryCase& c : kBadLibraries) {
        SCOPED_TRACE(c.name);
        const auto module = ModuleLibrary::Open(c.make(folder.path()));
        EXPECT_FALSE(module->loaded());
        EXPECT_FALSE(module->Initialize(App(), nullptr));
        EXPECT_EQ(module->ShowExerForm(1, 1), -1);
        EXPECT_TRUE(module->error().contains(QString::fromUtf8(c.reason))) << module->error().toStdString();
        // Listed under its file name when it could not describe itself.
        EXPECT_TRUE(module->info().title.startsWith("liborv_"));
    }
}

TEST(ModuleLibrary, ReportsEveryMissingFunctionByName)
{
    const auto module = ModuleLibrary::Open(FakeFolder("no_callback") + "/liborv_FakeNoCallback.so");
    // The whole list is compared, so a function wrongly reported as missing would fail the test
    // too.
    EXPECT_EQ(module->missingSymbols(), QStringList{"SetCallbackFunction"});
}

// A temporary folder with four files named like modules, of which one starts, one refuses to
// start, one lacks a function and one is no library, plus two files whose names do not fit.
class ModuleCatalogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        Copy(FakeFolder("good") + "/liborv_Fake.so");
        Copy(FakeFolder("init_fails") + "/liborv_FakeInitFails.so");
        Copy(FakeFolder("no_callback") + "/liborv_FakeNoCallback.so");
        Write("liborv_Junk.so", "not a library");
        // Not named like a module: never opened.
        Write("libsomething.so", "not a module");
        Write("liborv_Notes.txt", "not a module");
    }
    // A failed ASSERT leaves only this helper, but GoogleTest skips the test body after a fatal
    // failure during SetUp, so no test runs on a half-filled folder.
    void Copy(const QString& from)
    {
        ASSERT_TRUE(QFile::copy(from, dir_.filePath(QFileInfo(from).fileName())));
    }
    void Write(const char* name, const char* content)
    {
        QFile file(dir_.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QTemporaryDir dir_;
};

TEST_F(ModuleCatalogTest, ListsEveryModuleFileWithTheReasonOfThoseThatFailed)
{
    ModuleCatalog catalog;
    // The result counts the modules that are ready, 1 of the 4 listed. The folder that does not
    // exist is passed over and does not stop the search.
    EXPECT_EQ(catalog.LoadFrom({dir_.path(), dir_.path() + "/no-such-folder"}, App(), nullptr), 1);

    struct Expected {
        const char* file;
        bool ready;
        const char* reason;
    };
    // Compared by position, so the catalog must list the files sorted by name: "liborv_Fake.so"
    // comes before "liborv_FakeInitFails.so" because '.' sorts before 'I'.
    const Expected expected[] = {
        {"liborv_Fake.so", true, ""},
        {"liborv_FakeInitFails.so", false, "InitializeScriptForms zwróciło -1"},
        {"liborv_FakeNoCallback.so", false, "brak funkcji SetCallbackFunction"},
        {"liborv_Junk.so", false, "nie daje się wczytać"},
    };
    ASSERT_EQ(catalog.modules().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ModuleLibrary& module = *catalog.modules()[i];
        SCOPED_TRACE(expected[i].file);
        EXPECT_EQ(QFileInfo(module.path()).fileName(), QLatin1String(expected[i].file));
        EXPECT_EQ(module.ready(), expected[i].ready);
        EXPECT_TRUE(module.error().contains(QString::fromUtf8(expected[i].reason))) << module.error().toStdString();
    }
    ASSERT_NE(catalog.firstReady(), nullptr);
    EXPECT_EQ(catalog.firstReady()->info().ident, QStringLiteral("Fake"));
}

TEST_F(ModuleCatalogTest, AFolderNamedTwiceIsSearchedOnce)
{
    // The same folder spelled differently, so comparing the path texts would not be enough.
    // Searched twice it would give 8 files instead of 4.
    const QString same = dir_.path() + "/./";
    EXPECT_EQ(ModuleCatalog::FindModuleFiles({dir_.path(), same}).size(), 4);
}

TEST_F(ModuleCatalogTest, ClosingFinalisesEveryStartedModule)
{
    CallLog log;
    ModuleCatalog catalog;
    catalog.LoadFrom({dir_.path()}, App(), nullptr);
    // Closed explicitly so that the emptied list and the log can be checked while the catalog
    // still exists. The other two files never got as far as a start and add no call.
    catalog.CloseAll();
    EXPECT_TRUE(catalog.modules().empty());
    EXPECT_EQ(log.calls().count("FinalizeScriptForms"), 2);  // the good one and the one that refused
}

} // namespace
} // namespace sentara::host
