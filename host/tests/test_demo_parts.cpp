#include "demo_run.h"
#include "key_script.h"
#include "message_box_watch.h"
#include "panel_settings.h"
#include "screen_recorder.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

namespace sentara::host {
namespace {

// Runs the event loop until `done` holds; a guard ends it should the code
// under test never get there, so a fault fails the test instead of hanging it.
template <class Done>
void RunUntil(Done done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
}

// A window that notes the keys it gets, in the manner of a form that runs
// its own modal loop; Esc ends the loop.
class KeyWindow : public QWidget {
public:
    QStringList keys;
    QEventLoop* modalLoop = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        keys.append(QStringLiteral("down %1").arg(event->key(), 0, 16));
        if (event->key() == Qt::Key_Escape && modalLoop != nullptr)
            modalLoop->quit();
    }
    void keyReleaseEvent(QKeyEvent* event) override { keys.append(QStringLiteral("up %1").arg(event->key(), 0, 16)); }
};

TEST(KeyScript, PressesAndReleasesEachKeyInOrderWhileAModalLoopRuns)
{
    KeyWindow window;
    window.show();
    KeyScript script(&window, {{10, Qt::Key_Return, "\r", "correct"},
                               {10, Qt::Key_N, "n", "wrong"},
                               {10, Qt::Key_Escape, "\x1b", "end"},
                               {10, Qt::Key_Return, "\r", "after the end"}});
    QEventLoop modal;
    window.modalLoop = &modal;
    QTimer::singleShot(0, &modal, [&] { script.Start(); });
    QTimer::singleShot(10000, &modal, &QEventLoop::quit);
    modal.exec();  // as ShowExerForm blocks in the module's own loop
    script.Stop();

    EXPECT_EQ(window.keys, (QStringList{"down 1000004", "up 1000004", "down 4e", "up 4e", "down 1000000", "up 1000000"}));
    ASSERT_EQ(script.log().size(), 3);
    EXPECT_TRUE(script.log()[1].contains("wrong"));
    EXPECT_TRUE(script.finished());
}

// Deletes itself on the first key, as a window closed by a key may be.
class VanishingWindow : public QWidget {
protected:
    void keyPressEvent(QKeyEvent*) override { delete this; }
};

TEST(KeyScript, AWindowThatGoesAwayEndsTheKeysSafely)
{
    auto* window = new VanishingWindow;
    KeyScript script(window, {{1, Qt::Key_Escape, "\x1b", "close"}, {1, Qt::Key_Return, "\r", "too late"}});
    script.Start();
    RunUntil([&] { return script.finished(); });
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.log().size(), 2);  // noted, but nothing reached a dead window
}

TEST(DemoKeySteps, TheTimedOutTaskIsLeftAloneLongerThanTheReactionLimit)
{
    const std::vector<KeyStep> withTimeOut = DemoKeySteps(true);
    const std::vector<KeyStep> quick = DemoKeySteps(false);
    ASSERT_FALSE(withTimeOut.empty());
    EXPECT_EQ(withTimeOut.back().key, Qt::Key_Escape);
    EXPECT_EQ(quick.back().key, Qt::Key_Escape);
    EXPECT_GT(withTimeOut.back().afterMs, 60000);
    EXPECT_LT(quick.back().afterMs, 60000);
    int correct = 0;
    int wrong = 0;
    for (const KeyStep& step : withTimeOut) {
        correct += step.key == Qt::Key_Return;
        wrong += step.key == Qt::Key_N;
    }
    EXPECT_GE(correct, 2);
    EXPECT_EQ(wrong, 1);
}

TEST(ScreenRecorder, SavesANumberedPictureOnlyWhenTheWindowChanged)
{
    QTemporaryDir dir;
    QWidget window;
    window.resize(120, 80);
    window.setAutoFillBackground(true);
    const auto paint = [&window](Qt::GlobalColor colour) {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, colour);
        window.setPalette(palette);
    };
    paint(Qt::red);
    ScreenRecorder recorder(&window, dir.path());

    recorder.CaptureNow();  // hidden: nothing to see
    EXPECT_TRUE(recorder.files().isEmpty());
    window.show();
    recorder.CaptureNow();
    recorder.CaptureNow();  // same picture
    paint(Qt::blue);
    recorder.CaptureNow();
    paint(Qt::blue);
    recorder.CaptureNow();

    ASSERT_EQ(recorder.files(), (QStringList{dir.filePath("screen_001.png"), dir.filePath("screen_002.png")}));
    const QImage first(recorder.files()[0]);
    const QImage second(recorder.files()[1]);
    EXPECT_EQ(first.size(), window.grab().size());
    EXPECT_EQ(QColor(first.pixel(5, 5)), QColor(Qt::red));
    EXPECT_EQ(QColor(second.pixel(5, 5)), QColor(Qt::blue));
    EXPECT_TRUE(recorder.error().isEmpty());
}

TEST(ScreenRecorder, AFolderThatCannotBeWrittenIsReported)
{
    QTemporaryDir dir;
    QWidget window;
    window.resize(20, 20);
    window.show();
    ScreenRecorder recorder(&window, dir.filePath("no/such/folder"));
    recorder.CaptureNow();
    EXPECT_TRUE(recorder.files().isEmpty());
    EXPECT_TRUE(recorder.error().contains("screen_001.png")) << recorder.error().toStdString();
}

// A spinner of two arrow halves that takes mouse clicks only, with no Qt
// spin box inside: the kind of control a module's panel may have.
class ArrowSpinner : public QWidget {
public:
    int position = 100;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        position += event->position().y() < height() / 2.0 ? 5 : -5;
        position = std::clamp(position, 60, 300);
    }
};

class SettingsPanel : public QWidget {
public:
    SettingsPanel()
    {
        setObjectName("Panel_Sentara");
        resize(608, 365);
        pace->setObjectName("SentaraCBSzybkosc");
        pace->addItems({"wolne", "normalne", "szybkie"});
        pace->setCurrentIndex(1);
        limit->setObjectName("SentaraCkCzasReakcji");
        spinner->setObjectName("SentaraUDCzasReakcji");
        spinner->resize(16, 24);
        spinner->setEnabled(false);
        edit->setObjectName("SentaraECzasReakcji");
        locked->setObjectName("SentaraCkLiczbaPoprawek");
        locked->setEnabled(false);
        spinBox->setObjectName("SentaraUDPoziom");
        spinBox->setRange(1, 22);
        // A control whose Qt widget sits inside a wrapper of that name.
        wrapper->setObjectName("SentaraCBKategoria");
        wrapped->addItems({"Ludzie", "Owoce i warzywa"});
        // The panel's own coupling: the limit box enables the spinner.
        QObject::connect(limit, &QCheckBox::toggled, spinner, &QWidget::setEnabled);
    }
    QComboBox* pace = new QComboBox(this);
    QCheckBox* limit = new QCheckBox(this);
    ArrowSpinner* spinner = new ArrowSpinner;
    QLineEdit* edit = new QLineEdit(this);
    QCheckBox* locked = new QCheckBox(this);
    QSpinBox* spinBox = new QSpinBox(this);
    QWidget* wrapper = new QWidget(this);
    QComboBox* wrapped = new QComboBox(wrapper);
    QWidget* group = new QWidget(this);  // the spinner sits one level deeper
    bool placed = (spinner->setParent(group), true);
};

TEST(PanelSettings, MakesSettingsByControlNameAsAUserWould)
{
    SettingsPanel panel;
    PanelSettings settings(&panel);

    EXPECT_TRUE(settings.SelectItem("SentaraCBSzybkosc", 2));
    EXPECT_EQ(panel.pace->currentIndex(), 2);
    EXPECT_TRUE(settings.SelectItem("SentaraCBKategoria", 1));
    EXPECT_EQ(panel.wrapped->currentIndex(), 1);

    // Still disabled: the limit box has not been ticked.
    EXPECT_FALSE(settings.StepSpinner("SentaraUDCzasReakcji", -1));
    EXPECT_TRUE(settings.error().contains("disabled"));
    EXPECT_TRUE(settings.SetChecked("SentaraCkCzasReakcji", true));
    EXPECT_TRUE(panel.spinner->isEnabled()) << "the panel's coupling did not run";
    EXPECT_TRUE(settings.SetChecked("SentaraCkCzasReakcji", true));  // already so: no second click
    EXPECT_TRUE(panel.limit->isChecked());

    EXPECT_TRUE(settings.StepSpinner("SentaraUDCzasReakcji", -49));
    EXPECT_EQ(panel.spinner->position, 60);
    EXPECT_TRUE(settings.StepSpinner("SentaraUDCzasReakcji", 2));
    EXPECT_EQ(panel.spinner->position, 70);
    EXPECT_TRUE(settings.StepSpinner("SentaraUDPoziom", 3));
    EXPECT_EQ(panel.spinBox->value(), 4);

    EXPECT_TRUE(settings.SetText("SentaraECzasReakcji", "60"));
    EXPECT_EQ(settings.Text("SentaraECzasReakcji"), "60");
}

TEST(PanelSettings, SaysWhatCouldNotBeSet)
{
    SettingsPanel panel;
    PanelSettings settings(&panel);
    struct Case {
        std::function<bool()> call;
        const char* error;
    };
    const Case cases[] = {
        {[&] { return settings.SelectItem("SentaraCBSzybkosc", 3); }, "has 3 items; there is no item 3"},
        {[&] { return settings.SelectItem("SentaraCBSzybkosc", -1); }, "no item -1"},
        {[&] { return settings.SelectItem("SentaraCkCzasReakcji", 0); }, "is not a list"},
        {[&] { return settings.SetChecked("SentaraNoSuchBox", true); }, "has no control SentaraNoSuchBox"},
        {[&] { return settings.SetChecked("SentaraCkLiczbaPoprawek", true); }, "could not be ticked"},
        {[&] { return settings.SetText("SentaraCBSzybkosc", "x"); }, "is not an edit"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.call()) << c.error;
        EXPECT_TRUE(settings.error().contains(QLatin1String(c.error))) << settings.error().toStdString();
    }
    EXPECT_EQ(panel.pace->currentIndex(), 1);
    EXPECT_FALSE(panel.locked->isChecked());

    PanelSettings none(nullptr);
    EXPECT_FALSE(none.SelectItem("SentaraCBSzybkosc", 2));
    EXPECT_TRUE(none.error().contains("no settings panel"));
}

TEST(MessageBoxWatch, ClosesAModalMessageBoxNobodyCanAnswer)
{
    MessageBoxWatch watch(10);
    watch.Start();
    // Should the watch fail, the guard closes the box so the test ends. It
    // dies with the test: a single shot left behind would close the message
    // box of whichever later test first runs an event loop.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget))
                box->reject();
    });
    guard.start(10000);
    const auto answer = QMessageBox::critical(nullptr, "Sentara", "Brak pliku orv_Sentara.dat");
    watch.Stop();
    EXPECT_EQ(answer, QMessageBox::Ok);
    EXPECT_EQ(watch.messages(), QStringList{"Sentara: Brak pliku orv_Sentara.dat"});
}

} // namespace
} // namespace sentara::host
