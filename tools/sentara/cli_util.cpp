/*
 * Helpers for a command-line program: they pick options out of the argument list, convert text
 * between UTF-8 and Windows-1250, escape it for messages and JSON, write output and open resource
 * archives. The argument functions work by removal: flags and options are taken out of the shared
 * list first, and the positional check then treats whatever is left as the plain arguments.
 * Failures leave as UsageError for a wrong command line or CliError for the rest, while problems
 * that still allow work go to standard error through Warn.
 */
#include "cli_util.h"

#include "platform/atomic_file.h"
#include "platform/text.h"
#include "resources/archive.h"

#include <algorithm>
#include <cstdio>

namespace sentara::cli {

// Removes each occurrence, so a repeated flag counts the same as one and none is left over for
// ExpectPositional to reject.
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

// Accepts "option value" and "option=value" and removes what it used: from {"--out", "a", "x"} the
// option "--out" gives "a" and leaves {"x"}. The separate value is taken as it stands, even if it
// begins with a dash. "--out=" gives an empty string, which differs from the nullopt of an absent
// option.
std::optional<std::string> TakeOption(std::vector<std::string>& args, std::string_view option)
{
    const std::string withValue = std::string(option) + "=";
    std::optional<std::string> value;
    for (std::size_t i = 0; i < args.size();) {
        const bool matches = args[i] == option || args[i].starts_with(withValue);
        if (matches && value)
            throw UsageError("option " + std::string(option) + " is given twice");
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

// Call this after every TakeFlag and TakeOption, since an argument still starting with a dash is
// reported as unknown here. A lone "-" passes as a positional argument.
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

// Makes control characters visible so that text stays on one line and cannot steer a terminal;
// byte 0x1b becomes \x1b. Other bytes, including the backslash and the rest of UTF-8, pass
// unchanged, so the result cannot be turned back unambiguously.
std::string Escaped(std::string_view utf8, KeepTabs keepTabs)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\t') {
            out += keepTabs == KeepTabs::Yes ? "\t" : "\\t";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else if (byte == 0xc2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9f) {
            // U+0080..U+009F: the C1 controls, which terminals obey too.
            const auto code = static_cast<unsigned char>(utf8[++i]);
            out += "\\u00";
            out += hex[code >> 4];
            out += hex[code & 15];
        } else {
            out += utf8[i];
        }
    }
    return out;
}

namespace {
// Prefix for Warn; while it is empty, messages carry the program name alone.
std::string currentCommand;
}

void SetCurrentCommand(std::string_view name)
{
    currentCommand = name;
}

void Warn(std::string_view text)
{
    const std::string line = Escaped(text);
    if (currentCommand.empty())
        std::fprintf(stderr, "sentara: %s\n", line.c_str());
    else
        std::fprintf(stderr, "sentara: %s: %s\n", currentCommand.c_str(), line.c_str());
}

std::string Shown(const std::filesystem::path& path)
{
    return path.string();
}

// Returns the text with its quotes. Bytes from 0x80 up are copied as they are, so the input must
// already be valid UTF-8 for the JSON to be valid.
std::string JsonString(std::string_view utf8)
{
    static const char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : utf8) {
        // Plain char may be signed; without the cast, bytes of non-ASCII letters would be negative
        // and pass the test for control characters.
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

// Flushing here brings out errors that buffering would otherwise hide until exit, such as a full
// disk.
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
    std::string error;
    if (!WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                             &error))
        throw CliError(error);
}

namespace {

int ReadableEntries(const RESDATFILE& archive)
{
    int readable = 0;
    for (int i = 0; i < static_cast<int>(archive.directory().size()); ++i)
        readable += archive.EntryReadable(i) ? 1 : 0;
    return readable;
}

// Record numbers count from 0, so with 10 stated and 7 kept the text names records 7 to 9.
std::string DroppedRecords(const RESDATFILE& archive)
{
    const auto kept = static_cast<std::int64_t>(archive.directory().size());
    const std::int64_t stated = archive.storedRecordCount();
    if (stated <= kept)
        return "no record could be read";
    if (stated - kept == 1)
        return "record " + std::to_string(kept) + " (counted from 0) was dropped";
    return "records " + std::to_string(kept) + " to " + std::to_string(stated - 1) +
           " (counted from 0) were dropped";
}

} // namespace

// Refuses a file that fails to open, or whose directory is damaged with no readable entry. Damage
// beside readable entries only causes a warning, so callers may receive an archive in which some
// entries cannot be read.
std::unique_ptr<RESDATFILE> OpenArchive(const std::filesystem::path& path)
{
    auto archive = std::make_unique<RESDATFILE>(path);
    if (archive->status() != 0)
        throw CliError("cannot open the archive " + Shown(path) + ": " + archive->openError());
    const int readable = ReadableEntries(*archive);
    const std::string& damage = archive->directoryDamage();
    if (!damage.empty() && readable == 0)
        throw CliError(Shown(path) + " is not a resource archive (" + damage + ")");
    if (!damage.empty())
        Warn(Shown(path) + ": damaged directory: " + damage + "; " + DroppedRecords(*archive));
    const int outside = static_cast<int>(archive->directory().size()) - readable;
    if (outside > 0) {
        std::string names;
        int listed = 0;
        for (int i = 0; i < static_cast<int>(archive->directory().size()) && listed < 5; ++i) {
            if (archive->EntryReadable(i))
                continue;
            // At most five names are listed, converted to UTF-8 for the message; with seven such
            // entries, five names and ", ..." appear.
            names += (listed++ == 0 ? "" : ", ") + Utf8(archive->directory()[std::size_t(i)].name);
        }
        Warn(Shown(path) + ": " + std::to_string(outside) + (outside == 1 ? " entry lies" : " entries lie") +
             " outside the file and cannot be read: " + names + (outside > listed ? ", ..." : ""));
    }
    return archive;
}

} // namespace sentara::cli
