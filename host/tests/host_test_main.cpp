// The host's tests run in an offscreen QApplication, as widgets need one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Inherited by the host programs the demo tests start.
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    ::testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Sentara"));
    // ctest runs the cases as separate processes side by side: each gets a
    // settings and data folder of its own (the remembered export folder,
    // the chosen database), so one case never reads another's.
    QCoreApplication::setApplicationName(
        QStringLiteral("orvalis-host-tests-%1").arg(QCoreApplication::applicationPid()));
    const int result = RUN_ALL_TESTS();
    for (const auto location : {QStandardPaths::AppConfigLocation, QStandardPaths::AppDataLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (folder.contains(QStringLiteral(".qttest")))
            QDir(folder).removeRecursively();
    }
    return result;
}
