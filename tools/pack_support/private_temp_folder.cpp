/*
 * Ties a folder on disk to the life of an object: the constructor makes it or throws, the
 * destructor deletes the tree.
 */
#include "private_temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace sentara::pack {

namespace fs = std::filesystem;

PrivateTempFolder::PrivateTempFolder(std::string_view prefix)
{
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error)
        base = "/tmp";
    // mkdtemp overwrites the six X in this buffer, which then holds the real name.
    std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder in " + base.string() + ": " + std::strerror(errno));
    path_ = pattern;
}

PrivateTempFolder::~PrivateTempFolder()
{
    std::error_code error;
    // Errors are dropped, since a destructor must not throw.
    fs::remove_all(path_, error);
}

} // namespace sentara::pack
