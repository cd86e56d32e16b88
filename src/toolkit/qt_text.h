// Conversions between the module's CP1250 texts and Qt's strings, and the
// toolkit's cursor numbers and pen styles as Qt's. Used inside the toolkit
// only.
#pragma once

#include "toolkit/types.h"

#include <QCursor>
#include <QString>

#include <string>
#include <string_view>

namespace tk::detail {

QString ToQt(std::string_view cp1250);
std::string FromQt(const QString& text);
QCursor ToQCursor(TCursor cursor);
Qt::PenStyle ToQtPenStyle(TPenStyle style);

} // namespace tk::detail
