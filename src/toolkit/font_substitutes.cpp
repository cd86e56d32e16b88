#include "toolkit/font_substitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <optional>

namespace tk {

namespace {

// Liberation Sans has Arial's metrics; "MS Sans Serif" is a bitmap face of
// about the same widths that no Linux system carries.
const QStringList& MetricTwins()
{
    static const QStringList twins{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
    return twins;
}

// The first twin the font database holds, as the one family to ask for: a
// font asked for by a list of families makes Qt sort every installed face
// for fallbacks at each new size (a fontconfig sort over all fonts), while a
// single family is only searched for fallbacks if it lacks a character.
// Without either twin, or before an application exists, both are asked for.
QStringList InstalledTwin()
{
    // Looked up once: the list of installed families is built anew at
    // every call, and fonts are asked for at every change of a control's.
    static std::optional<QStringList> asked;
    if (asked)
        return *asked;
    if (qGuiApp == nullptr)
        return MetricTwins();
    asked = MetricTwins();
    const QStringList installed = QFontDatabase::families();
    for (const QString& twin : MetricTwins()) {
        if (installed.contains(twin, Qt::CaseInsensitive)) {
            asked = QStringList{twin};
            break;
        }
    }
    return *asked;
}

bool HasMetricTwin(const QString& face)
{
    return face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
           face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
           face.compare(QLatin1String("Microsoft Sans Serif"), Qt::CaseInsensitive) == 0;
}

} // namespace

void InstallFontSubstitutes()
{
    static const bool installed = [] {
        for (const char* face : {"Arial", "MS Sans Serif", "Microsoft Sans Serif"})
            QFont::insertSubstitutions(QString::fromLatin1(face), MetricTwins());
        return true;
    }();
    (void)installed;
}

QStringList FamiliesFor(const QString& face)
{
    // Asking for the twins directly spares the font matcher a search for a
    // face it cannot find before it tries the substitutes.
    return HasMetricTwin(face) ? InstalledTwin() : QStringList{face};
}

} // namespace tk
