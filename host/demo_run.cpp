#include "demo_run.h"

#include "message_box_watch.h"
#include "module_catalog.h"
#include "panel_settings.h"
#include "results_relay.h"
#include "screen_recorder.h"
#include "training_saver.h"
#include "checked_file.h"
#include "training_store.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScreen>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace sentara::host {
namespace {

// The pace list's third item is the fast pace, at which most screens of the
// exercise last a third as long.
constexpr int kFastPace = 2;
// The shortest reaction limit the panel allows, in seconds.
constexpr int kReactionLimit = 60;
constexpr int kSpinnerPresses = (300 - 60) / 5 + 1;
// After the last key the training should close within a few ticks; this
// much more time is given before the demo steps in.
constexpr int kGraceMs = 30000;

void Say(const QString& text)
{
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

void Complain(const QString& text)
{
    std::fprintf(stderr, "orvalis-host: %s\n", text.toLocal8Bit().constData());
}

void ListModules(const ModuleCatalog& catalog)
{
    for (const auto& module : catalog.modules()) {
        if (module->ready())
            Say(QStringLiteral("module %1: %2 / %3").arg(module->path(), module->info().category, module->info().title));
        else
            Complain(QStringLiteral("module %1 %2").arg(module->path(), module->error()));
    }
}

// Makes the settings on the module's panel. A setting the panel does not
// take is reported and the demo goes on with the module's default.
void ApplySettings(QWidget* panel, bool withTimeOut, QStringList& notes)
{
    if (panel == nullptr) {
        notes.append(QStringLiteral("the module has no settings panel: its defaults are used"));
        Complain(notes.back());
        return;
    }
    PanelSettings settings(panel);
    const auto note = [&](bool ok, const QString& what) {
        if (ok) {
            notes.append(what);
        } else {
            notes.append(QStringLiteral("%1: not set, %2").arg(what, settings.error()));
            Complain(QStringLiteral("setting \"%1\" not made: %2").arg(what, settings.error()));
        }
    };
    note(settings.SelectItem(QStringLiteral("SentaraCBSzybkosc"), kFastPace), QStringLiteral("pace: fast"));
    if (!withTimeOut)
        return;
    // The limit box enables its spinner and edit, so it is ticked first.
    note(settings.SetChecked(QStringLiteral("SentaraCkCzasReakcji"), true), QStringLiteral("reaction time limit: on"));
    // Down to the spinner's minimum (60 s), however far up it was: its
    // range is 60 to 300 in steps of 5.
    note(settings.StepSpinner(QStringLiteral("SentaraUDCzasReakcji"), -kSpinnerPresses),
         QStringLiteral("reaction time spinner: down to its minimum"));
    note(settings.SetText(QStringLiteral("SentaraECzasReakcji"), QString::number(kReactionLimit)),
         QStringLiteral("reaction time edit: %1 s").arg(kReactionLimit));
}

std::optional<qint64> DemoPatient(TrainingStore& store)
{
    const QString name = QStringLiteral("Demo patient");
    for (const Patient& patient : store.Patients()) {
        if (patient.name == name)
            return patient.id;
    }
    return store.AddPatient(name);
}

// Steps in when the training does not end after the last key: Esc twice
// (the second closes a closing message at once), then the window is
// closed, and at last the demo gives up rather than hang.
class Watchdog {
public:
    Watchdog(QWidget* window, int afterMs) : window_(window)
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { StepIn(); });
        timer_.start(afterMs);
    }
    void Stop() { timer_.stop(); }

private:
    void StepIn()
    {
        if (window_ == nullptr)
            return;
        ++stage_;
        Complain(QStringLiteral("the training is still running; stepping in (%1)").arg(stage_));
        if (stage_ <= 2) {
            SendKey(window_, Qt::Key_Escape, QStringLiteral("\x1b"));
        } else if (stage_ == 3) {
            window_->close();
        } else {
            Complain(QStringLiteral("the exercise window does not close; giving up"));
            std::_Exit(3);
        }
        timer_.start(5000);
    }

    QPointer<QWidget> window_;
    QTimer timer_;
    int stage_ = 0;
};

QJsonObject DemoReport(const ModuleLibrary& module, int showResult, const QStringList& settings,
                       const KeyScript& keys, const ScreenRecorder& screens, const MessageBoxWatch& boxes)
{
    return QJsonObject{
        {QStringLiteral("module"), QJsonObject{{QStringLiteral("path"), module.path()},
                                               {QStringLiteral("Category"), module.info().category},
                                               {QStringLiteral("Title"), module.info().title},
                                               {QStringLiteral("Ident"), module.info().ident}}},
        {QStringLiteral("ShowExerForm"), showResult},
        {QStringLiteral("settings"), QJsonArray::fromStringList(settings)},
        {QStringLiteral("keys"), QJsonArray::fromStringList(keys.log())},
        {QStringLiteral("screens"), QJsonArray::fromStringList(screens.files())},
        {QStringLiteral("message_boxes"), QJsonArray::fromStringList(boxes.messages())},
    };
}

} // namespace

std::vector<KeyStep> DemoKeySteps(bool withTimeOut)
{
    // At the fast pace the instruction stays 3 s; a correct answer then
    // takes about 7 s to its next task (judgement 1 s, answer shown 5 s,
    // then 1 s), a wrong one about 11 s (4 s more of feedback). The delays
    // leave a few seconds' margin so each key meets a task on screen; a key
    // pressed between tasks would be ignored by the window.
    std::vector<KeyStep> steps = {
        {5000, Qt::Key_Return, QStringLiteral("\r"), QStringLiteral("Enter: answer correct")},
        {10000, Qt::Key_Return, QStringLiteral("\r"), QStringLiteral("Enter: answer correct")},
        {10000, Qt::Key_Return, QStringLiteral("\r"), QStringLiteral("Enter: answer correct")},
        {10000, Qt::Key_N, QStringLiteral("n"), QStringLiteral("N: answer wrong")},
        {14000, Qt::Key_Pause, QString(), QStringLiteral("Pause: pause with the summary")},
        {4000, Qt::Key_Pause, QString(), QStringLiteral("Pause: go on")},
    };
    if (withTimeOut) {
        // Nobody judges this task: 60 s of reaction limit (the pause does
        // not count) then "MINĄŁ CZAS", the answer, and the next task.
        steps.push_back({75000, Qt::Key_Escape, QStringLiteral("\x1b"), QStringLiteral("Esc: end after the timed-out task")});
    } else {
        steps.push_back({5000, Qt::Key_Escape, QStringLiteral("\x1b"), QStringLiteral("Esc: end the training")});
    }
    return steps;
}

int RunDemo(QApplication& application, const CommandLine& line, const QStringList& moduleFolders)
{
    const QString folder = QDir(line.demoFolder).absolutePath();
    if (!QDir().mkpath(folder)) {
        Complain(QStringLiteral("cannot create the output folder %1").arg(folder));
        return 2;
    }
    // Started first: a module may show a message box while it initialises.
    MessageBoxWatch boxes;
    boxes.Start();

    TrainingStore store;
    // The demo's own file, unless --db names a database (a server, say).
    const QString databasePath =
        line.databasePath.isEmpty() ? QDir(folder).filePath(QStringLiteral("trainings.sqlite")) : line.databasePath;
    if (!store.Open(databasePath)) {
        Complain(store.error());
        return 1;
    }

    ModuleCatalog catalog;
    catalog.LoadFrom(moduleFolders, &application, QGuiApplication::primaryScreen());
    ListModules(catalog);
    ModuleLibrary* module = catalog.firstReady();
    if (module == nullptr) {
        Complain(QStringLiteral("no usable exercise module in %1").arg(moduleFolders.join(QStringLiteral(", "))));
        return 1;
    }
    module->SetCallback(&ReceiveResults);

    const bool withTimeOut = !line.quick;
    QStringList settingsNotes;
    QWidget* panel = module->panel();
    ApplySettings(panel, withTimeOut, settingsNotes);
    if (panel != nullptr) {
        QString pictureError;
        if (!SavePngChecked(panel->grab().toImage(), QDir(folder).filePath(QStringLiteral("settings.png")),
                            pictureError))
            Complain(pictureError);
    }

    const std::optional<qint64> patient = DemoPatient(store);
    const int next = patient ? store.NextTrainingNumber(*patient) : -1;
    if (!patient || next < 0) {
        Complain(store.error());
        return 1;
    }
    const TrainingOwner owner{*patient, next, module->info().ident, QStringLiteral("Demo patient")};

    QWidget* window = module->exerciseWindow();
    if (window == nullptr)
        Complain(QStringLiteral("the module has no exercise window: no keys are pressed and no screens saved"));
    else
        Say(withTimeOut ? QStringLiteral("the demo waits for one 60-second time-out: about two and a half minutes")
                        : QStringLiteral("quick demo without a time-out: about a minute"));
    ScreenRecorder screens(window, folder);
    KeyScript keys(window, DemoKeySteps(withTimeOut));
    Watchdog watchdog(window, keys.durationMs() + kGraceMs);
    // The recorder and the keys start inside ShowExerForm's modal loop, at
    // its first turn; the context object cancels that if no loop runs.
    QObject starter;
    if (window != nullptr) {
        QTimer::singleShot(0, &starter, [&] {
            screens.Start();
            screens.CaptureNow();
            keys.Start();
        });
    }
    TakeReceivedResults();  // nothing earlier belongs to this training
    const int showResult = module->ShowExerForm(static_cast<std::int32_t>(owner.patientId), owner.trainingNumber);
    watchdog.Stop();
    keys.Stop();
    screens.CaptureNow();
    screens.Stop();
    boxes.Sweep();
    const std::vector<TrainingRecord> records = TakeReceivedResults();

    for (const QString& key : keys.log())
        Say(QStringLiteral("key %1").arg(key));
    Say(QStringLiteral("ShowExerForm returned %1; %2 screens saved").arg(showResult).arg(screens.files().size()));
    if (!screens.error().isEmpty())
        Complain(screens.error());

    QString error;
    const QJsonObject report = DemoReport(*module, showResult, settingsNotes, keys, screens, boxes);
    if (!WriteFileChecked(QDir(folder).filePath(QStringLiteral("demo.json")), QJsonDocument(report).toJson(), error))
        Complain(error);
    if (records.empty()) {
        Complain(QStringLiteral("the module reported no results for the training"));
        return 1;
    }
    // The database first: a results.json that cannot be written must not
    // cost the training. A module that reports more than once has all its
    // records stored; the last one is this training's.
    const SaveOutcome saved = SaveTrainings(store, owner, records, folder);
    for (const QString& failure : saved.failures)
        Complain(failure);
    const bool resultsWritten = WriteFileChecked(QDir(folder).filePath(QStringLiteral("results.json")),
                                                 QJsonDocument(records.back().ToJson()).toJson(), error);
    if (!resultsWritten)
        Complain(error);
    if (!saved.ok() || !resultsWritten)
        return 1;
    Say(QStringLiteral("results.json and %1 written (patient %2, training %3)")
            .arg(store.path())
            .arg(owner.patientId)
            .arg(saved.storedNumbers.isEmpty() ? owner.trainingNumber : saved.storedNumbers.back()));
    catalog.CloseAll();
    return 0;
}

} // namespace sentara::host
