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
// Damaged material never stops the loading: one log line
// "Materiał, wiersz N: <reason>" names the line, and the rest of the file is
// read as usual. Case by case:
//  - a header before any level line: the item and its sentence lines are
//    read and then dropped;
//  - a sentence count that is not a decimal 32-bit number (or is missing):
//    the header is dropped; the lines after it are read as ordinary lines,
//    since how many belonged to it is unknown;
//  - a count below 1 (CWICZENIE 0, CWICZENIE -2): the header is dropped;
//    POJEDYNCZE always means one sentence, so POJEDYNCZE 0 is a valid item;
//  - the file ends before the item's last sentence line: the item is dropped;
//  - a sentence line without words (blank, or a number word alone): its
//    remaining sentence lines are still taken as the item's, then the item
//    is dropped, so they are not mistaken for records of their own;
//  - a word longer than 39 bytes is kept whole, with a note in the log;
//  - a line of 9999 bytes or more is read whole as one line, never split
//    into two records, with a note in the log.
// A material entry that lies outside the archive file, and one without a
// single whole item, is a failed load.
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
// when the archive has no material entry, its bytes cannot be read, or it
// holds not a single whole item; true otherwise, also when single lines or
// items had to be skipped.
bool LoadMaterial(const RESDATFILE& archive, std::vector<CPoziom<CCwSentara>>& levels,
                  const LogSink& log);

} // namespace sentara
