/*
 * Sets Qt's default locale to Polish and installs Qt's own Polish texts, and reports a missing
 * translation as text for the caller instead of failing.
 */
#include "polish_ui.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace sentara::host {

QString UsePolish(QCoreApplication& application)
{
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    // Set before the load, so numbers and dates follow Polish rules even when the translation
    // files are missing.
    QLocale::setDefault(polish);
    // Owned by the application, so it lives as long as the texts it gives.
    auto* translator = new QTranslator(&application);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(polish, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        delete translator;
        return QStringLiteral("Qt's Polish translation (qtbase_pl.qm) is not in %1: Qt's own buttons stay in "
                              "English; install the package qt6-translations-l10n")
            .arg(folder);
    }
    QCoreApplication::installTranslator(translator);
    return {};
}

} // namespace sentara::host
