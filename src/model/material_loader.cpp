#include "model/material_loader.h"

#include "model/hints.h"
#include "model/material_words.h"
#include "platform/text.h"
#include "resources/archive.h"
#include "resources/memistream.h"

#include <algorithm>
#include <optional>
#include <span>

namespace sentara {

using namespace sentara::literals;

namespace {

using namespace sentara::material;

// The length of `words` joined by single blanks.
std::size_t JoinedLength(std::span<const std::string_view> words)
{
    std::size_t length = words.empty() ? 0 : words.size() - 1;
    for (std::string_view word : words)
        length += word.size();
    return length;
}

// Appends `words`, views in order into one line, joined by single blanks.
// Where the line itself has one separator between each two of them (the
// usual case) the stretch is copied at once and its separators made blanks.
void AppendJoined(std::string& text, std::span<const std::string_view> words)
{
    if (words.empty())
        return;
    const std::size_t length = JoinedLength(words);
    const char* const first = words.front().data();
    const char* const last = words.back().data() + words.back().size();
    if (static_cast<std::size_t>(last - first) != length) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (i > 0)
                text += ' ';
            text += words[i];
        }
        return;
    }
    const std::size_t start = text.size();
    text.append(first, length);
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        text[start + static_cast<std::size_t>(words[i].data() + words[i].size() - first)] = ' ';
}

// Words [from, to) of `words` joined by single blanks and trimmed, with
// room for `spare` more bytes.
std::string JoinWords(const Words& words, std::size_t from, std::size_t to, std::size_t spare = 0)
{
    to = std::min(to, words.size());
    if (from >= to)
        return {};
    const std::span<const std::string_view> joined(words.data() + from, to - from);
    std::string text;
    text.reserve(JoinedLength(joined) + spare);
    AppendJoined(text, joined);
    // Words hold no blanks but may begin or end with control characters,
    // which trimming removes as well; only then is a copy needed.
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.size() != text.size())
        return std::string(trimmed);
    return text;
}

class MaterialReader {
public:
    MaterialReader(memistream& stream, std::vector<CPoziom<CCwSentara>>& levels, const LogSink& log)
        : stream_(stream), levels_(levels), log_(log),
          readLength_(std::max<std::size_t>(static_cast<std::size_t>(stream.size()), 1))
    {
    }

    void Run()
    {
        std::string line;
        Words words;
        while (NextLine(line)) {
            SplitWords(line, words);
            if (words.empty())
                continue;
            if (IsLevelWord(words[0]))
                LevelLine(words);
            else if (IsHeaderWord(words[0]))
                HeaderLine(words);
        }
    }

private:
    // Reads the next line whole: a line longer than the format allows is
    // not split into two records, it is noted and read as one.
    bool NextLine(std::string& line)
    {
        if (stream_.eof() || !stream_.getline(line, readLength_))
            return false;
        ++lineNumber_;
        if (line.size() > kLineLimit) {
            Note(lineNumber_, "wiersz ma "_cp + std::to_string(line.size())
                     + " znaków (więcej niż 9998); odczytany w całości."_cp);
        }
        return true;
    }

    void Note(int line, const std::string& reason)
    {
        if (log_)
            log_("Materiał, wiersz "_cp + std::to_string(line) + ": " + reason);
    }

    void NoteLongWords(const Words& words)
    {
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i].size() > kWordLimit) {
                Note(lineNumber_, "słowo "_cp + std::to_string(i + 1) + " ma "
                         + std::to_string(words[i].size())
                         + " znaków (więcej niż 39); zachowane w całości."_cp);
                return;  // one note per line is enough
            }
        }
    }

    void LevelLine(const Words& words)
    {
        levels_.emplace_back();
        gapInside_ = words.size() > 1 && words[1] == kGapInsideWord;
    }

    void HeaderLine(const Words& words)
    {
        const int headerLine = lineNumber_;
        NoteLongWords(words);

        const std::string countWord = words.size() > 1 ? std::string(words[1]) : std::string();
        const std::optional<int> parsed = DecimalInteger(countWord);
        if (!parsed) {
            // The lines that would have followed are unknown: they are read
            // as ordinary lines again.
            Note(headerLine, "liczba zdań „"_cp + countWord
                     + "” nie jest liczbą całkowitą; ćwiczenie pominięte."_cp);
            return;
        }
        int count = words[0] == kSingleWord ? 1 : std::min(*parsed, kMaxSentences);
        if (count < 1) {
            Note(headerLine, "liczba zdań "_cp + std::to_string(count)
                     + " jest mniejsza niż 1; ćwiczenie pominięte."_cp);
            return;
        }

        const int levelPosition = static_cast<int>(levels_.size()) - 1;
        CCwSentara item(count);
        SetPictureAndCaption(item, words);
        const bool gapInside = GapInside(gapInside_, levelPosition);
        if (!ReadSentences(item, headerLine, gapInside))
            return;

        if (levelPosition < 0) {
            Note(headerLine,
                 "ćwiczenie przed pierwszym wierszem POZIOM lub KATEGORIA; pominięte."_cp);
            return;
        }
        // Expanded now, while the item is still in the cache: every item
        // that is kept has its name expanded once.
        item.ExpandPictureName();
        levels_[static_cast<std::size_t>(levelPosition)].Add(std::move(item));
    }

    // Picture name: word 3, then words 4 to 9 up to the first "/". Caption:
    // the words after the last "/" among words 3 to 9, up to word 10; the
    // picture name when there is no "/".
    static void SetPictureAndCaption(CCwSentara& item, const Words& words)
    {
        constexpr std::size_t firstPictureWord = 2, lastPictureWord = 8, lastCaptionWord = 9;
        std::size_t nameEnd = firstPictureWord + 1;
        while (nameEnd <= lastPictureWord && nameEnd < words.size() && words[nameEnd] != "/")
            ++nameEnd;
        // With room for the "v:\" and ".jpg" that ExpandPictureName adds.
        item.pictureName = JoinWords(words, firstPictureWord, nameEnd, 7);

        std::optional<std::size_t> lastSlash;
        for (std::size_t i = firstPictureWord; i <= lastPictureWord && i < words.size(); ++i) {
            if (words[i] == "/")
                lastSlash = i;
        }
        item.caption = lastSlash ? JoinWords(words, *lastSlash + 1, lastCaptionWord + 1)
                                 : item.pictureName;
    }

    // The header's sentence lines, whatever their first word. False when the
    // item cannot be completed; its remaining lines have been consumed then,
    // so they are not mistaken for records of their own.
    bool ReadSentences(CCwSentara& item, int headerLine, bool gapInside)
    {
        std::optional<int> emptyLine;
        for (int i = 0; i < item.sentenceCount; ++i) {
            if (!NextLine(sentenceLine_)) {
                Note(headerLine, "plik kończy się po "_cp + std::to_string(i) + " z "
                         + std::to_string(item.sentenceCount)
                         + " zdań ćwiczenia; ćwiczenie pominięte."_cp);
                return false;
            }
            if (!FillSentence(item, i, sentenceLine_, gapInside) && !emptyLine)
                emptyLine = lineNumber_;
        }
        if (emptyLine) {
            Note(*emptyLine, "zdanie bez słów w ćwiczeniu z wiersza "_cp + std::to_string(headerLine)
                     + "; ćwiczenie pominięte."_cp);
            return false;
        }
        return true;
    }

    // One sentence line: an optional number word ("1." or any word ending
    // in "." or ","), the sentence words and the answer word last. False for
    // a line with no word left for the answer.
    bool FillSentence(CCwSentara& item, int i, std::string_view line, bool gapInside)
    {
        Words& words = sentenceWords_;
        SplitWords(line, words);
        NoteLongWords(words);
        const std::size_t first = !words.empty() && IsNumberWord(words.front()) ? 1 : 0;
        if (first >= words.size())
            return false;

        CleanedWord answer = CleanWord(words.back());
        const std::span<const std::string_view> text(words.data() + first, words.size() - first - 1);
        std::string before, after;
        before.reserve(line.size());
        if (gapInside) {
            SplitAtGap(text, before, after);
        } else {
            AppendWordsWithBlank(before, text);
            after = std::move(answer.closing);
        }
        item.SetBeforeText(i, std::move(before));
        item.SetAfterText(i, std::move(after));
        item.SetAnswer(i, std::move(answer.cleaned));
        return true;
    }

    // Gap inside the sentence: the words before the first "..." precede the
    // gap, each followed by a blank; the words after it follow the gap, each
    // preceded by a blank. Further "..." words are dropped.
    static void SplitAtGap(std::span<const std::string_view> words, std::string& before, std::string& after)
    {
        const auto gap = std::find(words.begin(), words.end(), kGapWord);
        AppendWordsWithBlank(before, {words.begin(), gap});
        // The words between the later "..." words, a run at a time.
        for (auto run = gap; run != words.end();) {
            const auto runEnd = std::find(run + 1, words.end(), kGapWord);
            if (runEnd != run + 1) {
                after += ' ';
                AppendJoined(after, {run + 1, runEnd});
            }
            run = runEnd;
        }
    }

    // Each of `words` followed by a blank.
    static void AppendWordsWithBlank(std::string& text, std::span<const std::string_view> words)
    {
        if (words.empty())
            return;
        AppendJoined(text, words);
        text += ' ';
    }

    memistream& stream_;
    std::vector<CPoziom<CCwSentara>>& levels_;
    const LogSink& log_;
    const std::size_t readLength_;
    std::string sentenceLine_;
    Words sentenceWords_;
    int lineNumber_ = 0;
    bool gapInside_ = false;
};

// A found entry whose bytes cannot be read gives a stream of one zero byte;
// its size then differs from the entry's.
bool StreamHoldsEntry(const RESDATFILE& archive, int index, const memistream& stream)
{
    const FILEENTRY& entry = archive.directory()[static_cast<std::size_t>(index)];
    if (entry.size > 1)
        return stream.size() == entry.size;
    std::vector<std::uint8_t> bytes;
    return archive.ReadEntry(index, bytes);
}

} // namespace

bool LoadMaterial(const RESDATFILE& archive, std::vector<CPoziom<CCwSentara>>& levels,
                  const LogSink& log)
{
    auto write = [&log](const std::string& message) {
        if (log)
            log(message);
    };
    levels.clear();

    const int index = archive.FindEntry(kMaterialEntry);
    if (index < 0) {
        write("Wystąpił błąd przy ładowaniu zasobów."_cp);
        return false;
    }
    write("Rozpoczęcie ładowania zasobów."_cp);
    memistream stream(archive, kMaterialEntry, false);
    if (!StreamHoldsEntry(archive, index, stream)) {
        write("Materiał orv_Sentaraekst.txt: dane wpisu leżą poza plikiem archiwum."_cp);
        write("Wystąpił błąd przy ładowaniu zasobów."_cp);
        return false;
    }

    MaterialReader(stream, levels, log).Run();

    // Text without a single whole item (noise, a file of comments, level
    // lines alone) is no material: a training of it could show nothing.
    const bool anyItem = std::any_of(levels.begin(), levels.end(),
                                     [](const CPoziom<CCwSentara>& level) { return !level.Empty(); });
    if (!anyItem) {
        levels.clear();
        write("Materiał orv_Sentaraekst.txt nie zawiera ani jednego ćwiczenia "
              "(wiersza POJEDYNCZE lub CWICZENIE z jego zdaniami)."_cp);
        write("Wystąpił błąd przy ładowaniu zasobów."_cp);
        return false;
    }

    write("Ładowanie zasobów zakończone pomyślnie."_cp);
    return true;
}

} // namespace sentara
