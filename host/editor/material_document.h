// The material as the editor holds it: levels of items of sentences, in the
// words the therapist types (UTF-8), with every rule of the material format
// kept by the edits themselves.
//
// A sentence is held as the text before the gap, the answer and the text
// after the gap. Where the gap stands at the end of the sentence (the
// ordinary rule) the text after it is only the closing mark; on the levels
// where the gap stands inside the sentence (a level line with OKRESLENIA,
// and the levels at positions 18 to 21) it may be any words. The header's
// sentence count and kind follow the number of sentences, and the sentence
// number at the start of every line is written by the editor, so none of
// them can disagree with what the item holds.
//
// Lines the loader could not read as an item are kept as they were (see
// Item::brokenLines), so opening and saving a damaged material loses nothing.
#pragma once

#include "model/items.h"
#include "model/material_words.h"

#include <optional>
#include <string>
#include <vector>

namespace sentara::editor {

// The loader's limits: sentences of a group, the levels whose gap stands
// inside the sentence.
using material::kFirstGapInsideLevel;
using material::kLastGapInsideLevel;
using material::kMaxSentences;

struct Sentence {
    std::string before;  // words before the gap, trimmed
    std::string answer;  // the answer noun; a blank joins two words
    std::string after;   // ordinary rule: ".", "!" or "?"; gap inside: words

    bool operator==(const Sentence&) const = default;
};

struct Item {
    std::string picture;  // picture name, the file fot/<picture>.jpg
    std::string caption;  // shown under the picture; the picture name when empty
    std::vector<Sentence> sentences;
    std::vector<std::string> comments;  // lines written before the header
    int line = 0;                       // header line in the opened file; 0 when new
    // An item the loader could not read: its lines as they were and why.
    std::vector<std::string> brokenLines;
    std::string brokenReason;

    bool broken() const { return !brokenLines.empty(); }
};

struct Level {
    std::string keyword = "POZIOM";  // or KATEGORIA
    std::string words;               // the rest of the level line ("3", "OKRESLENIA")
    std::vector<std::string> comments;
    int line = 0;
    std::vector<Item> items;

    bool okreslenia() const;
};

// Why an edit was refused, in Polish for the therapist; empty optional: done.
using EditError = std::optional<std::string>;

class MaterialDocument {
public:
    const std::vector<Level>& levels() const { return levels_; }
    const Level& level(int p) const { return levels_.at(static_cast<std::size_t>(p)); }
    const Item& item(int p, int k) const { return level(p).items.at(static_cast<std::size_t>(k)); }
    // Whether the gap of the items of level p stands inside the sentence.
    bool GapInside(int p) const;

    EditError AddLevel(int at, const std::string& keyword, const std::string& words);
    EditError SetLevelLine(int p, const std::string& keyword, const std::string& words);
    EditError MoveLevel(int from, int to);
    EditError RemoveLevel(int p);

    EditError AddItem(int p, int at, Item item);
    // Picture name and caption of an item.
    EditError SetHeader(int p, int k, const std::string& picture, const std::string& caption);
    EditError MoveItem(int fromLevel, int fromItem, int toLevel, int toItem);
    EditError RemoveItem(int p, int k);

    EditError AddSentence(int p, int k, int at, const Sentence& sentence);
    EditError SetSentence(int p, int k, int i, const Sentence& sentence);
    EditError MoveSentence(int p, int k, int from, int to);
    EditError RemoveSentence(int p, int k, int i);

    // Where the records stand in Text(): 1-based lines of every level line
    // and of every item's header, by level.
    struct Lines {
        std::vector<int> levels;
        std::vector<std::vector<int>> items;
    };
    // The material file, UTF-8, one record per line; `lines`, when given,
    // receives where each record stands in it.
    std::string Text(Lines* lines = nullptr) const;

    // Lines before the first level line and after the last item.
    std::vector<std::string> preamble;
    std::vector<std::string> trailer;

    // Builds a document from parts already read (the reader's use).
    void Adopt(std::vector<Level> levels) { levels_ = std::move(levels); }

private:
    bool ValidLevel(int p) const;
    bool ValidItem(int p, int k) const;
    // The first sentence of the level's items that breaks the rule the
    // level would have with `gapInside`, or nothing.
    EditError LevelFits(const Level& level, bool gapInside) const;
    // Levels as they would be after `change`, each checked against its rule.
    EditError AllLevelsFit(const std::vector<Level>& levels) const;

    std::vector<Level> levels_;
};

// The normalised form of a sentence as typed: blanks collapsed, the answer
// without a closing mark, and for the ordinary rule an empty text after the
// gap read as ".".
Sentence NormalisedSentence(const Sentence& typed, bool gapInside);

// What is wrong with a (normalised) sentence under the given rule, or
// nothing: a missing answer, an answer of other than letters, a "..." typed
// by hand, words after the gap where the gap ends the sentence, a character
// Windows-1250 cannot store, a line longer than the 17 words that are read.
EditError CheckSentence(const Sentence& sentence, bool gapInside);

// The same for an item's picture name and caption.
EditError CheckHeader(const std::string& picture, const std::string& caption);

// Notes that do not stop a save: words over 39 letters.
std::vector<std::string> SentenceNotes(const Sentence& sentence);

// The sentence as the patient will hear it whole and as it is written on
// its line in the file (without the number).
std::string SentenceLine(const Sentence& sentence, bool gapInside);

// The item as the module's loader builds it from the line the editor
// writes (CP1250, picture name expanded): what the resource names and the
// exercise window are derived from.
CCwSentara LoaderItem(const Item& item, bool gapInside);

} // namespace sentara::editor
