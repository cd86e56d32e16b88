// Windows-1250 text: conversion to and from UTF-8 and case mapping.
//
// Inside the module every text is a std::string of CP1250 bytes, as the
// material and the archive names are. UTF-8 appears only at the edges (the
// widget toolkit, command-line output, file names on disk).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sentara {

// UTF-8 to CP1250. A character CP1250 cannot hold, or a malformed UTF-8
// sequence, becomes "?".
std::string Utf8ToCp1250(std::string_view utf8);

// CP1250 to UTF-8. The five bytes with no character in CP1250 become U+FFFD.
std::string Cp1250ToUtf8(std::string_view cp1250);

// True when every character of `utf8` exists in CP1250.
bool FitsCp1250(std::string_view utf8);

// Case mapping by the CP1250 code page (Ą/ą, Ł/ł, Ś/ś, ...). Keeps the length.
char LowerCp1250(char c);
char UpperCp1250(char c);
std::string LowerCp1250(std::string_view text);
std::string UpperCp1250(std::string_view text);

// Removes leading and trailing blanks and control characters (bytes <= 32).
std::string Trim(std::string_view text);

// Replaces every occurrence of `from` in `text` by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// The lines of a text, split at line feeds (a carriage return stays with
// its line). A last line without a line feed counts; a line feed at the very
// end starts no further line, so "" and "\n" hold no line and one empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

namespace literals {
// "Błąd"_cp: a UTF-8 source literal as CP1250 bytes.
inline std::string operator""_cp(const char* utf8, std::size_t size)
{
    return Utf8ToCp1250(std::string_view(utf8, size));
}
} // namespace literals

} // namespace sentara
