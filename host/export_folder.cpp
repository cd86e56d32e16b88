#include "export_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace sentara::host {
namespace {

const QString kKey = QStringLiteral("export/folder");
const QString kPackKey = QStringLiteral("import/packFolder");

// The program's preferences beside its other configuration files (and, in
// tests, in the test's own configuration folder).
QSettings Preferences()
{
    return QSettings(QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                         .filePath(QStringLiteral("preferences.ini")),
                     QSettings::IniFormat);
}

bool IsFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString ExportStartFolder(const QString& remembered, const QString& documents)
{
    if (IsFolder(remembered))
        return remembered;
    if (IsFolder(documents))
        return documents;
    return QDir::homePath();
}

namespace {

QString StartFolder(const QString& key)
{
    return ExportStartFolder(Preferences().value(key).toString(),
                             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void RememberFolder(const QString& key, const QString& file)
{
    // Only a convenience: when it cannot be written the next dialog opens
    // in the documents folder again.
    Preferences().setValue(key, QFileInfo(file).absolutePath());
}

} // namespace

QString ExportFolder()
{
    return StartFolder(kKey);
}

void RememberExportFolder(const QString& exportedFile)
{
    RememberFolder(kKey, exportedFile);
}

QString PackImportFolder()
{
    return StartFolder(kPackKey);
}

void RememberPackImportFolder(const QString& chosenPack)
{
    RememberFolder(kPackKey, chosenPack);
}

} // namespace sentara::host
