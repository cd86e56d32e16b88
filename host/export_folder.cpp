#include "export_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace sentara::host {
namespace {

const QString kKey = QStringLiteral("export/folder");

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

QString ExportFolder()
{
    return ExportStartFolder(Preferences().value(kKey).toString(),
                             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void RememberExportFolder(const QString& exportedFile)
{
    // Only a convenience: when it cannot be written the next dialog opens
    // in the documents folder again.
    Preferences().setValue(kKey, QFileInfo(exportedFile).absolutePath());
}

} // namespace sentara::host
