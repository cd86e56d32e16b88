// Fuzz target: the host's reading of a settings text (ParseProps), the
// "key=value; " pairs a module's results carry and the host keeps for each
// patient.
//
// The input, cut at its zero bytes, gives keys and values in turn, CP1250
// as the module writes them; the host decodes them as it decodes Props.
// Pairs are written as the module writes them: every key, "=", the value
// and "; ", nothing escaped. For pairs the module can write unambiguously
// (a key that is not empty, has no "=", no "; " and no blank at either end,
// a value without "; "), reading the text gives back exactly those pairs,
// and writing them again (PropsText) gives the same text. Any other input
// is read without a fault, and what is read writes and reads back the same.
#include "cp1250.h"
#include "props_text.h"
#include "support/fuzz_support.h"

namespace sentara::fuzz {
namespace {

const QString kSeparator = QStringLiteral("; ");

bool KeyTheModuleWrites(const QString& key)
{
    return !key.isEmpty() && !key.contains(QLatin1Char('=')) && !key.contains(kSeparator) &&
           key.trimmed() == key;
}

bool ValueTheModuleWrites(const QString& value)
{
    return !value.contains(kSeparator);
}

} // namespace
} // namespace sentara::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sentara;
    using namespace sentara::fuzz;
    const std::string_view input = Text({data, size});

    host::PropsList written;
    bool unambiguous = true;
    std::size_t start = 0;
    while (start < input.size()) {
        std::size_t keyEnd = input.find('\0', start);
        if (keyEnd == std::string_view::npos)
            keyEnd = input.size();
        std::size_t valueEnd = keyEnd < input.size() ? input.find('\0', keyEnd + 1) : input.size();
        if (valueEnd == std::string_view::npos)
            valueEnd = input.size();
        const std::string_view key = input.substr(start, keyEnd - start);
        const std::string_view value =
            keyEnd < input.size() ? input.substr(keyEnd + 1, valueEnd - keyEnd - 1) : std::string_view();
        written.append({host::FromCp1250(key.data(), key.size()), host::FromCp1250(value.data(), value.size())});
        unambiguous = unambiguous && KeyTheModuleWrites(written.back().first) &&
                      ValueTheModuleWrites(written.back().second);
        start = valueEnd + 1;
    }

    const QString text = host::PropsText(written);
    const host::PropsList read = host::ParseProps(text);
    if (unambiguous) {
        FUZZ_CHECK(read == written);
    }
    // Whatever was read is stable: written and read again, it stays.
    FUZZ_CHECK(host::ParseProps(host::PropsText(read)) == read);
    // Any text at all, not only one the module wrote, is read without a fault.
    host::ParseProps(host::FromCp1250(input.data(), input.size()));
    return 0;
}
