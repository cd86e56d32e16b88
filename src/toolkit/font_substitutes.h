// Font faces the module names that a Linux desktop usually lacks, mapped to
// their metric twins, so that text measures the same as on the desktop the
// layouts were made for ("Arial" and "MS Sans Serif" become Liberation Sans).
#pragma once

#include <QString>
#include <QStringList>

namespace tk {

// Registers the substitutions with Qt's font matching. Safe to call any
// number of times; the first call does the work.
void InstallFontSubstitutes();

// The families to ask Qt for when the module names `face`: for the classic
// faces the first of their metric twins that is installed (both twins when
// neither is), else the face itself.
QStringList FamiliesFor(const QString& face);

} // namespace tk
