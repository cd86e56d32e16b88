// CP1250 conversion and case, checked against the system's iconv as an
// independent reference for the code page.
#include "platform/text.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <optional>
#include <set>
#include <string>

namespace sentara {
namespace {

using namespace sentara::literals;

// Converts with iconv; nullopt when iconv rejects the input.
std::optional<std::string> Iconv(const char* to, const char* from, const std::string& input)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "iconv cannot convert " << from << " to " << to;
        return std::nullopt;
    }
    // iconv takes a pointer to non-const input and moves it forward, so it works on a copy.
    std::string in = input;
    // Four bytes for each input byte cover the longest UTF-8 character, and the extra 8 keep the
    // buffer from being empty for empty input.
    std::string out(input.size() * 4 + 8, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    // Closed before the result is looked at, so the failing path does not leak the descriptor.
    iconv_close(cd);
    if (result == static_cast<std::size_t>(-1))
        return std::nullopt;
    // iconv counts outLeft down as it writes, so the difference is the number of bytes produced.
    out.resize(out.size() - outLeft);
    return out;
}

const std::string kReplacementUtf8 = "\xEF\xBF\xBD";

TEST(Cp1250Table, EveryByteMatchesIconv)
{
    const std::set<int> unassigned = {0x81, 0x83, 0x88, 0x90, 0x98};
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, static_cast<char>(b));
        const std::optional<std::string> reference = Iconv("UTF-8", "CP1250", byte);
        // Together with the check after this block, this ties the set to iconv both ways: a byte
        // is rejected exactly when it is listed as unassigned.
        if (!reference) {
            EXPECT_TRUE(unassigned.count(b));
            EXPECT_EQ(Cp1250ToUtf8(byte), kReplacementUtf8);
            continue;
        }
        EXPECT_FALSE(unassigned.count(b));
        EXPECT_EQ(Cp1250ToUtf8(byte), *reference);
        EXPECT_EQ(Utf8ToCp1250(*reference), byte);
        // Also turns the reference back with iconv, so a mismatch between iconv's own two
        // directions is not blamed on the tables.
        EXPECT_EQ(Iconv("CP1250", "UTF-8", *reference), byte);
    }
}

TEST(Cp1250Table, WholeCodePageSurvivesRoundTrip)
{
    // Holds the 251 assigned bytes, starting with a zero byte, so the conversions must go by
    // length and not stop at a terminator.
    std::string all;
    for (int b = 0; b < 256; ++b)
        if (b != 0x81 && b != 0x83 && b != 0x88 && b != 0x90 && b != 0x98)
            all += static_cast<char>(b);
    const std::string utf8 = Cp1250ToUtf8(all);
    EXPECT_TRUE(FitsCp1250(utf8));
    EXPECT_EQ(Utf8ToCp1250(utf8), all);
}

TEST(Cp1250Table, LiteralHelperGivesCp1250Bytes)
{
    // The literal is split before "d" because d is a hex digit and would otherwise be read as part
    // of the \xB9 escape.
    EXPECT_EQ("Błąd"_cp, "B\xB3\xB9" "d");
    EXPECT_EQ("ŹLE"_cp, "\x8FLE");
    EXPECT_EQ("MINĄŁ CZAS"_cp, "MIN\xA5\xA3 CZAS");
}

// The name becomes the suffix of the generated test's name, so it must be unique and hold only
// characters valid in an identifier.
struct BadUtf8Case {
    const char* name;
    std::string input;
    std::string expected;
};

class BadUtf8 : public testing::TestWithParam<BadUtf8Case> {};

TEST_P(BadUtf8, BecomesQuestionMarks)
{
    EXPECT_EQ(Utf8ToCp1250(GetParam().input), GetParam().expected);
    EXPECT_FALSE(FitsCp1250(GetParam().input));
}

INSTANTIATE_TEST_SUITE_P(Utf8ToCp1250, BadUtf8, testing::Values(
    BadUtf8Case{"StrayContinuation", "a\x80z", "a?z"},
    BadUtf8Case{"InvalidLeadByte", "\xFF\xFE", "??"},
    BadUtf8Case{"TruncatedAtEnd", "ab\xC4", "ab?"},
    BadUtf8Case{"TruncatedKeepsNextCharacter", "\xC4z", "?z"},
    BadUtf8Case{"TruncatedThreeByteIsOneMark", "\xE2\x82z", "?z"},
    BadUtf8Case{"OverlongSlash", "\xC0\xAF", "??"},
    BadUtf8Case{"OverlongThreeByte", "\xE0\x80\xAF", "???"},
    BadUtf8Case{"Surrogate", "\xED\xA0\x80", "???"},
    BadUtf8Case{"AboveUnicode", "\xF4\x90\x80\x80", "????"},
    BadUtf8Case{"OutsideCodePage", "日本", "??"},
    BadUtf8Case{"FourByteOutsideCodePage", "x\xF0\x9F\x98\x80y", "x?y"},
    BadUtf8Case{"ReplacementCharacter", "\xEF\xBF\xBD", "?"},
    BadUtf8Case{"PolishAmongBad", "\xC5\x82\xFF\xC4\x85", "\xB3?\xB9"}),
    [](const testing::TestParamInfo<BadUtf8Case>& info) { return std::string(info.param.name); });

TEST(Cp1250Text, FitsForPolishAndCzech)
{
    EXPECT_TRUE(FitsCp1250("Zażółć gęślą jaźń, Příliš žluťoučký kůň"));
    EXPECT_TRUE(FitsCp1250(""));
}

// Upper/lower pairs of the code page, written in UTF-8 and turned into bytes
// by iconv, so the expectation does not come from the tables under test.
const char* const kCasePairs[] = {
    "Šš", "Śś", "Ťť", "Žž", "Źź", "Łł", "Ąą", "Şş", "Żż", "Ľľ",
    "Ŕŕ", "Áá", "Ââ", "Ăă", "Ää", "Ĺĺ", "Ćć", "Çç", "Čč", "Éé", "Ęę", "Ëë", "Ěě", "Íí", "Îî", "Ďď",
    "Đđ", "Ńń", "Ňň", "Óó", "Ôô", "Őő", "Öö", "Řř", "Ůů", "Úú", "Űű", "Üü", "Ýý", "Ţţ",
};

TEST(Cp1250Case, EveryByteAgainstLetterPairs)
{
    int upperOf[256], lowerOf[256];
    // Starting from identity means a byte that gets no partner below is expected to come back
    // unchanged, which covers digits, punctuation and unassigned bytes too.
    for (int b = 0; b < 256; ++b)
        upperOf[b] = lowerOf[b] = b;
    // ASCII letter cases lie 32 apart: 'A' is 65 and 'a' is 97.
    for (int c = 'A'; c <= 'Z'; ++c) {
        upperOf[c + 32] = c;
        lowerOf[c] = c + 32;
    }
    for (const char* pair : kCasePairs) {
        const std::optional<std::string> bytes = Iconv("CP1250", "UTF-8", pair);
        // Exactly two bytes show that both letters exist in the code page; the indexing below
        // relies on it.
        ASSERT_TRUE(bytes && bytes->size() == 2) << pair;
        const auto upper = static_cast<unsigned char>((*bytes)[0]);
        const auto lower = static_cast<unsigned char>((*bytes)[1]);
        upperOf[lower] = upper;
        lowerOf[upper] = lower;
    }
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const char c = static_cast<char>(b);
        // The cast matters where char is signed: byte 0xB3 would otherwise compare as -77 instead
        // of 179.
        EXPECT_EQ(static_cast<unsigned char>(UpperCp1250(c)), upperOf[b]);
        EXPECT_EQ(static_cast<unsigned char>(LowerCp1250(c)), lowerOf[b]);
    }
}

TEST(Cp1250Case, LettersWithoutPartnerStay)
{
    // These have no other-case form among the single bytes of the code page, so both directions
    // must leave them alone. This goes through the string overloads, while the test above uses the
    // single-character ones.
    for (const std::string& c : {"ß"_cp, "µ"_cp, "×"_cp, "÷"_cp, "§"_cp, "€"_cp}) {
        EXPECT_EQ(UpperCp1250(c), c);
        EXPECT_EQ(LowerCp1250(c), c);
    }
}

TEST(Cp1250Case, WholeTexts)
{
    EXPECT_EQ(UpperCp1250("zażółć gęślą jaźń 12"_cp), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ 12"_cp);
    EXPECT_EQ(LowerCp1250("ZAŻÓŁĆ GĘŚLĄ JAŹŃ 12"_cp), "zażółć gęślą jaźń 12"_cp);
    // The explicit length 3 keeps the zero byte and the letter after it in the string; a plain
    // literal would end at "a".
    EXPECT_EQ(UpperCp1250(std::string("a\0b", 3)), std::string("A\0B", 3));
}

TEST(TextHelpers, Trim)
{
    EXPECT_EQ(Trim("  \t kot \r\n"), "kot");
    // Control characters are stripped like blanks, so a text made only of them becomes empty.
    EXPECT_EQ(Trim(" \x01\x1F "), "");
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(Trim("\xA0kot\xA0"), "\xA0kot\xA0");  // a CP1250 no-break space is a character
}

TEST(TextHelpers, SplitLines)
{
    using Lines = std::vector<std::string_view>;
    // Empty text has no lines at all, whereas a lone feed ends one empty line.
    EXPECT_EQ(SplitLines(""), Lines{});
    EXPECT_EQ(SplitLines("\n"), Lines{""});
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(SplitLines("kot\npies"), (Lines{"kot", "pies"}));
    EXPECT_EQ(SplitLines("kot\npies\n"), (Lines{"kot", "pies"}));  // no empty line after the last feed
    EXPECT_EQ(SplitLines("kot\n\n\npies"), (Lines{"kot", "", "", "pies"}));
    EXPECT_EQ(SplitLines("kot\r\npies\r"), (Lines{"kot\r", "pies\r"}));  // a carriage return stays
}

TEST(TextHelpers, ReplaceAll)
{
    EXPECT_EQ(ReplaceAll("a; b; c", "; ", ";"), "a;b;c");
    EXPECT_EQ(ReplaceAll("a;  b", "; ", ";"), "a; b");  // one pass: the result is not searched again
    // The replacement contains the pattern, so searching the output again would never end; each of
    // the three letters is doubled once.
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    // An empty pattern matches nothing and leaves the text as it is.
    EXPECT_EQ(ReplaceAll("kot", "", "x"), "kot");
    EXPECT_EQ(ReplaceAll("", "a", "b"), "");
}

} // namespace
} // namespace sentara
