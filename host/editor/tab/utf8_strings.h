// Short forms of the conversions the editor's widgets make all the time:
// the project keeps UTF-8 std::strings and paths, Qt shows QStrings.
#pragma once

#include <QString>

#include <filesystem>
#include <string>

namespace sentara::editor {

inline QString U(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

inline std::string S(const QString& text)
{
    return text.toStdString();
}

inline std::filesystem::path PathOf(const QString& text)
{
    return std::filesystem::path(text.toStdString());
}

} // namespace sentara::editor
