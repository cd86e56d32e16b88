#include "cli_util.h"

#include "platform/text.h"
#include "resources/archive.h"

#include <cstdio>
#include <fstream>

namespace sentara::cli {

bool TakeFlag(std::vector<std::string>& args, std::string_view flag)
{
    bool found = false;
    for (auto it = args.begin(); it != args.end();) {
        if (*it == flag) {
            it = args.erase(it);
            found = true;
        } else {
            ++it;
        }
    }
    return found;
}

std::optional<std::string> TakeOption(std::vector<std::string>& args, std::string_view option)
{
    const std::string withValue = std::string(option) + "=";
    std::optional<std::string> value;
    for (std::size_t i = 0; i < args.size();) {
        if (args[i] == option) {
            if (i + 1 >= args.size())
                throw UsageError("option " + std::string(option) + " needs a value");
            value = args[i + 1];
            args.erase(args.begin() + std::ptrdiff_t(i), args.begin() + std::ptrdiff_t(i + 2));
        } else if (args[i].starts_with(withValue)) {
            value = args[i].substr(withValue.size());
            args.erase(args.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
    return value;
}

void ExpectPositional(const std::vector<std::string>& args, std::size_t count)
{
    for (const std::string& arg : args)
        if (arg.size() > 1 && arg[0] == '-')
            throw UsageError("unknown option " + arg);
    if (args.size() < count)
        throw UsageError("missing arguments");
    if (args.size() > count)
        throw UsageError("unexpected argument " + args[count]);
}

std::string ArgumentToCp1250(std::string_view utf8, std::string_view what)
{
    if (!FitsCp1250(utf8))
        throw CliError(std::string(what) + " \"" + std::string(utf8) + "\" cannot be written in Windows-1250");
    return Utf8ToCp1250(utf8);
}

std::string Utf8(std::string_view cp1250)
{
    return Cp1250ToUtf8(cp1250);
}

std::string Shown(const std::filesystem::path& path)
{
    return path.string();
}

std::string JsonString(std::string_view utf8)
{
    static const char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += hex[byte >> 4];
                out += hex[byte & 15];
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

void WriteStdout(std::span<const std::uint8_t> bytes)
{
    if ((!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) ||
        std::fflush(stdout) != 0)
        throw CliError("cannot write to standard output");
}

void WriteStdout(std::string_view text)
{
    WriteStdout(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out)
        throw CliError("cannot write " + Shown(path));
}

std::unique_ptr<RESDATFILE> OpenArchive(const std::filesystem::path& path)
{
    auto archive = std::make_unique<RESDATFILE>(path);
    if (archive->status() != 0)
        throw CliError("cannot open the archive " + Shown(path));
    if (!archive->problem().empty())
        throw CliError(Shown(path) + ": " + archive->problem());
    return archive;
}

} // namespace sentara::cli
