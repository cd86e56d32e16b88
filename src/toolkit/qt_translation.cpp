// Qt's own Polish translation, loaded when the host loaded none.
#include "toolkit/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tk {

namespace {

// Message boxes name their standard buttons in this context.
bool StandardTextsTranslated()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel");
}

} // namespace

bool InstallQtTranslation()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        return false;
    if (StandardTextsTranslated())
        return true;
    // The translator belongs to the application and goes with it.
    auto* translator = new QTranslator(application);
    if (!translator->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return StandardTextsTranslated();
}

} // namespace tk
