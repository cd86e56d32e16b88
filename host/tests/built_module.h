// The exercise module and its settings tool as the build made them, for the
// tests that run the host with the real module (only where the build has
// one: SENTARA_MODULE_DIR).
#pragma once

#ifdef SENTARA_MODULE_DIR

#include "module_catalog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace sentara::host::testing {

// Loads the built module into `catalog`; its settings panel, or null with
// a failed expectation when it does not load.
inline QWidget* LoadBuiltModulePanel(ModuleCatalog& catalog)
{
    const int loaded = catalog.LoadFrom({QStringLiteral(SENTARA_MODULE_DIR)},
                                        qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
    EXPECT_EQ(loaded, 1);
    return loaded == 1 ? catalog.firstReady()->panel() : nullptr;
}

// What `sentara params` prints, trimmed, with every one of `sets`
// ("KEY=VALUE") given as --set; empty with a failed expectation when the
// tool fails.
inline QString SettingsToolParams(const QStringList& sets)
{
    QStringList arguments = {"params"};
    for (const QString& set : sets)
        arguments << "--set" << set;
    QProcess tool;
    tool.start(QStringLiteral(SENTARA_MODULE_DIR "/sentara"), arguments);
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

} // namespace sentara::host::testing

#endif
