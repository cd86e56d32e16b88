#include "platform/program_folder.h"

#include "platform/text.h"

#include <string>
#include <system_error>

namespace sentara {
namespace {

std::filesystem::path& OverrideFolder()
{
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || exe.empty())
        return std::filesystem::current_path(error);
    return exe.parent_path();
}

} // namespace

std::filesystem::path ProgramFolder()
{
    const std::filesystem::path& folder = OverrideFolder();
    return folder.empty() ? ExecutableFolder() : folder;
}

void SetProgramFolder(const std::filesystem::path& folder)
{
    OverrideFolder() = folder;
}

std::filesystem::path ProgramPath(std::string_view cp1250Relative)
{
    return ProgramFolder() / DiskPathOf(cp1250Relative);
}

std::filesystem::path DiskPathOf(std::string_view cp1250Relative)
{
    // Both "\" and "/" separate names. Empty names, "." and ".." are left
    // out, so the result never leaves the folder it is joined to. A zero
    // byte would end the name early in the C calls below, so it becomes "?".
    std::filesystem::path path;
    std::string name;
    auto flush = [&] {
        if (!name.empty() && name != "." && name != "..")
            path /= Cp1250ToUtf8(name);
        name.clear();
    };
    for (char c : cp1250Relative) {
        if (c == '\\' || c == '/')
            flush();
        else
            name += c == '\0' ? '?' : c;
    }
    flush();
    return path;
}

} // namespace sentara
