// Windows-1250 text from the module, as Qt strings.
//
// Qt 6 has no CP1250 codec unless it was built with ICU, so the host keeps
// its own table. The host is a separate program from the module and does not
// share the module's text helpers.
#pragma once

#include <QString>

#include <cstddef>

namespace sentara::host {

// Decodes CP1250 bytes. Stops at the first NUL or after `size` bytes, so a
// fixed-width field without a terminator is read safely. The five bytes that
// have no character in CP1250 become U+FFFD.
QString FromCp1250(const char* text, std::size_t size);

// Decodes a NUL-terminated CP1250 text; a null pointer gives an empty string.
QString FromCp1250(const char* text);

} // namespace sentara::host
