// sentara check ARCHIVE [--json | --log]
#include "cli_util.h"
#include "command.h"
#include "model/pack_check.h"
#include "platform/log.h"
#include "resources/archive.h"

namespace sentara::cli {

namespace {

// Gives one line per finding and then a summary line, which is there even when nothing was found.
// Names pass through Utf8 before Escaped because they are CP1250; reasons and messages are only
// escaped, so they are taken to be UTF-8 already.
std::string TextReport(const PackReport& report, const std::string& archive)
{
    std::string out;
    for (const MissingResource& m : report.missing)
        out += "missing: level " + std::to_string(m.level) + ", item " + std::to_string(m.item) + ": " +
               Escaped(Utf8(m.name)) + "\n";
    for (const DamagedResource& d : report.damaged)
        out += "damaged: " + Escaped(Utf8(d.name)) + ": " + Escaped(d.reason) + "\n";
    // Every finding that is not an error is counted as a warning in the summary: 5 findings with 2
    // errors give "2 material errors, 3 material warnings".
    const std::size_t errors = CountMaterialErrors(report.material);
    for (const MaterialFinding& f : report.material) {
        out += "material" + (f.line > 0 ? " line " + std::to_string(f.line) : std::string()) + ": " +
               SeverityName(f.severity) + ": " + Escaped(f.message) + "\n";
    }
    out += Escaped(archive) + ": " + std::to_string(report.missing.size()) + " missing, " +
           std::to_string(report.damaged.size()) + " damaged, " + std::to_string(errors) + " material errors, " +
           std::to_string(report.material.size() - errors) + " material warnings\n";
    return out;
}

// All three arrays are written even when empty, so a reader can rely on the keys. The material
// line is written as it stands, 0 included, where the text report leaves it out.
std::string JsonReport(const PackReport& report)
{
    std::string out = "{\"missing\":[";
    for (std::size_t i = 0; i < report.missing.size(); ++i) {
        const MissingResource& m = report.missing[i];
        // The std::string in the middle is needed: without it the separator and the literal would
        // be two character pointers, which cannot be added.
        out += (i ? "," : "") + std::string("{\"level\":") + std::to_string(m.level) +
               ",\"item\":" + std::to_string(m.item) + ",\"name\":" + JsonString(Utf8(m.name)) + "}";
    }
    out += "],\"damaged\":[";
    for (std::size_t i = 0; i < report.damaged.size(); ++i) {
        const DamagedResource& d = report.damaged[i];
        out += (i ? "," : "") + std::string("{\"name\":") + JsonString(Utf8(d.name)) +
               ",\"reason\":" + JsonString(d.reason) + "}";
    }
    out += "],\"material\":[";
    for (std::size_t i = 0; i < report.material.size(); ++i) {
        const MaterialFinding& f = report.material[i];
        out += (i ? "," : "") + std::string("{\"line\":") + std::to_string(f.line) +
               ",\"severity\":" + JsonString(SeverityName(f.severity)) + ",\"message\":" + JsonString(f.message) +
               "}";
    }
    return out + "]}\n";
}

int Run(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    const bool json = TakeFlag(args, "--json");
    const bool log = TakeFlag(args, "--log");
    if (json && log)
        throw UsageError("--json and --log cannot be used together");
    // Comes after both flags are taken, since an option still left in args is a usage error here.
    ExpectPositional(args, 1);
    const auto archive = OpenArchive(args[0]);
    const PackReport report = CheckPack(*archive);
    // The log form prints only the log message, but the exit status below is still worked out from
    // the whole report and the archive's directory damage.
    if (log) {
        // Today's line of the module's log, as it writes it, without the time.
        WriteStdout(Utf8(LogMessageText(kLogTag, report.logMessage)) + "\n");
    } else {
        WriteStdout(json ? JsonReport(report) : TextReport(report, args[0]));
    }
    // Records the reader had to drop are damage as well (said on stderr).
    return report.Passed() && archive->directoryDamage().empty() ? 0 : 1;
}

const RegisterCommand registration{{
    "check",
    "find what would go wrong in a training: missing or damaged pictures and recordings, mistakes in the "
    "material (exit status 1 when a training would go wrong; material warnings alone leave 0)",
    "check ARCHIVE [--json | --log]  (--log: the module's own log message for the missing resources)",
    &Run,
}};

} // namespace

} // namespace sentara::cli
