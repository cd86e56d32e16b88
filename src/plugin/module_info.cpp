#include "plugin/module_info.h"

#include <cstring>
#include <string_view>

namespace sentara {
namespace {

// Copies `text` to the start of a zeroed field; the texts are constants that
// fit their fields with room for the terminator.
template <std::size_t N>
void PutField(char (&field)[N], std::string_view text)
{
    static_assert(N > 1);
    std::memcpy(field, text.data(), text.size() < N - 1 ? text.size() : N - 1);
}

SCRIPT_INIT MakeDescription()
{
    SCRIPT_INIT info;
    std::memset(&info, 0, sizeof info);
    PutField(info.Category, "Ekspresja");
    PutField(info.Title, "Talvero");
    PutField(info.Ident, "Sentara");
    return info;
}

} // namespace

const SCRIPT_INIT& ModuleDescription()
{
    static const SCRIPT_INIT description = MakeDescription();
    return description;
}

} // namespace sentara
