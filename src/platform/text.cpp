/*
 * Converts text between UTF-8 and CP1250, maps case on CP1250 bytes, and offers small trimming,
 * replacing and splitting helpers. One table from byte to character drives both directions:
 * Cp1250ToUtf8 indexes it directly, while Utf8ToCp1250 and FitsCp1250 decode a character and look
 * it up in a copy of the upper half sorted by character. The case tables and the sorted copy are
 * computed at compile time and never change, so the functions share no mutable state and can be
 * called in any order.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace sentara {
namespace {

// Stands both for malformed UTF-8 and for bytes without a character, so ByteCp1250 can refuse the
// two cases with one test.
constexpr char32_t kReplacement = 0xFFFD;

// The character of every CP1250 byte. The five bytes the code page leaves
// empty (0x81, 0x83, 0x88, 0x90, 0x98) hold U+FFFD.
constexpr std::array<char16_t, 256> kCp1250ToUnicode = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007,
    0x0008, 0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x000E, 0x000F,
    0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017,
    0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F,
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The upper half sorted by character, for the way back from Unicode.
struct ReverseEntry {
    char16_t character;
    unsigned char byte;
};

// The sort by character is what lets ByteCp1250 use a binary search. The five empty bytes share
// U+FFFD, the largest value in the table, and so end up together at its end.
constexpr std::array<ReverseEntry, 128> MakeReverseTable()
{
    std::array<ReverseEntry, 128> table{};
    for (int i = 0; i < 128; ++i)
        table[i] = {kCp1250ToUnicode[128 + i], static_cast<unsigned char>(128 + i)};
    std::sort(table.begin(), table.end(),
              [](const ReverseEntry& a, const ReverseEntry& b) { return a.character < b.character; });
    return table;
}

constexpr std::array<ReverseEntry, 128> kUnicodeToCp1250 = MakeReverseTable();

// Upper/lower case pairs of the upper half. Everything else outside A-Z/a-z
// has no partner (ß, µ, ×, ÷, signs and punctuation).
struct CasePair {
    unsigned char upper;
    unsigned char lower;
};

// The distance between the two cases varies here (0x10 for Š, 0x14 for Ą, 2 for Ľ), so these pairs
// are listed instead of computed.
constexpr std::array<CasePair, 10> kHighCasePairs = {{
    {0x8A, 0x9A},  // Š š
    {0x8C, 0x9C},  // Ś ś
    {0x8D, 0x9D},  // Ť ť
    {0x8E, 0x9E},  // Ž ž
    {0x8F, 0x9F},  // Ź ź
    {0xA3, 0xB3},  // Ł ł
    {0xA5, 0xB9},  // Ą ą
    {0xAA, 0xBA},  // Ş ş
    {0xAF, 0xBF},  // Ż ż
    {0xBC, 0xBE},  // Ľ ľ
}};

using CaseTable = std::array<unsigned char, 256>;

// Builds one direction of the mapping. Each byte first maps to itself, so whatever is not paired
// afterwards stays unchanged when its case is mapped.
constexpr CaseTable MakeCaseTable(bool toUpper)
{
    CaseTable table{};
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<unsigned char>(i);
    // Writes just the entry of the wanted direction: for upper case the pair (0xA5, 0xB9) sets
    // table[0xB9] to 0xA5 and leaves table[0xA5] as it is.
    auto pair = [&](int upper, int lower) {
        if (toUpper)
            table[lower] = static_cast<unsigned char>(upper);
        else
            table[upper] = static_cast<unsigned char>(lower);
    };
    for (int c = 'A'; c <= 'Z'; ++c)
        pair(c, c + 0x20);
    for (const CasePair& p : kHighCasePairs)
        pair(p.upper, p.lower);
    // Latin-2 letters Ŕ..Ţ / ŕ..ţ, apart from × (0xD7) / ÷ (0xF7) and ß (0xDF).
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7)
            pair(c, c + 0x20);
    return table;
}

constexpr CaseTable kUpper = MakeCaseTable(true);
constexpr CaseTable kLower = MakeCaseTable(false);

static_assert(kUpper[0xB9] == 0xA5 && kLower[0xA5] == 0xB9);  // ą Ą
static_assert(kUpper[0xDF] == 0xDF && kUpper[0xF7] == 0xF7 && kLower[0xD7] == 0xD7);

// Returns the CP1250 byte of a character, or -1 when there is none. An int is needed because all
// the values 0 to 255 are valid bytes.
int ByteCp1250(char32_t c)
{
    // The lower half of the code page equals ASCII, and the sorted table leaves it out.
    if (c < 0x80)
        return static_cast<int>(c);
    // U+FFFD is in the table as the filler of the empty bytes; without this test it would be found
    // there and turned into one of them.
    if (c == kReplacement || c > 0xFFFF)
        return -1;
    // Finds the first entry not below c, which is a match only if it is equal. For U+0104 (Ą) the
    // entry gives byte 0xA5.
    auto it = std::lower_bound(kUnicodeToCp1250.begin(), kUnicodeToCp1250.end(), c,
                               [](const ReverseEntry& e, char32_t v) { return e.character < v; });
    if (it == kUnicodeToCp1250.end() || it->character != c)
        return -1;
    return it->byte;
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Reads one UTF-8 character at `pos` and moves past it. A malformed sequence
// gives U+FFFD and is skipped as one unit: the lead byte with the continuation
// bytes that were still valid for it (the "maximal subpart" rule), so a cut
// sequence never swallows the character after it.
char32_t DecodeUtf8(std::string_view s, std::size_t& pos)
{
    // The caller must make sure that pos is inside the text. At least one byte is consumed per
    // call, so loops over a text always end.
    const auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80)
        return lead;
    int length = 0;
    char32_t value = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return kReplacement;  // stray continuation byte or invalid lead
    }
    for (int i = 1; i < length; ++i) {
        if (pos >= s.size())
            return kReplacement;
        // The byte is looked at before pos moves. In E2 82 41 the sequence breaks at 41, pos stays
        // there, and the next call returns "A" after this U+FFFD.
        const auto b = static_cast<unsigned char>(s[pos]);
        const bool ok = i == 1 ? (b >= low && b <= high) : IsContinuation(b);
        if (!ok)
            return kReplacement;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 over 0x82 to 0x20AC, the
        // euro sign.
        value = (value << 6) | (b & 0x3F);
        ++pos;
    }
    return value;
}

// Writes one to three bytes depending on the size of the character: U+0105 (ą) becomes C4 85, and
// U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // CP1250 holds nothing beyond the basic plane.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Without the cast, a platform with signed char would see the bytes from 0x80 up as negative, and
// Trim would strip accented letters. The no-break space 0xA0 does not count as blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

} // namespace

std::string Utf8ToCp1250(std::string_view utf8)
{
    std::string out;
    // Each character takes at least one byte of UTF-8 and gives exactly one byte here, so the
    // result never outgrows this.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const int byte = ByteCp1250(DecodeUtf8(utf8, pos));
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

std::string Cp1250ToUtf8(std::string_view cp1250)
{
    std::string out;
    // An estimate: Polish letters take two bytes, but the euro sign and U+FFFD take three, in
    // which case the string may still grow.
    out.reserve(cp1250.size() * 2);
    for (char c : cp1250)
        AppendUtf8(out, kCp1250ToUnicode[static_cast<unsigned char>(c)]);
    return out;
}

// Stops at the first character without a byte. Malformed input and a genuine U+FFFD both count as
// not fitting; an empty text fits.
bool FitsCp1250(std::string_view utf8)
{
    std::size_t pos = 0;
    while (pos < utf8.size())
        if (ByteCp1250(DecodeUtf8(utf8, pos)) < 0)
            return false;
    return true;
}

// The index goes through unsigned char because a signed char would be negative for the upper half.
char LowerCp1250(char c) { return static_cast<char>(kLower[static_cast<unsigned char>(c)]); }
char UpperCp1250(char c) { return static_cast<char>(kUpper[static_cast<unsigned char>(c)]); }

std::string LowerCp1250(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = LowerCp1250(c);
    return out;
}

std::string UpperCp1250(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = UpperCp1250(c);
    return out;
}

std::string Trim(std::string_view text)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    // The test against begin keeps a text of nothing but blanks from running past its start; the
    // result is then empty.
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    // An empty pattern is found at every position without moving pos, so the loop below would
    // never end.
    if (from.empty())
        return text;
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    // The search goes on behind the match in the source, so inserted text is not searched again:
    // replacing "a" by "aa" ends, and "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        out.append(text, pos, hit - pos);
        out.append(to);
    }
    out.append(text, pos, std::string::npos);
    return out;
}

// The views point into the caller's characters, which must stay alive and unchanged as long as the
// lines are used.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a line feed, end is npos and substr takes the whole rest as the last line.
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        // When the line feed was the last character, this leaves nothing and the loop ends:
        // "a\nb\n" gives "a" and "b".
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace sentara
