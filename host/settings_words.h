// The settings text of a training (the module's "key=value; " Props) in the
// words of its settings panel, for the history, the report and the CSV file:
// "Poziom trudności: 3; Czas treningu: 30 min; …" instead of
// "SentaraEPoziom=3; SentaraECzasTreningu=30; …".
//
// The words belong to the Sentara exercise's panel. Keys of other modules,
// or keys this table does not know, are kept as "key=value" so nothing is
// hidden from the reader.
#pragma once

#include "props_text.h"

#include <QString>

namespace sentara::host {

// What the training started from: "poziom 3", or "zestaw: Ludzie" when the
// material sets were chosen instead of a level; empty when Props says
// neither.
QString StartChoiceText(const PropsList& props);

// Every setting in words, "; " between them.
QString SettingsInWords(const PropsList& props);

} // namespace sentara::host
