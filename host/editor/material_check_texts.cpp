#include "material_check_texts.h"

#include <regex>
#include <vector>

namespace sentara::editor {

namespace {

struct Translation {
    std::regex english;
    const char* polish;  // $1, $2 ... take the English message's groups
};

// One line per message of the check; the quoted words and numbers are kept.
const std::vector<Translation>& Table()
{
    static const std::vector<Translation> table = [] {
        const std::pair<const char*, const char*> rows[] = {
            {R"(the lines end in carriage returns only.*)",
             "Wiersze kończą się samym znakiem CR, bez LF: cały plik zostałby odczytany jako jeden wiersz."},
            {R"(the material holds no level line .*)",
             "Materiał nie ma ani wiersza POZIOM lub KATEGORIA, ani żadnego ćwiczenia."},
            {R"(the material holds no item)", "Materiał nie zawiera żadnego ćwiczenia."},
            {R"((".*") is not a keyword, so this line is read as a comment; did you mean (\S+)\?)",
             "$1 nie jest słowem kluczowym, więc ten wiersz jest komentarzem. Czy chodziło o $2?"},
            {R"(level (\d+), opened here, holds no item)", "Poziom $1, otwarty w tym wierszu, nie ma żadnego ćwiczenia."},
            {R"(the line has (\d+) characters, more than (\d+))", "Wiersz ma $1 znaków, więcej niż $2."},
            {R"(word (\d+) has (\d+) characters, more than (\d+))", "Słowo $1 ma $2 znaków, więcej niż $3."},
            {R"((\S+): the sentence count (".*") is not a whole number.*)",
             "$1: liczba zdań $2 nie jest liczbą całkowitą; ćwiczenie zostanie pominięte, a następne wiersze "
             "odczytane osobno."},
            {R"(POJEDYNCZE (-?\d+): a single item has one sentence.*)",
             "POJEDYNCZE $1: pojedyncze ćwiczenie ma jedno zdanie; liczba zostanie odczytana jako 1."},
            {R"(CWICZENIE (\d+): a group has at most (\d+) sentences.*)",
             "CWICZENIE $1: grupa ma najwyżej $2 zdania; liczba zostanie obcięta, a dalsze wiersze odczytane "
             "osobno."},
            {R"((\S+ -?\d+): a group needs at least one sentence.*)",
             "$1: ćwiczenie musi mieć co najmniej jedno zdanie; zostanie pominięte."},
            {R"(an item before the first POZIOM or KATEGORIA line is dropped)",
             "Ćwiczenie przed pierwszym wierszem POZIOM lub KATEGORIA zostanie pominięte."},
            {R"(the file ends after (\d+) of the (\d+) sentence lines of this item.*)",
             "Plik kończy się po $1 z $2 wierszy zdań tego ćwiczenia; ćwiczenie zostanie pominięte."},
            {R"(this (\S+) line is read as sentence (\d+) of the .* on line (\d+), which has fewer .*)",
             "Ten wiersz $1 zostanie odczytany jako zdanie $2 ćwiczenia z wiersza $3, które ma mniej wierszy "
             "zdań, niż podaje jego liczba; niczego nie otwiera."},
            {R"(sentence (\d+) of the .* on line (\d+) has no answer word.*)",
             "Zdanie $1 ćwiczenia z wiersza $2 nie ma odpowiedzi; ćwiczenie zostanie pominięte."},
            {R"(the answer word (".*") of sentence (\d+) of the .* on line (\d+) has no letter)",
             "Odpowiedź $1 w zdaniu $2 ćwiczenia z wiersza $3 nie ma żadnej litery."},
            {R"("\.\.\." in a level without the gap inside the sentence.*)",
             "\"...\" na poziomie z luką na końcu zdania zostanie pokazane tak, jak je napisano."},
            {R"(the sentences of this item repeat those of the item on line (\d+) in the same level.*)",
             "Zdania tego ćwiczenia powtarzają zdania ćwiczenia z wiersza $1 na tym samym poziomie; ćwiczenie "
             "pokaże tamto w jego miejsce."},
        };
        std::vector<Translation> out;
        for (const auto& [english, polish] : rows)
            out.push_back({std::regex(english), polish});
        return out;
    }();
    return table;
}

} // namespace

std::string PolishFindingText(const MaterialFinding& finding)
{
    for (const Translation& t : Table())
        if (std::regex_match(finding.message, t.english))
            return std::regex_replace(finding.message, t.english, t.polish);
    return finding.severity == MaterialFinding::Severity::Error
               ? "Ten wiersz materiału nie zostanie odczytany tak, jak napisano."
               : "Ten wiersz materiału zostanie odczytany, ale być może inaczej, niż zamierzono.";
}

} // namespace sentara::editor
