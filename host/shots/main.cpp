// orvalis-host-shots OUTDIR [--modules DIR]: pictures of the host's window
// at 1366x768 with sample patients, for looking at the layout without a
// display. Writes main.png (settings), history.png, chart.png, material.png
// (the material editor with the pack beside the program), material-item.png
// (one of its items), material-small.png (the same at 1024x570), trash.png,
// keys.png, import.png (the pack beside the program), import-missing.png (a
// pack that lacks its pictures and recordings) and report.pdf of the first
// patient.
#include "history_view.h"
#include "key_card.h"
#include "main_window.h"
#include "material_pack.h"
#include "module_catalog.h"
#include "pack_import_dialog.h"
#include "polish_ui.h"
#include "results_relay.h"
#include "training_store.h"

#include "resources/archive_writer.h"
#include "platform/runtime_folder.h"
#include "platform/text.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>

using namespace sentara::host;

namespace {

TrainingRecord Record(int day, int correct, int total, int levelStop, float score)
{
    TrainingRecord r;
    r.StartTime = 46380.40 + day;  // December 2026
    r.WorkTime = (540.0 + day * 7) / 86400.0;
    r.PauseTime = 40.0 / 86400.0;
    r.LevelStart = total > 0 ? std::max(1, levelStop - 1) : TrainingRecord::kNoLevel;
    r.LevelStop = total > 0 ? levelStop : 0;
    r.Correct = correct;
    r.Incorrect = total - correct;
    r.Total = total;
    r.TimeExp = total > 8 ? 1 : 0;
    r.Score = score;
    r.MinReaction = total > 0 ? 1.4F : 60.0F;
    r.AvgReaction = total > 0 ? 3.6F : 0.0F;
    r.MaxReaction = total > 0 ? 8.2F : 0.0F;
    r.Percent = total >= 3 ? 99.0 : 0.0;
    r.UsrBreak = total == 0;
    r.Props = QStringLiteral("SentaraCBKategoria=Ludzie; SentaraCkKategoria=0; SentaraEPoziom=%1; ")
                  .arg(std::max(1, levelStop - 1));
    return r;
}

bool Save(QWidget* widget, const QString& path)
{
    QApplication::processEvents();
    const bool ok = widget->grab().save(path, "PNG");
    std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "cannot write", path.toLocal8Bit().constData());
    return ok;
}

// The material editor with the pack beside the program open, as its
// "Otwórz paczkę w użyciu" opens it.
void OpenPackInUse(QWidget& window)
{
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Otwórz paczkę w użyciu"))
            button->click();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    sentara::EnsureRuntimeFolder();
    QApplication application(argc, argv);
    UsePolish(application);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    QString modules = QCoreApplication::applicationDirPath();
    QString out;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--modules") && i + 1 < arguments.size())
            modules = arguments[++i];
        else if (out.isEmpty() && !arguments[i].startsWith(QLatin1Char('-')))
            out = arguments[i];
        else
            out.clear(), i = arguments.size();
    }
    if (out.isEmpty() || !QDir().mkpath(out)) {
        std::fputs("usage: orvalis-host-shots OUTDIR [--modules DIR]\n", stderr);
        return 2;
    }
    const QDir outDir(out);

    QTemporaryDir work;
    TrainingStore store;
    if (!store.Open(work.filePath(QStringLiteral("trainings.sqlite")))) {
        std::fprintf(stderr, "%s\n", store.error().toLocal8Bit().constData());
        return 1;
    }
    const qint64 anna = *store.AddPatient(QStringLiteral("Anna Kowalska"));
    store.AddPatient(QStringLiteral("Jan Nowak"));
    const struct {
        int day, correct, total, level;
        float score;
    } rows[] = {{0, 4, 8, 2, -8.3F}, {2, 6, 9, 3, 21.4F}, {5, 0, 0, 0, 0.0F},
                {7, 7, 10, 4, 33.3F}, {9, 9, 11, 5, 52.0F}, {14, 10, 12, 6, 61.5F}};
    for (const auto& row : rows)
        store.AddTraining(anna, QStringLiteral("Sentara"),
                          Record(row.day, row.correct, row.total, row.level, row.score));
    // Something in the bin: a third patient and one of Anna's trainings.
    if (const auto ewa = store.AddPatient(QStringLiteral("Ewa Zielińska")))
        store.DeletePatient(*ewa);
    if (const auto extra = store.AddTraining(anna, QStringLiteral("Sentara"), Record(15, 2, 9, 5, -40.0F)))
        store.DeleteTraining(extra->id);

    ModuleCatalog catalog;
    catalog.LoadFrom({modules}, &application, QGuiApplication::primaryScreen());
    for (const auto& module : catalog.modules())
        module->SetCallback(&ReceiveResults);
    int failures = 0;
    {
        MainWindow window(catalog, store, {work.filePath(QStringLiteral("unsaved")), modules, {}});
        window.resize(1366, 768);
        window.show();
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabs"));
        const std::pair<QString, const char*> pages[] = {
            {QStringLiteral("Ustawienia"), "main.png"},
            {QStringLiteral("Historia"), "history.png"},
            {QStringLiteral("Postęp"), "chart.png"},
            {QStringLiteral("Materiał"), "material.png"},
            {QStringLiteral("Kosz"), "trash.png"},
        };
        for (const auto& [title, file] : pages) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tabs->tabText(tab) == title)
                    tabs->setCurrentIndex(tab);
            }
            if (title == QStringLiteral("Materiał"))
                OpenPackInUse(window);
            failures += Save(&window, outDir.filePath(QLatin1String(file))) ? 0 : 1;
        }
        // An item of the material open in the editor.
        if (auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("materialTree"));
            tree != nullptr && tree->topLevelItemCount() > 0 && tree->topLevelItem(0)->childCount() > 0) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tabs->tabText(tab) == QStringLiteral("Materiał"))
                    tabs->setCurrentIndex(tab);
            }
            tree->setCurrentItem(tree->topLevelItem(0)->child(4));
            failures += Save(&window, outDir.filePath(QStringLiteral("material-item.png"))) ? 0 : 1;
            // The same on a small screen, where the editor scrolls.
            window.resize(1024, 570);
            failures += Save(&window, outDir.filePath(QStringLiteral("material-small.png"))) ? 0 : 1;
            window.resize(1366, 768);
        }

        // The report of the patient shown, as "Raport PDF…" writes it.
        QString error;
        if (!window.findChild<HistoryView*>()->WriteReport(outDir.filePath(QStringLiteral("report.pdf")), error)) {
            std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
            ++failures;
        }

        KeyCardDialog keys(&window);
        keys.show();
        failures += Save(&keys, outDir.filePath(QStringLiteral("keys.png"))) ? 0 : 1;
        keys.hide();

        const QString target = QDir(modules).filePath(QStringLiteral("orv_Sentara.dat"));
        PackImportDialog import(InspectPack(target), target, &window);
        import.show();
        failures += Save(&import, outDir.filePath(QStringLiteral("import.png"))) ? 0 : 1;
        import.hide();

        // A pack whose material names pictures and recordings it lacks.
        const QString partial = work.filePath(QStringLiteral("nowy_pakiet.dat"));
        const std::string material = sentara::Utf8ToCp1250("POZIOM 1\nPOJEDYNCZE 1 kot / Kot\n1. Na kanapie śpi kot.\n"
                                                           "POJEDYNCZE 1 pies / Pies\n1. W budzie mieszka pies.\n");
        sentara::WriteArchive({{"orv_Sentaraekst.txt", {material.begin(), material.end()}}},
                              QFile::encodeName(partial).toStdString());
        PackImportDialog missing(InspectPack(partial), target, &window);
        missing.show();
        failures += Save(&missing, outDir.filePath(QStringLiteral("import-missing.png"))) ? 0 : 1;
        missing.hide();

        // A pack with a picture that does not decode and a line the loader
        // drops: the reasons are shown in Polish.
        const QString damaged = work.filePath(QStringLiteral("uszkodzony_pakiet.dat"));
        const std::string bad = material + "CWICZENIE x kot\n1. Kot.\n";
        const std::string notPicture = "to nie jest obrazek";
        sentara::WriteArchive({{"orv_Sentaraekst.txt", {bad.begin(), bad.end()}},
                               {"fot\\kot.jpg", {notPicture.begin(), notPicture.end()}}},
                              QFile::encodeName(damaged).toStdString());
        PackImportDialog broken(InspectPack(damaged), target, &window);
        broken.show();
        failures += Save(&broken, outDir.filePath(QStringLiteral("import-damaged.png"))) ? 0 : 1;
        broken.hide();
        window.ReturnPanels();
    }
    catalog.CloseAll();
    return failures == 0 ? 0 : 1;
}
