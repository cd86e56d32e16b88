// Fuzz target: the CP1250 conversion and case mapping on any bytes.
//
// The input is read twice, once as UTF-8 and once as CP1250:
//  - UTF-8 -> CP1250 gives one byte per character: the character's byte when
//    CP1250 holds it, "?" otherwise (malformed sequences too); text that
//    fits CP1250 comes back unchanged through CP1250 -> UTF-8, and the way
//    back from any converted text is stable;
//  - CP1250 -> UTF-8 gives well-formed UTF-8 of one character per byte, and
//    UTF-8 -> CP1250 returns every byte the code page maps (the five
//    unmapped ones become "?");
//  - upper and lower case keep the length, agree with the Unicode case of
//    each character wherever CP1250 holds the partner, and are stable.
// Qt's UTF-8 decoder serves as the independent reading of the input.
#include "platform/text.h"
#include "support/fuzz_support.h"

#include <QList>
#include <QString>

#include <array>
#include <map>

namespace sentara::fuzz {
namespace {

bool Unmapped(unsigned char b)
{
    return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
}

// The characters of the code page as the forward conversion states them,
// read back by Qt: the way back is checked against this, not against the
// converter's own reverse table.
struct CodePage {
    std::array<char32_t, 256> character{};
    std::map<char32_t, unsigned char> byte;
};

const CodePage& Page()
{
    static const CodePage page = [] {
        CodePage p;
        for (int b = 0; b < 256; ++b) {
            const std::string utf8 = Cp1250ToUtf8(std::string(1, char(b)));
            const QList<uint> ucs4 = QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toUcs4();
            FUZZ_CHECK(ucs4.size() == 1);
            p.character[std::size_t(b)] = ucs4[0];
            FUZZ_CHECK((ucs4[0] == 0xFFFD) == Unmapped((unsigned char)b));
            if (!Unmapped((unsigned char)b))
                FUZZ_CHECK(p.byte.emplace(ucs4[0], (unsigned char)b).second);
        }
        return p;
    }();
    return page;
}

bool WellFormedUtf8(std::string_view text)
{
    const QByteArray bytes = QString::fromUtf8(text.data(), qsizetype(text.size())).toUtf8();
    return std::string_view(bytes.constData(), std::size_t(bytes.size())) == text;
}

void CheckFromUtf8(std::string_view utf8)
{
    const std::string cp = Utf8ToCp1250(utf8);
    const std::string back = Cp1250ToUtf8(cp);
    FUZZ_CHECK(cp.size() <= utf8.size());
    FUZZ_CHECK(Utf8ToCp1250(back) == cp);
    FUZZ_CHECK(FitsCp1250(back));
    if (FitsCp1250(utf8))
        FUZZ_CHECK(back == utf8);

    if (!WellFormedUtf8(utf8)) {
        FUZZ_CHECK(!FitsCp1250(utf8));
        return;
    }
    const QList<uint> characters = QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toUcs4();
    FUZZ_CHECK(cp.size() == std::size_t(characters.size()));
    bool fits = true;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const auto found = Page().byte.find(characters[i]);
        const bool held = found != Page().byte.end();
        fits = fits && held;
        FUZZ_CHECK((unsigned char)cp[std::size_t(i)] == (held ? found->second : (unsigned char)'?'));
    }
    FUZZ_CHECK(FitsCp1250(utf8) == fits);
}

void CheckFromCp1250(std::string_view cp)
{
    const std::string utf8 = Cp1250ToUtf8(cp);
    FUZZ_CHECK(WellFormedUtf8(utf8));
    const QList<uint> characters = QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toUcs4();
    FUZZ_CHECK(std::size_t(characters.size()) == cp.size());
    const std::string back = Utf8ToCp1250(utf8);
    FUZZ_CHECK(back.size() == cp.size());
    for (std::size_t i = 0; i < cp.size(); ++i) {
        const auto b = (unsigned char)cp[i];
        FUZZ_CHECK(characters[qsizetype(i)] == Page().character[b]);
        FUZZ_CHECK((unsigned char)back[i] == (Unmapped(b) ? (unsigned char)'?' : b));
    }
}

// The case partner of byte b by Unicode's simple mapping, when CP1250 holds it.
unsigned char Partner(unsigned char b, bool upper)
{
    const char32_t c = Page().character[b];
    const char32_t other = upper ? QChar::toUpper(c) : QChar::toLower(c);
    const auto found = Page().byte.find(other);
    return found != Page().byte.end() ? found->second : b;
}

void CheckCase(std::string_view cp)
{
    const std::string lower = LowerCp1250(cp);
    const std::string upper = UpperCp1250(cp);
    FUZZ_CHECK(lower.size() == cp.size() && upper.size() == cp.size());
    FUZZ_CHECK(LowerCp1250(lower) == lower && UpperCp1250(upper) == upper);
    FUZZ_CHECK(LowerCp1250(upper) == lower && UpperCp1250(lower) == upper);
    for (std::size_t i = 0; i < cp.size(); ++i) {
        const auto b = (unsigned char)cp[i];
        if (Unmapped(b))
            continue;
        FUZZ_CHECK((unsigned char)lower[i] == Partner(b, false));
        FUZZ_CHECK((unsigned char)upper[i] == Partner(b, true));
    }
}

} // namespace
} // namespace sentara::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sentara::fuzz;
    const std::string_view input = Text({data, size});
    CheckFromUtf8(input);
    CheckFromCp1250(input);
    CheckCase(input);
    return 0;
}
