// orvalis-trial --module FILE --results FILE [--first N] [--second N]
//               [--settings FILE]
//
// Opens the module, puts the panel settings of the settings file (a
// SnapshotPanel array) on its panel, runs one training (ShowExerForm with the two numbers)
// and writes the records the module reported as JSON,
// {"records": [...]}, to the results file. Exit status 0 when a record came
// back, 1 when the module could not run or reported nothing, 2 for unusable
// arguments.
#include "module_library.h"
#include "panel_snapshot.h"
#include "results_relay.h"

#include "platform/atomic_file.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScreen>

#include <cstdio>

using namespace sentara::host;

namespace {

int Usage(const char* why)
{
    std::fprintf(stderr,
                 "orvalis-trial: %s\n"
                 "usage: orvalis-trial --module FILE --results FILE [--first N] [--second N] [--settings FILE]\n",
                 why);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QString module;
    QString results;
    QString settings;
    qint32 numbers[2] = {0, 0};
    for (int i = 1; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        if (i + 1 >= argc)
            return Usage("every option needs a value");
        const QString value = QString::fromLocal8Bit(argv[++i]);
        bool ok = true;
        if (name == QLatin1String("--module"))
            module = value;
        else if (name == QLatin1String("--results"))
            results = value;
        else if (name == QLatin1String("--settings"))
            settings = value;
        else if (name == QLatin1String("--first"))
            numbers[0] = value.toInt(&ok);
        else if (name == QLatin1String("--second"))
            numbers[1] = value.toInt(&ok);
        else
            return Usage("unknown option");
        if (!ok)
            return Usage("--first and --second take a 32-bit number");
    }
    if (module.isEmpty() || results.isEmpty())
        return Usage("--module and --results are needed");

    QApplication application(argc, argv);
    const std::unique_ptr<ModuleLibrary> library = ModuleLibrary::Open(module);
    if (!library->loaded() || !library->Initialize(&application, QGuiApplication::primaryScreen())) {
        std::fprintf(stderr, "orvalis-trial: %s: %s\n", module.toLocal8Bit().constData(),
                     library->error().toLocal8Bit().constData());
        return 1;
    }
    if (!settings.isEmpty()) {
        QFile file(settings);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "orvalis-trial: cannot read %s\n", settings.toLocal8Bit().constData());
            return 1;
        }
        for (const QString& failure : ApplySnapshot(library->panel(), QJsonDocument::fromJson(file.readAll()).array()))
            std::fprintf(stderr, "orvalis-trial: setting not applied: %s\n", failure.toLocal8Bit().constData());
    }
    library->SetCallback(&ReceiveResults);
    TakeReceivedResults();
    const int status = library->ShowExerForm(numbers[0], numbers[1]);
    const std::vector<TrainingRecord> records = TakeReceivedResults();
    library->Finalize();

    QJsonArray list;
    for (const TrainingRecord& record : records)
        list.append(record.ToJson());
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("records"), list}}).toJson();
    std::string error;
    if (!sentara::WriteFileAtomically(results.toStdString(), std::string_view(json.constData(), json.size()),
                                      &error)) {
        std::fprintf(stderr, "orvalis-trial: %s\n", error.c_str());
        return 1;
    }
    if (records.empty()) {
        std::fprintf(stderr, "orvalis-trial: the training reported no results (ShowExerForm returned %d)\n", status);
        return 1;
    }
    return 0;
}
