/*
 * Walks a material text by the loader's rules and lists what would be dropped, changed or read in
 * another way than it looks, each finding in English and Polish. Run sorts lines into level lines,
 * headers and the rest; a header hands over to ReadSentences, which moves the same cursor, next_,
 * past the sentence lines. Items that are kept count towards the level opened last, where a key
 * built from their sentence texts reveals repeats. Finish judges the material as a whole, after
 * which the findings are put in line order.
 */
#include "model/material_check.h"

#include "model/hints.h"
#include "model/material_words.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

namespace sentara {

using namespace sentara::material;

namespace {

// The order matters when a word is close to two keywords: NearKeyword returns the first that fits.
constexpr std::array<std::string_view, 4> kKeywords = {kLevelWord, kCategoryWord, kGroupWord, kSingleWord};

// True when one insertion, deletion or replacement turns `a` into `b`.
bool OneEditApart(std::string_view a, std::string_view b)
{
    // With the shorter text in `a`, a deletion becomes an insertion seen from the other side, so
    // two cases remain below.
    if (a.size() > b.size())
        std::swap(a, b);
    if (b.size() - a.size() > 1)
        return false;
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i])
        ++i;
    // Same length: the character at i may differ and the rest must match. The two texts must not
    // be equal, or i would stand at the end and substr(i + 1) would throw; IsNear tests equality
    // before it calls.
    if (a.size() == b.size())
        return a.substr(i + 1) == b.substr(i + 1);
    // `b` has one extra character at i. For POZOM and POZIOM the common start is POZ, so i is 3
    // and "OM" is compared with "OM".
    return a.substr(i) == b.substr(i + 1);
}

// True when `word` is most likely a mistyped `keyword`: the same letters in
// another case, or one letter off. False for the keyword itself.
bool IsNear(std::string_view word, std::string_view keyword)
{
    // Only the copy is raised to upper case; the word as written is still compared first, so
    // "poziom" is near POZIOM but "POZIOM" itself is not.
    const std::string upper = UpperCp1250(word);
    return word != keyword && (upper == keyword || OneEditApart(upper, keyword));
}

// The keyword a first word was most likely meant to be; nothing for a
// keyword itself or a word unlike any.
std::string_view NearKeyword(std::string_view word)
{
    for (const std::string_view keyword : kKeywords)
        if (IsNear(word, keyword))
            return keyword;
    return {};
}

std::string Quoted(std::string_view cp1250)
{
    // Words come from the CP1250 material while the messages are UTF-8, so each quoted word has to
    // be converted.
    return "\"" + Cp1250ToUtf8(cp1250) + "\"";
}

// Serves one pass over one text. The lines are views into that text, which must outlive the
// checker, and Run moves the findings out and leaves next_ at the end, so a new text needs a new
// checker.
class MaterialChecker {
public:
    // The lines as the loader reads them.
    explicit MaterialChecker(std::string_view text) : text_(text), lines_(SplitLines(text)) {}

    std::vector<MaterialFinding> Run()
    {
        if (text_.find('\n') == std::string_view::npos && text_.find('\r') != std::string_view::npos) {
            Error(1,
                  "the lines end in carriage returns only, without line feeds: the whole file is read as one line "
                  "(save it with line feeds)",
                  "wiersze kończą się samym powrotem karetki (CR), bez znaku nowego wiersza (LF): cały plik zostanie "
                  "odczytany jako jeden wiersz (zapisz go ze znakami LF)");
            Error(0, "the material holds no item", "materiał nie zawiera żadnego ćwiczenia");
            return std::move(findings_);
        }
        while (next_ < lines_.size()) {
            const int number = LineNumber(next_);
            const std::string_view line = lines_[next_++];
            SplitWords(line, words_);
            if (words_.empty())
                continue;
            if (IsLevelWord(words_[0]))
                LevelLine(number);
            else if (IsHeaderWord(words_[0]))
                HeaderLine(number, line);
            else if (const std::string_view keyword = NearKeyword(words_[0]); !keyword.empty())
                Warning(number,
                        Quoted(words_[0]) + " is not a keyword, so this line is read as a comment; did you mean " +
                            std::string(keyword) + "?",
                        Quoted(words_[0]) + " nie jest słowem kluczowym, więc ten wiersz zostanie pominięty jak "
                                            "komentarz; czy chodziło o " + std::string(keyword) + "?");
        }
        Finish();
        // Findings arise out of line order: an empty level is reported at its opening line only
        // when the next level opens, and a repeated item at its header after its sentences were
        // read. The stable sort keeps findings on the same line in the order they were made.
        std::stable_sort(findings_.begin(), findings_.end(), [](const MaterialFinding& a, const MaterialFinding& b) {
            // The findings about the whole material come last.
            constexpr int kLast = std::numeric_limits<int>::max();
            return (a.line == 0 ? kLast : a.line) < (b.line == 0 ? kLast : b.line);
        });
        return std::move(findings_);
    }

private:
    struct Level {
        int line = 0;
        // Repeated items count here too, so this can be larger than the number of entries in
        // `sentences`.
        int items = 0;
        // The sentences of each item kept, with the line of its header.
        std::unordered_map<std::string, int> sentences;
    };

    static int LineNumber(std::size_t index) { return static_cast<int>(index) + 1; }

    void Error(int line, std::string message, std::string polish)
    {
        findings_.push_back({line, MaterialFinding::Severity::Error, std::move(message), std::move(polish)});
    }
    void Warning(int line, std::string message, std::string polish)
    {
        findings_.push_back({line, MaterialFinding::Severity::Warning, std::move(message), std::move(polish)});
    }

    // "sentence 2 of the CWICZENIE 2 on line 5", in English and in Polish.
    static std::string SentenceName(int i, const std::string& header, int line)
    {
        return "sentence " + std::to_string(i + 1) + " of the " + header + " on line " + std::to_string(line);
    }
    static std::string SentenceNamePl(int i, const std::string& header, int line)
    {
        return "zdanie " + std::to_string(i + 1) + " ćwiczenia " + header + " z wiersza " + std::to_string(line);
    }

    void LevelLine(int number)
    {
        // Must run before the new level is added: CloseLevel looks at the last entry, which would
        // otherwise be the new and still empty level.
        CloseLevel();
        levels_.push_back({number, 0, {}});
        // Set afresh by each level line, so a level without the word does not inherit the setting
        // of the level before it.
        gapInside_ = words_.size() > 1 && words_[1] == kGapInsideWord;
        if (words_.size() > 1 && !gapInside_ && IsNear(words_[1], kGapInsideWord))
            Warning(number,
                    Quoted(words_[1]) + " is not OKRESLENIA, so this level keeps the gap at the end of the sentence; "
                                        "did you mean OKRESLENIA?",
                    Quoted(words_[1]) + " to nie OKRESLENIA, więc na tym poziomie luka zostaje na końcu zdania; "
                                        "czy chodziło o OKRESLENIA?");
    }

    // Judges the last level once no more items can join it: at the next level line or from Finish.
    // Dropped items do not count, so a level whose items all failed is reported as empty.
    void CloseLevel()
    {
        if (!levels_.empty() && levels_.back().items == 0)
            Warning(levels_.back().line, "level " + std::to_string(levels_.size()) + ", opened here, holds no item",
                    "poziom " + std::to_string(levels_.size()) + ", otwarty w tym wierszu, nie zawiera żadnego "
                                                                 "ćwiczenia");
    }

    void NoteLengths(int number, std::string_view line, const Words& words)
    {
        // In CP1250 one byte is one character, so size() is the length to report. A line exactly
        // at the limit passes.
        if (line.size() > kLineLimit)
            Warning(number,
                    "the line has " + std::to_string(line.size()) + " characters, more than " +
                        std::to_string(kLineLimit),
                    "wiersz ma " + std::to_string(line.size()) + " znaków, więcej niż " + std::to_string(kLineLimit));
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i].size() > kWordLimit) {
                Warning(number,
                        "word " + std::to_string(i + 1) + " has " + std::to_string(words[i].size()) +
                            " characters, more than " + std::to_string(kWordLimit),
                        "słowo " + std::to_string(i + 1) + " ma " + std::to_string(words[i].size()) +
                            " znaków, więcej niż " + std::to_string(kWordLimit));
                // One finding per line is enough: only the first word that is too long is named.
                return;
            }
        }
    }

    void HeaderLine(int number, std::string_view line)
    {
        NoteLengths(number, line, words_);
        const std::string keyword(words_[0]);
        const std::string_view countWord = words_.size() > 1 ? words_[1] : std::string_view();
        const std::optional<int> parsed = DecimalInteger(countWord);
        // Without a number there is no telling how many lines belong to the item, so none are
        // taken and Run reads them as records.
        if (!parsed) {
            Error(number,
                  keyword + ": the sentence count " + Quoted(countWord) +
                      " is not a whole number; the item is dropped and the lines after it are read as records of "
                      "their own",
                  keyword + ": liczba zdań " + Quoted(countWord) +
                      " nie jest liczbą całkowitą; ćwiczenie zostanie pominięte, a kolejne wiersze odczytane jako "
                      "osobne zapisy");
            return;
        }
        int count = *parsed;
        // A single item ends up with count 1 whatever number was written, even 0, so the test for
        // less than one sentence below concerns groups only.
        if (keyword == kSingleWord) {
            if (count != 1)
                Warning(number,
                        "POJEDYNCZE " + std::to_string(count) +
                            ": a single item has one sentence; the count is read as 1",
                        "POJEDYNCZE " + std::to_string(count) +
                            ": ćwiczenie pojedyncze ma jedno zdanie; liczba zostanie odczytana jako 1");
            count = 1;
        } else if (count > kMaxSentences) {
            Warning(number,
                    "CWICZENIE " + std::to_string(count) + ": a group has at most 4 sentences; the count is cut to "
                                                           "4 and the lines after them are read as records",
                    "CWICZENIE " + std::to_string(count) + ": grupa ma najwyżej 4 zdania; liczba zostanie obcięta "
                                                           "do 4, a kolejne wiersze odczytane jako osobne zapisy");
            // For a count of 6, the next four lines are read as sentences and the two after them
            // go back to Run.
            count = kMaxSentences;
        }
        if (count < 1) {
            Error(number, keyword + " " + std::to_string(count) + ": a group needs at least one sentence; the item "
                                                                  "is dropped",
                  keyword + " " + std::to_string(count) + ": grupa musi mieć co najmniej jedno zdanie; ćwiczenie "
                                                          "zostanie pominięte");
            return;
        }
        // Position of the open level counted from 0, or -1 before the first level line.
        const int levelPosition = static_cast<int>(levels_.size()) - 1;
        // Runs even when no level is open, so that the item's lines are used up and their own
        // faults reported before the item is dropped. The header text carries the count as
        // written, not the corrected one.
        bool kept = ReadSentences(number, keyword + " " + std::string(countWord), count,
                                  GapInside(gapInside_, levelPosition));
        if (levelPosition < 0) {
            Error(number, "an item before the first POZIOM or KATEGORIA line is dropped",
                  "ćwiczenie przed pierwszym wierszem POZIOM lub KATEGORIA zostanie pominięte");
            kept = false;
        }
        if (kept)
            KeepItem(number);
    }

    // The header's sentence lines, whatever their first word, as the loader
    // takes them. False when the loader drops the item.
    bool ReadSentences(int header, const std::string& headerText, int count, bool gapInside)
    {
        bool kept = true;
        itemKey_.clear();
        for (int i = 0; i < count; ++i) {
            if (next_ >= lines_.size()) {
                // Reported at the header, as there is no sentence line left to point to.
                Error(header,
                      "the file ends after " + std::to_string(i) + " of the " + std::to_string(count) +
                          " sentence lines of this item; it is dropped",
                      "plik kończy się po " + std::to_string(i) + " z " + std::to_string(count) +
                          " wierszy zdań tego ćwiczenia; zostanie ono pominięte");
                return false;
            }
            const int number = LineNumber(next_);
            const std::string_view line = lines_[next_++];
            SplitWords(line, sentenceWords_);
            NoteLengths(number, line, sentenceWords_);
            const std::string sentence = SentenceName(i, headerText, header);
            const std::string sentencePl = SentenceNamePl(i, headerText, header);
            // A keyword line inside an item still takes the place of a sentence. After a group of
            // 2 with a single sentence line, a following POZIOM line becomes sentence 2, opens no
            // level, and later items stay in the level before. This alone does not drop the item.
            if (!sentenceWords_.empty() && (IsLevelWord(sentenceWords_[0]) || IsHeaderWord(sentenceWords_[0]))) {
                const std::string word = Cp1250ToUtf8(sentenceWords_[0]);
                Error(number,
                      "this " + word + " line is read as " + sentence +
                          ", which has fewer sentence lines than its count says; it opens nothing",
                      "ten wiersz " + word + " zostanie odczytany jako " + sentencePl +
                          ", które ma mniej wierszy zdań, niż podaje jego liczba; niczego nie otwiera");
                AddToKey(sentenceWords_, 0, gapInside);
                continue;
            }
            // A leading number word is the numbering of the sentence, not part of its text, so the
            // text starts one word later.
            const std::size_t first = !sentenceWords_.empty() && IsNumberWord(sentenceWords_.front()) ? 1 : 0;
            // True for a blank line and for a number standing alone. Between records a blank line
            // is skipped, but here it uses up one of the item's sentences.
            if (first >= sentenceWords_.size()) {
                Error(number, sentence + " has no answer word; the item is dropped",
                      sentencePl + " nie ma słowa odpowiedzi; ćwiczenie zostanie pominięte");
                kept = false;
                continue;
            }
            const std::string_view answer = sentenceWords_.back();
            // An answer made of marks alone, such as "?!", cleans to nothing. `kept` is left as it
            // is, so the item can still count in its level.
            if (CleanWord(answer).cleaned.empty())
                Error(number, "the answer word " + Quoted(answer) + " of " + sentence + " has no letter",
                      "słowo odpowiedzi " + Quoted(answer) + " (" + sentencePl + ") nie zawiera żadnej litery");
            // The search stops before the last word, since that one is the answer and not sentence
            // text.
            const auto textEnd = sentenceWords_.end() - 1;
            if (!gapInside && std::find(sentenceWords_.begin() + std::ptrdiff_t(first), textEnd, kGapWord) != textEnd)
                Warning(number,
                        "\"...\" in a level without the gap inside the sentence: it is shown as written, and the "
                        "gap stands at the end, where the answer word goes",
                        "\"...\" na poziomie bez luki wewnątrz zdania: zostanie pokazane dosłownie, a luka stanie "
                        "na końcu, w miejscu słowa odpowiedzi");
            AddToKey(sentenceWords_, first, gapInside);
        }
        return kept;
    }

    // The sentence texts the loader makes, as one key: words never hold a
    // blank, so joining them with blanks keeps sentences apart.
    void AddToKey(const Words& words, std::size_t first, bool gapInside)
    {
        if (first >= words.size())
            return;
        bool pastGap = false;
        for (std::size_t w = first; w + 1 < words.size(); ++w) {
            if (gapInside && words[w] == kGapWord) {
                // The first gap word leaves a mark that separates before-text from after-text;
                // further gap words add nothing to the key.
                if (!pastGap)
                    itemKey_ += "\x01";
                pastGap = true;
                continue;
            }
            itemKey_ += words[w];
            itemKey_ += ' ';
        }
        // With the gap at the end, the closing mark of the answer is all that follows the gap, so
        // sentences ending in "?" and "." stay different.
        if (!gapInside)
            itemKey_ += CleanWord(words.back()).closing;
        // Ends the sentence, so the same words divided differently between two sentences give
        // different keys.
        itemKey_ += '\n';
    }

    void KeepItem(int header)
    {
        // There is an open level here: HeaderLine clears `kept` when levels_ is empty.
        Level& level = levels_.back();
        ++level.items;
        const auto [earlier, fresh] = level.sentences.emplace(itemKey_, header);
        if (!fresh)
            Warning(header,
                    "the sentences of this item repeat those of the item on line " + std::to_string(earlier->second) +
                        " in the same level; the exercise shows that item in its place",
                    "zdania tego ćwiczenia powtarzają zdania ćwiczenia z wiersza " + std::to_string(earlier->second) +
                        " na tym samym poziomie; w treningu zostanie pokazane tamto ćwiczenie");
    }

    void Finish()
    {
        // No level line follows the last level, so it is closed here, before the total is taken.
        CloseLevel();
        int items = 0;
        for (const Level& level : levels_)
            items += level.items;
        if (items == 0)
            Error(0,
                  levels_.empty() ? "the material holds no level line (POZIOM or KATEGORIA) and no item"
                                  : "the material holds no item",
                  levels_.empty() ? "materiał nie zawiera wiersza poziomu (POZIOM lub KATEGORIA) ani ćwiczenia"
                                  : "materiał nie zawiera żadnego ćwiczenia");
    }

    std::string_view text_;
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
    // Separate lists, so that splitting a sentence line does not overwrite the words of its
    // header.
    Words words_, sentenceWords_;
    std::vector<Level> levels_;
    bool gapInside_ = false;
    // Filled by ReadSentences and read by KeepItem straight after; the next header clears it.
    std::string itemKey_;
    std::vector<MaterialFinding> findings_;
};

} // namespace

std::vector<MaterialFinding> CheckMaterial(std::string_view cp1250)
{
    return MaterialChecker(cp1250).Run();
}

bool HasMaterialErrors(const std::vector<MaterialFinding>& findings)
{
    // Warnings alone give false, and so does an empty list.
    return std::any_of(findings.begin(), findings.end(), [](const MaterialFinding& f) {
        return f.severity == MaterialFinding::Severity::Error;
    });
}

std::size_t CountMaterialErrors(const std::vector<MaterialFinding>& findings)
{
    return static_cast<std::size_t>(std::count_if(findings.begin(), findings.end(), [](const MaterialFinding& f) {
        return f.severity == MaterialFinding::Severity::Error;
    }));
}

const char* SeverityName(MaterialFinding::Severity severity)
{
    return severity == MaterialFinding::Severity::Error ? "error" : "warning";
}

} // namespace sentara
