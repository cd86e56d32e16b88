#include "toolkit/font_substitutes.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace tk {

void InstallFontSubstitutes()
{
    static const bool installed = [] {
        // Liberation Sans has Arial's metrics; "MS Sans Serif" is a bitmap
        // face of about the same widths that no Linux system carries.
        const QStringList twins{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
        for (const char* face : {"Arial", "MS Sans Serif", "Microsoft Sans Serif"})
            QFont::insertSubstitutions(QString::fromLatin1(face), twins);
        return true;
    }();
    (void)installed;
}

} // namespace tk
