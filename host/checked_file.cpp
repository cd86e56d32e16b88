/*
 * Passes finished bytes to WriteFileAtomically and turns its reason into a Qt string. Pictures are
 * encoded in memory first and then take the same route as other files.
 */
#include "checked_file.h"

#include "platform/atomic_file.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <string>

namespace sentara::host {

bool WriteFileChecked(const QString& path, const QByteArray& bytes, QString& error)
{
    std::string reason;
    const QByteArray name = QFile::encodeName(path);
    if (WriteFileAtomically(std::string(name.constData(), static_cast<std::size_t>(name.size())),
                            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), &reason))
        return true;
    error = QString::fromLocal8Bit(reason.c_str());
    return false;
}

bool SavePngChecked(const QImage& image, const QString& path, QString& error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // A null picture or a failed encoding returns here, before the target path is touched.
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        error = QStringLiteral("cannot encode the picture %1 as PNG").arg(path);
        return false;
    }
    return WriteFileChecked(path, bytes, error);
}

} // namespace sentara::host
