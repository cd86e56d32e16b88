// Qt's own Polish texts (the standard buttons of message boxes, "Anuluj"
// for Cancel) for a process whose host loaded no translation of Qt.
#pragma once

namespace tk {

// Installs Qt's Polish translation on the application when Qt's standard
// button texts are still untranslated: a host that loaded a translation of
// its own keeps it. Safe to call any number of times; does nothing without
// an application object or when the translation files are not installed.
// Returns true when the standard texts are translated afterwards.
bool InstallQtTranslation();

} // namespace tk
