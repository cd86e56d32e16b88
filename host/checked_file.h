// Files the host writes that must last (results, reports, rescued trainings,
// pictures): the bytes go into a temporary file beside the target, are
// flushed to the disk and their size checked, and only then replace the
// target. A full disk or a lost folder leaves the earlier file as it was and
// is reported, never a half-written file reported as saved.
#pragma once

#include <QByteArray>
#include <QString>

class QImage;

namespace sentara::host {

// False with `error` saying what failed and the system's reason.
bool WriteFileChecked(const QString& path, const QByteArray& bytes, QString& error);

// The picture as PNG, whole or absent.
bool SavePngChecked(const QImage& image, const QString& path, QString& error);

} // namespace sentara::host
