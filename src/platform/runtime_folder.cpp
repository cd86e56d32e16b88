/*
 * Settles the runtime folder through the environment: a non-empty variable is returned as it is,
 * otherwise a fresh folder is made, published in the variable and remembered for removal at normal
 * exit.
 */
#include "platform/runtime_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace sentara {
namespace {

constexpr const char* kVariable = "XDG_RUNTIME_DIR";

// The folder this process made, removed at its end.
std::string& MadeFolder()
{
    static std::string folder;
    return folder;
}

void RemoveMadeFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(MadeFolder(), ignored);
}

std::filesystem::path TemporaryFolder()
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return error || folder.empty() ? std::filesystem::path("/tmp") : folder;
}

} // namespace

std::filesystem::path EnsureRuntimeFolder()
{
    if (const char* set = std::getenv(kVariable); set != nullptr && *set != '\0')
        return set;
    std::string pattern = (TemporaryFolder() / "sentara-runtime-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "sentara: %s is not set and no private runtime folder could be made in %s: %s\n",
                     kVariable, TemporaryFolder().c_str(), std::strerror(errno));
        return {};
    }
    if (setenv(kVariable, pattern.c_str(), 1) != 0) {
        std::error_code ignored;
        std::filesystem::remove(pattern, ignored);
        return {};
    }
    // The handler is registered once and reads the name at exit, so it removes the latest folder.
    // Calling MadeFolder first also constructs its string before registration, so it outlives the
    // handler.
    if (MadeFolder().empty())
        std::atexit(RemoveMadeFolder);
    else
        RemoveMadeFolder();  // an earlier one that was replaced since
    MadeFolder() = pattern;
    return pattern;
}

} // namespace sentara
