#include "support/tool_run.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace sentara::testing {

ToolRun RunSentara(const std::vector<std::string>& args)
{
    const QString tool = QCoreApplication::applicationDirPath() + "/sentara";
    if (!QFileInfo::exists(tool)) {
        ADD_FAILURE() << "build the sentara target first: " << tool.toStdString();
        return {};
    }
    QStringList arguments;
    for (const std::string& arg : args)
        arguments << QString::fromUtf8(arg.data(), static_cast<qsizetype>(arg.size()));
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(tool, arguments);
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << "sentara did not finish within a minute";
        process.kill();
        process.waitForFinished();
        return {};
    }
    ToolRun run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

} // namespace sentara::testing
