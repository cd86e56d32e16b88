/*
 * Starts a program from the test's own folder, waits for it and hands back its exit status and
 * both output streams. A missing program or a timeout is recorded as a test failure and yields a
 * default ToolRun, whose status is -1.
 */
#include "support/tool_run.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace sentara::testing {

ToolRun RunProgram(const std::string& name, const std::vector<std::string>& args, const std::string& workingFolder)
{
    const QString tool = QCoreApplication::applicationDirPath() + "/" + QString::fromStdString(name);
    if (!QFileInfo::exists(tool)) {
        ADD_FAILURE() << "build the " << name << " target first: " << tool.toStdString();
        return {};
    }
    QStringList arguments;
    for (const std::string& arg : args)
        arguments << QString::fromUtf8(arg.data(), static_cast<qsizetype>(arg.size()));
    QProcess process;
    // A program that reads its input gets end of file at once instead of waiting.
    process.setStandardInputFile(QProcess::nullDevice());
    if (!workingFolder.empty())
        process.setWorkingDirectory(QString::fromStdString(workingFolder));
    process.start(tool, arguments);
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << name << " did not finish within a minute";
        process.kill();
        // Waits for the killed process to end before the QProcess is destroyed.
        process.waitForFinished();
        return {};
    }
    ToolRun run;
    // The exit code means nothing after a crash, so -1 stands in.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

ToolRun RunSentara(const std::vector<std::string>& args)
{
    return RunProgram("sentara", args);
}

} // namespace sentara::testing
