/*
 * Checks and converts edited UTF-8 material to CP1250, and reads CP1250 material into levels. The
 * conversion decodes one character at a time, so an error can name its exact place. Reading wraps
 * the text in a one-entry archive held in a memory file and runs the module's loader on it,
 * collecting the loader's messages as UTF-8. Failures along the way are thrown as MaterialError.
 */
#include "material_text.h"

#include "model/material_loader.h"
#include "platform/files.h"
#include "platform/text.h"
#include "resources/archive.h"
#include "resources/archive_writer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace sentara::pack {

namespace fs = std::filesystem;
using namespace sentara::literals;

namespace {

// The length of the UTF-8 sequence at the start of `text`, 0 when it is not
// well-formed (a stray continuation byte, an overlong form, a surrogate, a
// cut sequence, a code point past U+10FFFF).
std::size_t SequenceLength(std::string_view text, char32_t& code)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The text must not be empty; the loop in MaterialToCp1250 sees to that.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // C0 and C1 could only begin overlong forms, so two-byte sequences need no later check. For ż,
    // C5 BC, the lead gives 5, and 5 << 6 | 0x3C = 0x17C.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    // These forms have valid bit patterns and show only in the decoded value: ED A0 80 gives D800,
    // a surrogate, and F4 90 80 80 gives 0x110000, past the last code point.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

std::string CodePoint(char32_t code)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code));
    return buffer;
}

} // namespace

std::string MaterialToCp1250(std::string_view utf8)
{
    // Removed before counting starts, so column 1 is the first real character.
    if (utf8.starts_with("\xEF\xBB\xBF"))
        utf8.remove_prefix(3);
    std::string result;
    result.reserve(utf8.size());
    std::size_t line = 1, column = 1;
    while (!utf8.empty()) {
        char32_t code = 0;
        const std::size_t length = SequenceLength(utf8, code);
        const std::string where = "line " + std::to_string(line) + ", column " + std::to_string(column);
        if (length == 0) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(utf8.front()));
            throw MaterialError(where + ": the byte " + byte + " is not UTF-8 (save the material as UTF-8)");
        }
        const std::string_view character = utf8.substr(0, length);
        // Checked before the conversion, so a character without a CP1250 form stops the work with
        // its position.
        if (!FitsCp1250(character))
            throw MaterialError(where + ": the character " + CodePoint(code) + " \"" + std::string(character) +
                                "\" cannot be written in Windows-1250");
        result += length == 1 ? std::string(character) : Utf8ToCp1250(character);
        utf8.remove_prefix(length);
        if (code == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return result;
}

LoadedMaterial ReadMaterial(std::string_view cp1250)
{
    // The archive holding only the material lives in memory: no file of a
    // guessable name in a shared folder that someone could link elsewhere.
    ArchiveEntry entry;
    entry.name = std::string(kMaterialEntry);
    entry.data.assign(cp1250.begin(), cp1250.end());
    std::vector<std::uint8_t> image;
    try {
        image = ArchiveDirectoryBytes({entry});
    } catch (const ArchiveWriteError& e) {
        throw MaterialError(std::string("cannot prepare the material for reading: ") + e.what());
    }
    // The data follows the directory directly, in the order a one-entry archive needs.
    image.insert(image.end(), entry.data.begin(), entry.data.end());
    const int fd = memfd_create("sentara-material", MFD_CLOEXEC);
    if (fd < 0)
        throw MaterialError(std::string("cannot prepare the material for reading: ") + std::strerror(errno));
    // Closes the descriptor on every way out, including the throws below. It is declared before
    // the archive and so is destroyed after it.
    struct Close {
        int fd;
        ~Close() { ::close(fd); }
    } close{fd};
    int error = 0;
    if (!WriteAll(fd, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()), error))
        throw MaterialError(std::string("cannot prepare the material for reading: ") + std::strerror(error));
    // Opening this path starts at the beginning of the memory file, although fd itself stands at
    // the end after the write. The path works only while fd is open.
    const fs::path path = "/proc/self/fd/" + std::to_string(fd);
    const RESDATFILE archive(path);
    LoadedMaterial loaded;
    // The loader's start and finish notes say nothing about the material.
    const std::string started = "Rozpoczęcie ładowania zasobów."_cp;
    const std::string finished = "Ładowanie zasobów zakończone pomyślnie."_cp;
    LoadMaterial(archive, loaded.levels, [&](const std::string& message) {
        if (message != started && message != finished)
            loaded.messages.push_back(Cp1250ToUtf8(message));
    });
    return loaded;
}

} // namespace sentara::pack
