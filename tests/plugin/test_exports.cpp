// Whole trainings through the exported functions, as a Qt host runs them:
// the library is loaded with dlopen, keys reach the exercise window as Qt
// key events while ShowExerForm runs its modal loop, and the results come
// back through the callback. The test program lies next to the sample
// archive, so the module finds its material.
#include <sentara/plugin.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Exports {
    int (*initialize)(void*, void*) = nullptr;
    int (*show)(int32_t, int32_t) = nullptr;
    void* (*exerForm)() = nullptr;
    void* (*propForm)() = nullptr;
    void* (*panel)() = nullptr;
    void (*finalize)() = nullptr;
    int (*setCallback)(ResultsCallback) = nullptr;
};

// What a host keeps of one callback: the record and copies of its texts.
struct Received {
    TRN_RESULTS record{};
    std::optional<std::string> script;
    std::string props;
};

std::vector<Received> received;

void OnResults(const TRN_RESULTS* results)
{
    Received copy;
    copy.record = *results;
    if (results->Script != nullptr)
        copy.script = results->Script;
    copy.props = results->Props != nullptr ? results->Props : "";
    received.push_back(copy);
}

template <class F>
void Resolve(void* library, const char* name, F& function)
{
    function = reinterpret_cast<F>(dlsym(library, name));
    ASSERT_NE(function, nullptr) << name;
}

class ExportsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        library_ = dlopen(SENTARA_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library_, nullptr) << dlerror();
        Resolve(library_, "InitializeScriptForms", m.initialize);
        Resolve(library_, "ShowExerForm", m.show);
        Resolve(library_, "GetExerFormAddress", m.exerForm);
        Resolve(library_, "GetPropFormAddress", m.propForm);
        Resolve(library_, "GetPanelAddress", m.panel);
        Resolve(library_, "FinalizeScriptForms", m.finalize);
        Resolve(library_, "SetCallbackFunction", m.setCallback);
        ASSERT_EQ(m.initialize(qApp, nullptr), 0);
        received.clear();
    }

    void TearDown() override
    {
        if (m.finalize != nullptr)
            m.finalize();
        if (library_ != nullptr)
            dlclose(library_);
    }

    // Presses Esc in the exercise window twice once its modal loop runs:
    // the first shows the closing message, the second closes at once.
    void EndWithEscapeTwice()
    {
        QTimer::singleShot(0, [this] {
            auto* window = static_cast<QWidget*>(m.exerForm());
            for (int i = 0; i < 2; ++i) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
                QApplication::sendEvent(window, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
                QApplication::sendEvent(window, &release);
            }
        });
    }

    Exports m;

private:
    void* library_ = nullptr;
};

TEST_F(ExportsTest, EscapeBeforeTheFirstTaskReportsAnEmptyBrokenTraining)
{
    m.setCallback(OnResults);
    EndWithEscapeTwice();
    ASSERT_EQ(m.show(7, 42), 0);
    ASSERT_EQ(received.size(), 1u);
    const TRN_RESULTS& r = received[0].record;
    EXPECT_EQ(r.HostArg1, 7);
    EXPECT_EQ(r.HostArg2, 42);
    EXPECT_EQ(r.UsrBreak, 1);
    EXPECT_EQ(r.Total, 0);
    EXPECT_EQ(r.Correct + r.Incorrect, 0);
    EXPECT_EQ(r.LevelStart, 100);
    EXPECT_EQ(r.MinReaction, 60.0f);
    EXPECT_EQ(r.MaxReaction, 0.0f);
    EXPECT_EQ(r.Percent, 0.0);
    EXPECT_GE(r.WorkTime, 0.0);
    EXPECT_LT(r.WorkTime, 60.0 / 86400.0);
    EXPECT_FALSE(received[0].script.has_value() && !received[0].script->empty());
    // The settings text of the panel: KEY=VALUE pairs of the module's controls.
    EXPECT_NE(received[0].props.find("SentaraEPoziom="), std::string::npos) << received[0].props;
}

TEST_F(ExportsTest, TwoTrainingsInARowEachReportOnceWithTheirOwnHostValues)
{
    m.setCallback(OnResults);
    EndWithEscapeTwice();
    ASSERT_EQ(m.show(1, 2), 0);
    EndWithEscapeTwice();
    ASSERT_EQ(m.show(3, 4), 0);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].record.HostArg1, 3);
    EXPECT_EQ(received[1].record.HostArg2, 4);
    EXPECT_EQ(received[1].record.Total, 0);
    EXPECT_EQ(received[1].record.LevelStart, 100);
    EXPECT_EQ(received[1].props, received[0].props);
}

TEST_F(ExportsTest, WithoutACallbackTheTrainingStillEnds)
{
    m.setCallback(OnResults);
    m.setCallback(nullptr);
    EndWithEscapeTwice();
    EXPECT_EQ(m.show(5, 6), 0);
    EXPECT_TRUE(received.empty());
}

TEST_F(ExportsTest, APanelEmbeddedInTheHostIsDestroyedByFinalize)
{
    QWidget hostWindow;
    auto* panel = static_cast<QWidget*>(m.panel());
    ASSERT_NE(panel, nullptr);
    panel->setParent(&hostWindow);
    QPointer<QWidget> watch(panel);
    m.finalize();
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(m.panel(), nullptr);
    EXPECT_EQ(m.exerForm(), nullptr);
    EXPECT_EQ(m.show(1, 1), -1);
}

// A host that finalises the module from inside its results callback, and
// tries to start it again there: the window that is closing must stay until
// ShowExerForm has returned, and the start is refused.
Exports* exportsInCallback = nullptr;
int initialiseInCallback = 0;

void FinaliseFromTheCallback(const TRN_RESULTS* results)
{
    OnResults(results);
    exportsInCallback->finalize();
    initialiseInCallback = exportsInCallback->initialize(qApp, nullptr);
}

TEST_F(ExportsTest, FinalizeInsideTheCallbackTakesEffectAfterTheTraining)
{
    exportsInCallback = &m;
    m.setCallback(FinaliseFromTheCallback);
    EndWithEscapeTwice();
    EXPECT_EQ(m.show(11, 12), 0);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].record.HostArg1, 11);
    EXPECT_EQ(initialiseInCallback, -1);
    EXPECT_EQ(m.exerForm(), nullptr);
    EXPECT_EQ(m.panel(), nullptr);
    EXPECT_EQ(m.show(1, 1), -1);
}

TEST_F(ExportsTest, InitialisingAgainReplacesTheWindows)
{
    ASSERT_EQ(m.initialize(qApp, nullptr), 0);
    EXPECT_NE(m.exerForm(), nullptr);
    m.setCallback(OnResults);
    EndWithEscapeTwice();
    EXPECT_EQ(m.show(8, 9), 0);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].record.HostArg1, 8);
}

} // namespace
