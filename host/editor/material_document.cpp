/*
 * Holds the material as levels of items of sentences and refuses, with a Polish reason, edits that
 * would break the line format. Edits to a single record check it first and only then touch
 * levels_. Edits that can change which gap rule applies work on a copy of all levels, check the
 * sentences in it and move the copy into levels_ if they pass, so a refusal leaves the document as
 * it was. Text() writes the levels back as lines, and LoaderItem() builds the loader's CP1250
 * object from the same parts.
 */
#include "material_document.h"

#include "material_words.h"
#include "platform/text.h"

#include <QString>

#include <algorithm>

namespace sentara::editor {

namespace {

// The loader reads the first words of a line (ours start with the number)
// and promises words up to a length.
constexpr std::size_t kWordsRead = material::kWordsPerLine;
// Counted in CP1250 bytes, one per letter; a longer word only earns a note and stops no edit.
constexpr std::size_t kLongestWord = material::kWordLimit;
// Words 3 to 9 hold the picture name and the "/", word 10 ends the caption:
// eight words, of which the "/" is one.
constexpr std::size_t kPictureAndCaptionWords = 7;
// A header such as "CWICZENIE 3 kot / Mruczek" spends words 1 and 2 on kind and count. The "/"
// takes one of words 3 to 9, which leaves six for the name.
constexpr std::size_t kPictureWordsWithCaption = 6;
// Without a "/" the name can fill all of words 3 to 9.
constexpr std::size_t kPictureWordsAlone = 7;

// Compares the whole text, so "?!" and an empty string are no closing mark; CheckSentence relies
// on that for the ordinary rule.
bool IsClosingMark(const std::string& text)
{
    return text == "." || text == "!" || text == "?";
}

// Works on QString characters because a letter such as "ż" takes two bytes in UTF-8. An underscore
// is refused, so the "_" that SentenceLine puts between two words stays unambiguous. An empty
// answer passes, which is why CheckSentence tests for that first.
bool AnswerLetters(const std::string& answer)
{
    const QString text = QString::fromUtf8(answer);
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.isLetter() || c == QLatin1Char(' ') || c == QLatin1Char('-'); });
}

bool HasWord(const std::vector<std::string>& words, const std::string& word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

template <class T>
bool InRange(const std::vector<T>& list, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < list.size();
}

// `to` is the place after the removal: {A, B, C} with from 0 and to 2 becomes {B, C} and then {B,
// C, A}. Both must be valid indexes of the list as it was, which also keeps `to` within the
// shortened list.
template <class T>
void MoveWithin(std::vector<T>& list, int from, int to)
{
    T moved = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(moved));
}

// The position is passed in because a level can fall under another rule once it stands elsewhere;
// checks on a changed copy give the index in that copy.
bool GapInsideAt(const Level& level, int position)
{
    return material::GapInside(level.okreslenia(), position);
}

std::string NumberedLine(std::size_t i, const Sentence& sentence, bool gapInside)
{
    return std::to_string(i + 1) + ". " + SentenceLine(sentence, gapInside);
}

} // namespace

// Only the first word decides: "OKRESLENIA 2" qualifies, "2 OKRESLENIA" does not. The emptiness
// test must come first, as front() on an empty list is undefined.
bool Level::okreslenia() const
{
    const std::vector<std::string> list = Words(words);
    return !list.empty() && list.front() == material::kGapInsideWord;
}

// Has to run before CheckSentence, which wants a lone closing mark after the gap on ordinary
// levels. There an answer typed as "kota?" with nothing after it becomes answer "kota" and after
// "?".
Sentence NormalisedSentence(const Sentence& typed, bool gapInside)
{
    Sentence out;
    out.before = JoinWords(Words(typed.before));
    out.after = JoinWords(Words(typed.after));
    std::string answer = JoinWords(Words(typed.answer));
    std::string mark;
    // Strips from the end and keeps the first mark it meets, the last one typed: "kota?!" gives
    // "kota" and "!". An answer of marks alone ends up empty, which CheckSentence refuses.
    while (!answer.empty() && IsClosingMark(std::string(1, answer.back()))) {
        if (mark.empty())
            mark = std::string(1, answer.back());
        answer.pop_back();
    }
    // An answer typed as "kota ." still ends in a blank once the mark is gone.
    out.answer = Trim(answer);
    if (!gapInside && out.after.empty())
        out.after = mark.empty() ? "." : mark;
    return out;
}

// Returns the first problem found, so the order of the tests chooses the message the therapist
// reads.
EditError CheckSentence(const Sentence& sentence, bool gapInside)
{
    if (sentence.answer.empty())
        return "Zdanie nie ma odpowiedzi (słowa, które pacjent ma powiedzieć).";
    if (!AnswerLetters(sentence.answer))
        return "Odpowiedź może się składać tylko z liter (dwa słowa łączy spacja).";
    for (const std::string* text : {&sentence.before, &sentence.answer, &sentence.after})
        if (!FitsCp1250(*text))
            return "Zdanie zawiera znak, którego nie da się zapisać w materiale (Windows-1250).";
    const std::vector<std::string> before = Words(sentence.before);
    const std::vector<std::string> after = Words(sentence.after);
    // Stands before the test for marks, which would also stop a "..." but with a message about
    // sentence ends.
    if (HasWord(before, std::string(material::kGapWord)) || HasWord(after, std::string(material::kGapWord)))
        return "Miejsce luki wyznacza odpowiedź; proszę nie wpisywać \"...\".";
    // A mark inside the sentence would end it there: the sentence is shown
    // and spoken as written, and the recording names are cut at it.
    auto hasMark = [](std::string_view text) { return text.find_first_of(".!?") != std::string_view::npos; };
    // Cuts one byte, whatever it is. Splitting a two-byte letter does no harm here, because the
    // rest is only searched for ASCII marks.
    const std::string afterWithoutEnd =
        sentence.after.empty() ? std::string() : sentence.after.substr(0, sentence.after.size() - 1);
    if (hasMark(sentence.before) || (gapInside && hasMark(afterWithoutEnd)))
        return "Znaki \".\", \"!\" i \"?\" kończą zdanie: mogą stać tylko na jego końcu.";
    if (!gapInside && !IsClosingMark(sentence.after))
        return "Na tym poziomie luka stoi na końcu zdania: po odpowiedzi może być tylko \".\", \"!\" albo \"?\".";
    // Counts the words of the written line: the number, the text before, with the gap inside also
    // "..." and the text after, and the answer as one word because its blank becomes "_". An
    // ordinary closing mark is glued to the answer and adds nothing. Ordinary: 15 words before the
    // gap give 1 + 15 + 1 = 17 and just fit. Gap inside: 5 before and 9 after give 1 + 5 + 1 + 9 +
    // 1 = 17.
    const std::size_t words = 1 + before.size() + (gapInside ? 1 + after.size() : 0) + 1;
    if (words > kWordsRead)
        return "Zdanie jest za długie: wiersz materiału może mieć najwyżej 17 słów razem z numerem.";
    return std::nullopt;
}

EditError CheckHeader(const std::string& picture, const std::string& caption)
{
    const std::vector<std::string> pictureWords = Words(picture);
    const std::vector<std::string> captionWords = Words(caption);
    if (pictureWords.empty())
        return "Ćwiczenie musi mieć nazwę obrazka.";
    if (HasWord(pictureWords, "/") || HasWord(captionWords, "/"))
        return "Słowo \"/\" oddziela nazwę obrazka od podpisu; nie może stać w żadnym z nich.";
    // Only the name is tested, as it becomes part of fot/<picture>.jpg; a caption may hold a "?".
    if (picture.find_first_of("\\/:*?\"<>|") != std::string::npos)
        return "Nazwa obrazka jest nazwą pliku: nie może zawierać znaków \\ / : * ? \" < > |.";
    if (!FitsCp1250(picture) || !FitsCp1250(caption))
        return "Nazwa lub podpis zawiera znak, którego nie da się zapisać w materiale (Windows-1250).";
    // A caption equal to the name counts as none, as in Text(), which then writes no "/". Five
    // name words with three of caption fail (8 > 7), while the same five words repeated as caption
    // pass.
    const bool ownCaption = !captionWords.empty() && JoinWords(captionWords) != JoinWords(pictureWords);
    if (ownCaption && (pictureWords.size() > kPictureWordsWithCaption
                       || pictureWords.size() + captionWords.size() > kPictureAndCaptionWords))
        return "Nazwa obrazka i podpis mogą mieć razem najwyżej 7 słów (nazwa najwyżej 6).";
    if (!ownCaption && pictureWords.size() > kPictureWordsAlone)
        return "Nazwa obrazka może mieć najwyżej 7 słów.";
    return std::nullopt;
}

// Measured after conversion to CP1250, where "ż" is one byte and not two, so size() counts
// letters.
std::vector<std::string> SentenceNotes(const Sentence& sentence)
{
    std::vector<std::string> notes;
    for (const std::string* text : {&sentence.before, &sentence.answer, &sentence.after})
        for (const std::string& word : Words(*text))
            if (Utf8ToCp1250(word).size() > kLongestWord)
                notes.push_back("Słowo \"" + word + "\" ma więcej niż 39 liter.");
    return notes;
}

// Ordinary: "Ala ma", "kota" and "." give "Ala ma kota.". Gap inside: "Widzę", "duży dom" and "w
// lesie." give "Widzę ... w lesie. duży_dom", with the answer last and held together as one word
// by the "_".
std::string SentenceLine(const Sentence& sentence, bool gapInside)
{
    std::string answer = ReplaceAll(sentence.answer, " ", "_");
    if (!gapInside)
        return JoinWords({sentence.before, answer + sentence.after});
    return JoinWords({sentence.before, std::string(material::kGapWord), sentence.after, answer});
}

// The texts are laid out so that before, answer and after join into the sentence as they are: "Ala
// ma " + "kota" + ".", or "Widzę " + "dom" + " w lesie.". An empty part stays empty and does not
// become a lone blank.
CCwSentara LoaderItem(const Item& item, bool gapInside)
{
    CCwSentara out(static_cast<int>(item.sentences.size()));
    out.pictureName = Utf8ToCp1250(item.picture);
    out.caption = Utf8ToCp1250(item.caption.empty() ? item.picture : item.caption);
    // Has to follow the assignment of pictureName, the name it expands.
    out.ExpandPictureName();
    for (std::size_t i = 0; i < item.sentences.size(); ++i) {
        const Sentence& sentence = item.sentences[i];
        const int at = static_cast<int>(i);
        out.SetBeforeText(at, sentence.before.empty() ? std::string() : Utf8ToCp1250(sentence.before) + " ");
        out.SetAnswer(at, Utf8ToCp1250(sentence.answer));
        if (gapInside)
            out.SetAfterText(at, sentence.after.empty() ? std::string() : " " + Utf8ToCp1250(sentence.after));
        else
            out.SetAfterText(at, Utf8ToCp1250(sentence.after));
    }
    return out;
}

// An index out of range gives false instead of the exception level(p) would throw.
bool MaterialDocument::GapInside(int p) const
{
    return ValidLevel(p) && GapInsideAt(level(p), p);
}

bool MaterialDocument::ValidLevel(int p) const
{
    return InRange(levels_, p);
}

// The level is tested first, because level(p) uses at() and would throw on a bad index.
bool MaterialDocument::ValidItem(int p, int k) const
{
    return ValidLevel(p) && InRange(level(p).items, k);
}

// Broken items are passed over: they are written back line for line and have no gap rule to meet.
// The message shows the sentence in the form of the opposite rule, the one it stood under before
// the edit switched it.
EditError MaterialDocument::LevelFits(const Level& level, bool gapInside) const
{
    for (const Item& item : level.items)
        for (const Sentence& sentence : item.sentences)
            if (!item.broken() && CheckSentence(sentence, gapInside))
                return "Zdanie \"" + SentenceLine(sentence, !gapInside) + "\" nie pasuje do poziomu "
                    + (gapInside ? "z luką w środku zdania." : "z luką na końcu zdania.");
    return std::nullopt;
}

// Looks at every level because the rule hangs on position: a level inserted at the front moves all
// the others up by one, and some may enter or leave positions 18 to 21.
EditError MaterialDocument::AllLevelsFit(const std::vector<Level>& levels) const
{
    for (std::size_t p = 0; p < levels.size(); ++p)
        if (EditError error = LevelFits(levels[p], GapInsideAt(levels[p], static_cast<int>(p))))
            return error;
    return std::nullopt;
}

EditError MaterialDocument::AddLevel(int at, const std::string& keyword, const std::string& words)
{
    if (at < 0 || static_cast<std::size_t>(at) > levels_.size())
        return "Nie ma takiego miejsca na liście poziomów.";
    if (!material::IsLevelWord(keyword))
        return "Poziom zaczyna się od słowa POZIOM albo KATEGORIA.";
    std::vector<Level> changed = levels_;
    Level level;
    level.keyword = keyword;
    level.words = JoinWords(Words(words));
    changed.insert(changed.begin() + at, std::move(level));
    if (EditError error = AllLevelsFit(changed))
        return error;
    // Until here levels_ is untouched, so each refusal above leaves the document unchanged.
    levels_ = std::move(changed);
    return std::nullopt;
}

// Adding or removing OKRESLENIA as the first word can switch the gap rule for all items of the
// level, so sentences that were fine before can block the change.
EditError MaterialDocument::SetLevelLine(int p, const std::string& keyword, const std::string& words)
{
    if (!ValidLevel(p))
        return "Nie ma takiego poziomu.";
    if (!material::IsLevelWord(keyword))
        return "Poziom zaczyna się od słowa POZIOM albo KATEGORIA.";
    std::vector<Level> changed = levels_;
    changed[static_cast<std::size_t>(p)].keyword = keyword;
    changed[static_cast<std::size_t>(p)].words = JoinWords(Words(words));
    if (EditError error = AllLevelsFit(changed))
        return error;
    levels_ = std::move(changed);
    return std::nullopt;
}

// The levels between `from` and `to` shift by one position as well, so they can be the reason for
// a refusal too.
EditError MaterialDocument::MoveLevel(int from, int to)
{
    if (!ValidLevel(from) || !ValidLevel(to))
        return "Nie ma takiego poziomu.";
    std::vector<Level> changed = levels_;
    MoveWithin(changed, from, to);
    if (EditError error = AllLevelsFit(changed))
        return error;
    levels_ = std::move(changed);
    return std::nullopt;
}

// The level's items go with it. Later levels move down by one, so the refusal can come from a
// level other than p.
EditError MaterialDocument::RemoveLevel(int p)
{
    if (!ValidLevel(p))
        return "Nie ma takiego poziomu.";
    std::vector<Level> changed = levels_;
    changed.erase(changed.begin() + p);
    if (EditError error = AllLevelsFit(changed))
        return error;
    levels_ = std::move(changed);
    return std::nullopt;
}

// No level changes position or rule here, so only the new item is checked and it goes straight
// into levels_. `item` is the method's own copy, so cleaning it up before a refusal changes
// nothing in the document.
EditError MaterialDocument::AddItem(int p, int at, Item item)
{
    if (!ValidLevel(p) || at < 0 || static_cast<std::size_t>(at) > level(p).items.size())
        return "Nie ma takiego miejsca na poziomie.";
    if (item.sentences.empty() || item.sentences.size() > kMaxSentences)
        return "Ćwiczenie ma od 1 do 4 zdań.";
    item.picture = JoinWords(Words(item.picture));
    item.caption = JoinWords(Words(item.caption));
    if (EditError error = CheckHeader(item.picture, item.caption))
        return error;
    for (Sentence& sentence : item.sentences) {
        sentence = NormalisedSentence(sentence, GapInside(p));
        if (EditError error = CheckSentence(sentence, GapInside(p)))
            return error;
    }
    auto& items = levels_[static_cast<std::size_t>(p)].items;
    items.insert(items.begin() + at, std::move(item));
    return std::nullopt;
}

EditError MaterialDocument::SetHeader(int p, int k, const std::string& picture, const std::string& caption)
{
    if (!ValidItem(p, k))
        return "Nie ma takiego ćwiczenia.";
    if (item(p, k).broken())
        return "Ten wpis materiału jest uszkodzony; proszę go usunąć i dodać od nowa.";
    const std::string cleanPicture = JoinWords(Words(picture));
    const std::string cleanCaption = JoinWords(Words(caption));
    if (EditError error = CheckHeader(cleanPicture, cleanCaption))
        return error;
    Item& item = levels_[static_cast<std::size_t>(p)].items[static_cast<std::size_t>(k)];
    item.picture = cleanPicture;
    item.caption = cleanCaption;
    return std::nullopt;
}

// toItem is the position once the item has left its old place. Within a level of 3 items the last
// place is 2; on another level holding 3 items it is 3, behind them all.
EditError MaterialDocument::MoveItem(int fromLevel, int fromItem, int toLevel, int toItem)
{
    if (!ValidItem(fromLevel, fromItem) || !ValidLevel(toLevel))
        return "Nie ma takiego ćwiczenia.";
    const std::size_t targetSize = level(toLevel).items.size() - (fromLevel == toLevel ? 1 : 0);
    if (toItem < 0 || static_cast<std::size_t>(toItem) > targetSize)
        return "Nie ma takiego miejsca na poziomie.";
    std::vector<Level> changed = levels_;
    auto& source = changed[static_cast<std::size_t>(fromLevel)].items;
    Item moved = std::move(source[static_cast<std::size_t>(fromItem)]);
    source.erase(source.begin() + fromItem);
    // A sentence ending at the gap keeps its meaning on a level with the gap
    // inside: nothing stands after the gap but the closing mark.
    auto& target = changed[static_cast<std::size_t>(toLevel)].items;
    // The sentences move as stored, without NormalisedSentence, and must still fit the line. With
    // 14 words before the gap an ordinary line has 1 + 14 + 1 = 16 words, but with the gap inside
    // 1 + 14 + 1 + 1 + 1 = 18, so that move is refused.
    target.insert(target.begin() + toItem, std::move(moved));
    if (EditError error = AllLevelsFit(changed))
        return error;
    levels_ = std::move(changed);
    return std::nullopt;
}

EditError MaterialDocument::RemoveItem(int p, int k)
{
    if (!ValidItem(p, k))
        return "Nie ma takiego ćwiczenia.";
    auto& items = levels_[static_cast<std::size_t>(p)].items;
    items.erase(items.begin() + k);
    return std::nullopt;
}

EditError MaterialDocument::AddSentence(int p, int k, int at, const Sentence& sentence)
{
    if (!ValidItem(p, k))
        return "Nie ma takiego ćwiczenia.";
    Item& item = levels_[static_cast<std::size_t>(p)].items[static_cast<std::size_t>(k)];
    if (item.broken())
        return "Ten wpis materiału jest uszkodzony; proszę go usunąć i dodać od nowa.";
    if (item.sentences.size() >= kMaxSentences)
        return "Ćwiczenie ma najwyżej 4 zdania.";
    if (at < 0 || static_cast<std::size_t>(at) > item.sentences.size())
        return "Nie ma takiego miejsca w ćwiczeniu.";
    const Sentence clean = NormalisedSentence(sentence, GapInside(p));
    if (EditError error = CheckSentence(clean, GapInside(p)))
        return error;
    // The sentences behind it get their new numbers when Text() writes them.
    item.sentences.insert(item.sentences.begin() + at, clean);
    return std::nullopt;
}

EditError MaterialDocument::SetSentence(int p, int k, int i, const Sentence& sentence)
{
    if (!ValidItem(p, k) || !InRange(item(p, k).sentences, i))
        return "Nie ma takiego zdania.";
    const Sentence clean = NormalisedSentence(sentence, GapInside(p));
    if (EditError error = CheckSentence(clean, GapInside(p)))
        return error;
    levels_[static_cast<std::size_t>(p)].items[static_cast<std::size_t>(k)].sentences[static_cast<std::size_t>(i)] = clean;
    return std::nullopt;
}

// Needs no check: the order within an item does not touch the gap rule, and the numbers are made
// in Text().
EditError MaterialDocument::MoveSentence(int p, int k, int from, int to)
{
    if (!ValidItem(p, k) || !InRange(item(p, k).sentences, from) || !InRange(item(p, k).sentences, to))
        return "Nie ma takiego zdania.";
    MoveWithin(levels_[static_cast<std::size_t>(p)].items[static_cast<std::size_t>(k)].sentences, from, to);
    return std::nullopt;
}

EditError MaterialDocument::RemoveSentence(int p, int k, int i)
{
    if (!ValidItem(p, k) || !InRange(item(p, k).sentences, i))
        return "Nie ma takiego zdania.";
    auto& sentences = levels_[static_cast<std::size_t>(p)].items[static_cast<std::size_t>(k)].sentences;
    // Keeps the lower bound that AddItem sets, at least one sentence in an item.
    if (sentences.size() == 1)
        return "Ćwiczenie musi mieć co najmniej jedno zdanie; aby je usunąć, proszę usunąć całe ćwiczenie.";
    sentences.erase(sentences.begin() + i);
    return std::nullopt;
}

// `lines` counts what is already written, so lines + 1 is the 1-based line of the next record.
// With two preamble lines and no comments the first level line is 3 and its first item's header 4.
std::string MaterialDocument::Text(Lines* where) const
{
    std::string out;
    int lines = 0;
    // All output goes through here to keep the count right, which also needs each text to hold no
    // line break of its own.
    auto line = [&out, &lines](const std::string& text) {
        out += text + "\n";
        ++lines;
    };
    // The inner lists are made for all levels at once, so items[p] exists even for a level without
    // items.
    if (where)
        *where = {{}, std::vector<std::vector<int>>(levels_.size())};
    for (const std::string& text : preamble)
        line(text);
    for (std::size_t p = 0; p < levels_.size(); ++p) {
        const Level& level = levels_[p];
        const bool gapInside = GapInsideAt(level, static_cast<int>(p));
        for (const std::string& text : level.comments)
            line(text);
        if (where)
            where->levels.push_back(lines + 1);
        line(JoinWords({level.keyword, level.words}));
        for (const Item& item : level.items) {
            for (const std::string& text : item.comments)
                line(text);
            // Noted after the item's comments, and for broken items too, so the list matches
            // level.items index for index; EditorFindings looks lines up that way.
            if (where)
                where->items[p].push_back(lines + 1);
            if (item.broken()) {
                for (const std::string& text : item.brokenLines)
                    line(text);
                continue;
            }
            const std::size_t n = item.sentences.size();
            const std::string kind = n == 1 ? "POJEDYNCZE 1" : "CWICZENIE " + std::to_string(n);
            const bool ownCaption = !item.caption.empty() && item.caption != item.picture;
            line(JoinWords({kind, item.picture, ownCaption ? "/ " + item.caption : std::string()}));
            for (std::size_t i = 0; i < n; ++i)
                line(NumberedLine(i, item.sentences[i], gapInside));
        }
    }
    for (const std::string& text : trailer)
        line(text);
    return out;
}

} // namespace sentara::editor
