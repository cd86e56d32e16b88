// The host's tests run in an offscreen QApplication, as widgets need one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Sentara"));
    QCoreApplication::setApplicationName(QStringLiteral("orvalis-host-tests"));
    return RUN_ALL_TESTS();
}
