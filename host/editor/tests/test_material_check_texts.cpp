// Every finding of the material check reaches the therapist in Polish, with
// the words and numbers of the material in their places.
#include "material_check_texts.h"

#include "material_text.h"

#include <gtest/gtest.h>

namespace sentara::editor {
namespace {

// Runs small faulty materials through the check and looks for the expected Polish words among the
// findings. Each table row gives a test name, a material in UTF-8 and a part of the text that at
// least one finding must contain. The parameterised test converts the material to code page 1250,
// checks it and translates every finding; other findings may appear beside the expected one, but
// none may fall back to the general sentence. A separate test covers that fallback with a message
// that has no translation.
struct CheckCase {
    const char* name;
    const char* material;  // UTF-8
    const char* polish;    // a part of one finding's Polish text
};

class CheckTexts : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckTexts, ArePolish)
{
    const CheckCase& c = GetParam();
    const std::vector<MaterialFinding> findings = CheckMaterial(pack::MaterialToCp1250(c.material));
    // Stops the test here, since with no findings the loop would check nothing.
    ASSERT_FALSE(findings.empty());
    bool found = false;
    std::string all;
    for (const MaterialFinding& finding : findings) {
        const std::string text = PolishFindingText(finding);
        all += text + "\n";
        // The general sentence stands only for findings without a Polish text.
        EXPECT_EQ(text.find("Ten wiersz materiału"), std::string::npos) << finding.message;
        // One match is enough and later findings cannot undo it, so the order of the findings does
        // not matter.
        found = found || text.find(c.polish) != std::string::npos;
    }
    // On failure all the texts are printed, which shows whether the wording changed or the finding
    // is absent.
    EXPECT_TRUE(found) << all;
}

constexpr const char* kItem = "POJEDYNCZE 1 kot\n1. Kot pije mleko.\n";

INSTANTIATE_TEST_SUITE_P(
    Table, CheckTexts,
    ::testing::Values(
        CheckCase{"carriage_returns", "POZIOM 1\rPOJEDYNCZE 1 kot\r1. Kot.\r", "samym powrotem karetki (CR)"},
        CheckCase{"no_item", "POZIOM 1\n", "nie zawiera żadnego ćwiczenia"},
        CheckCase{"no_level_no_item", "# nic\n", "nie zawiera wiersza poziomu"},
        CheckCase{"almost_keyword", "POZIOMM 1\nPOZIOM 2\nPOJEDYNCZE 1 kot\n1. Kot pije mleko.\n",
                  "\"POZIOMM\" nie jest słowem kluczowym, więc ten wiersz zostanie pominięty jak komentarz; czy chodziło o POZIOM?"},
        CheckCase{"empty_level", "POZIOM 1\nPOZIOM 2\nPOJEDYNCZE 1 kot\n1. Kot pije mleko.\n",
                  "poziom 1, otwarty w tym wierszu"},
        CheckCase{"long_word", "POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot pije aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.\n",
                  "słowo 4 ma 44 znaków, więcej niż 39"},
        CheckCase{"count_not_number", "POZIOM 1\nCWICZENIE x kot\nPOJEDYNCZE 1 kot\n1. Kot pije mleko.\n",
                  "CWICZENIE: liczba zdań \"x\" nie jest liczbą całkowitą"},
        CheckCase{"single_count", "POZIOM 1\nPOJEDYNCZE 3 kot\n1. Kot pije mleko.\n", "POJEDYNCZE 3: ćwiczenie pojedyncze ma jedno zdanie"},
        CheckCase{"count_above_four",
                  "POZIOM 1\nCWICZENIE 5 kot\n1. A b.\n2. C d.\n3. E f.\n4. G h.\n5. I j.\n",
                  "CWICZENIE 5: grupa ma najwyżej 4 zdania"},
        CheckCase{"count_zero", "POZIOM 1\nCWICZENIE 0 kot\nPOJEDYNCZE 1 kot\n1. Kot pije mleko.\n",
                  "CWICZENIE 0: grupa musi mieć co najmniej jedno zdanie"},
        CheckCase{"item_before_level", "POJEDYNCZE 1 kot\n1. Kot pije mleko.\nPOZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot je.\n",
                  "przed pierwszym wierszem POZIOM"},
        CheckCase{"file_ends", "POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot pije mleko.\nCWICZENIE 3 pies\n1. Pies je.\n",
                  "plik kończy się po 1 z 3 wierszy zdań"},
        CheckCase{"swallowed_header", "POZIOM 1\nCWICZENIE 2 kot\n1. Kot pije mleko.\nPOJEDYNCZE 1 pies\n1. Pies je.\n",
                  "ten wiersz POJEDYNCZE zostanie odczytany jako zdanie 2 ćwiczenia CWICZENIE 2 z wiersza 2"},
        CheckCase{"no_answer", "POZIOM 1\nCWICZENIE 2 kot\n1. Kot pije mleko.\n2.\nPOJEDYNCZE 1 pies\n1. Pies je.\n",
                  "zdanie 2 ćwiczenia CWICZENIE 2 z wiersza 2 nie ma słowa odpowiedzi"},
        CheckCase{"answer_without_letter", "POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot pije ?!\n",
                  "słowo odpowiedzi \"?!\" (zdanie 1 ćwiczenia POJEDYNCZE 1 z wiersza 2) nie zawiera żadnej litery"},
        CheckCase{"dots_on_ordinary_level", "POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot ... pije mleko.\n",
                  "\"...\" na poziomie bez luki wewnątrz zdania"},
        CheckCase{"repeated_sentences",
                  "POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot pije mleko.\nPOJEDYNCZE 1 pies\n1. Kot pije wodę.\n",
                  "powtarzają zdania ćwiczenia z wiersza 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckTexts, UnknownMessageGetsAGeneralPolishSentence)
{
    // The table test recognises this sentence by its opening words, "Ten wiersz materiału". If the
    // wording changes, change it there too, or that test will no longer notice findings without a
    // translation.
    EXPECT_EQ(PolishFindingText({3, MaterialFinding::Severity::Error, "something new", ""}),
              "Ten wiersz materiału nie zostanie odczytany tak, jak napisano.");
}

} // namespace
} // namespace sentara::editor
