// The host speaks Polish: Qt's own texts (standard buttons, file dialogs,
// context menus) through Qt's Polish translation, numbers and dates in the
// Polish way.
#pragma once

#include <QString>

class QCoreApplication;

namespace sentara::host {

// Installs Qt's Polish translation into `application` and makes Polish the
// default locale. An empty string, or what is missing (in English, for the
// terminal) when the translation files are not installed.
QString UsePolish(QCoreApplication& application);

} // namespace sentara::host
