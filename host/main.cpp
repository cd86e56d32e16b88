// orvalis-host: the program a therapist opens to run exercise modules.
#include "command_line.h"
#include "demo_run.h"
#include "desktop_run.h"
#include "polish_ui.h"
#include "sound_output.h"

#include "platform/runtime_folder.h"

#include <QApplication>

#include <cstdio>

using namespace sentara::host;

namespace {

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine line = ParseCommandLine(arguments);
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "orvalis-host: %s\n\n%s", line.error.toLocal8Bit().constData(),
                     UsageText().toLocal8Bit().constData());
        return 2;
    }
    if (line.help) {
        std::fputs(UsageText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (line.demo()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (!HasDisplay()) {
        std::fputs("orvalis-host: no display found. To see a training without one, run\n"
                   "  orvalis-host --demo OUTDIR\n",
                   stderr);
        return 2;
    }

    // Before any module loads: the audio libraries read the choice at
    // their start.
    const QString soundNotice = PrepareSoundOutput(SystemSoundProbe());
    // Qt warns at every start without a runtime folder; run as root or from
    // a plain shell there is none, so the program makes a private one.
    sentara::EnsureRuntimeFolder();

    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Sentara"));
    QCoreApplication::setApplicationName(QStringLiteral("orvalis-host"));
    const QString missingTranslation = UsePolish(application);
    if (!missingTranslation.isEmpty())
        std::fprintf(stderr, "orvalis-host: %s\n", missingTranslation.toLocal8Bit().constData());
    const QStringList folders =
        line.moduleFolders.isEmpty() ? QStringList{QCoreApplication::applicationDirPath()} : line.moduleFolders;
    if (line.demo()) {
        if (!soundNotice.isEmpty())
            std::fputs("no sound device: the exercise runs without sound\n", stdout);
        return RunDemo(application, line, folders);
    }
    return RunDesktop(application, line, folders, soundNotice);
}
