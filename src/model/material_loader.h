// Loading the exercise material: the text entry "orv_Sentaraekst.txt" of the
// resource archive becomes the list of levels of items.
//
// The material is CP1250 text, one record per line, split at blanks, tabs
// and carriage returns; only the first 17 words of a line count.
//
//   POZIOM [OKRESLENIA]           opens a level (KATEGORIA: a category);
//                                 OKRESLENIA puts the gap inside the sentence
//   CWICZENIE n picture [/ caption]   an item of n sentences (cut to 4)
//   POJEDYNCZE n picture [/ caption]  an item of one sentence
//   [1.] words ... answer         the n sentence lines after a header
//
// Every other line outside an item is a comment.
//
// Damaged material never stops the loading: the unit at fault is skipped
// (or, for over-long lines and words, kept whole), one log line names its
// line number and the reason, and the rest of the file is read as usual.
#pragma once

#include "model/items.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sentara {

class RESDATFILE;

// Receives each log message of the loader, CP1250.
using LogSink = std::function<void(const std::string& cp1250Message)>;

// The archive entry the material is read from.
inline constexpr std::string_view kMaterialEntry = "orv_Sentaraekst.txt";

// Replaces `levels` by the material of the archive. False (and no levels)
// when the archive has no material entry or its bytes cannot be read; true
// otherwise, also when single lines or items had to be skipped.
bool LoadMaterial(const RESDATFILE& archive, std::vector<CPoziom<CCwSentara>>& levels,
                  const LogSink& log);

} // namespace sentara
