// Fuzz target: the conversion of a pack's UTF-8 material to CP1250
// (pack::MaterialToCp1250, what "sentara pack" does) on any bytes.
//
// For every input, with a leading byte-order mark set aside, either every
// line is well-formed UTF-8 of characters CP1250 holds, and the result has
// one byte per character and reads back as the input exactly; or the call
// throws MaterialError naming the first line that is not. Qt's UTF-8
// decoder and the characters of the 256 code-page bytes serve as the
// independent reading.
#include "material_text.h"
#include "platform/text.h"
#include "support/fuzz_support.h"

#include <QList>
#include <QString>

#include <cctype>

#include <set>

namespace sentara::fuzz {
namespace {

const std::set<char32_t>& Cp1250Characters()
{
    static const std::set<char32_t> characters = [] {
        std::set<char32_t> held;
        for (int b = 0; b < 256; ++b) {
            const std::string utf8 = Cp1250ToUtf8(std::string(1, char(b)));
            const QList<uint> ucs4 = QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toUcs4();
            if (ucs4.size() == 1 && ucs4[0] != 0xFFFD)
                held.insert(ucs4[0]);
        }
        return held;
    }();
    return characters;
}

// Well-formed UTF-8 of characters CP1250 holds.
bool LineFits(std::string_view line, std::size_t& characters)
{
    const QString decoded = QString::fromUtf8(line.data(), qsizetype(line.size()));
    const QByteArray again = decoded.toUtf8();
    if (std::string_view(again.constData(), std::size_t(again.size())) != line)
        return false;
    const QList<uint> ucs4 = decoded.toUcs4();
    characters += std::size_t(ucs4.size());
    for (const uint c : ucs4)
        if (!Cp1250Characters().contains(c))
            return false;
    return true;
}

// The number of the first line that does not fit, 0 when all do; `characters`
// counts the characters of the lines, line feeds included.
std::size_t FirstBadLine(std::string_view text, std::size_t& characters)
{
    std::size_t number = 1;
    for (;;) {
        const std::size_t end = text.find('\n');
        if (!LineFits(text.substr(0, end), characters))
            return number;
        if (end == std::string_view::npos)
            return 0;
        ++characters;
        text.remove_prefix(end + 1);
        ++number;
    }
}

bool NamesLine(const std::string& message, std::size_t number)
{
    const std::string named = "line " + std::to_string(number);
    const std::size_t at = message.find(named);
    return at != std::string::npos &&
           (at + named.size() == message.size() || !std::isdigit((unsigned char)message[at + named.size()]));
}

} // namespace
} // namespace sentara::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sentara;
    using namespace sentara::fuzz;
    const std::string_view input = Text({data, size});
    std::string_view text = input;
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::size_t characters = 0;
    const std::size_t badLine = FirstBadLine(text, characters);
    try {
        const std::string converted = pack::MaterialToCp1250(input);
        FUZZ_CHECK(badLine == 0);
        FUZZ_CHECK(converted.size() == characters);
        FUZZ_CHECK(Cp1250ToUtf8(converted) == text);
    } catch (const pack::MaterialError& error) {
        FUZZ_CHECK(badLine != 0);
        FUZZ_CHECK(NamesLine(error.what(), badLine));
    }
    return 0;
}
