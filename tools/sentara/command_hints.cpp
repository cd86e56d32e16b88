// sentara hints WORD... [--json]
#include "cli_util.h"
#include "command.h"
#include "model/hints.h"

namespace sentara::cli {

namespace {

struct WordHints {
    std::string word;  // UTF-8, as given
    CLiterowanyWyraz split;
    std::string firstLetter, firstSyllable, syllableHint;  // CP1250
};

// The hints are taken from the cleaned word, as the module takes them from
// the answers the loader stored.
WordHints HintsOf(const std::string& utf8Word)
{
    WordHints hints{utf8Word, CLiterowanyWyraz(ArgumentToCp1250(utf8Word, "the word")), {}, {}, {}};
    hints.firstLetter = FirstLetter(hints.split.cleaned);
    hints.firstSyllable = FirstSyllable(hints.split.cleaned);
    hints.syllableHint = SyllableHint(hints.split.cleaned);
    return hints;
}

std::string JsonWord(const WordHints& h)
{
    return "{\"word\":" + JsonString(h.word) + ",\"cleaned\":" + JsonString(Utf8(h.split.cleaned))
        + ",\"closing\":" + JsonString(Utf8(h.split.closing)) + ",\"firstLetter\":"
        + JsonString(Utf8(h.firstLetter)) + ",\"firstSyllable\":" + JsonString(Utf8(h.firstSyllable))
        + ",\"syllableHint\":" + JsonString(Utf8(h.syllableHint)) + "}";
}

// Control characters a word was given with are written out, so that one
// word stays one line.
std::string TextWord(const WordHints& h)
{
    const auto shown = [](const std::string& cp1250) { return Escaped(Utf8(cp1250)); };
    return Escaped(h.word) + ": cleaned \"" + shown(h.split.cleaned) + "\", closing \"" + shown(h.split.closing)
        + "\", first letter \"" + shown(h.firstLetter) + "\", first syllable \"" + shown(h.firstSyllable)
        + "\", syllable hint \"" + shown(h.syllableHint) + "\"\n";
}

int Run(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    const bool json = TakeFlag(args, "--json");
    if (args.empty())
        throw UsageError("no word given");
    ExpectPositional(args, args.size());

    std::vector<WordHints> words;
    for (const std::string& word : args)
        words.push_back(HintsOf(word));

    std::string out = json ? "[" : "";
    for (std::size_t i = 0; i < words.size(); ++i)
        out += json ? (i == 0 ? "" : ",") + JsonWord(words[i]) : TextWord(words[i]);
    WriteStdout(json ? out + "]\n" : out);
    return 0;
}

const RegisterCommand registration{{
    "hints",
    "show how each answer word is cleaned and which first letter, first syllable and syllable hint "
    "the exercise shows for it",
    "hints WORD... [--json]",
    &Run,
}};

} // namespace

} // namespace sentara::cli
