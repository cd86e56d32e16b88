// sentara-packgen: builds the sample resource pack.
//
//   sentara-packgen --material data/sample/material.txt
//                   --pictures data/sample/pictures.txt
//                   --stage DIR --cache DIR --out orv_Sentara.dat [--jobs N]
#include "platform/runtime_folder.h"
#include "progress_bar.h"
#include "sample_pack.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>

namespace {

const char* const kUsage =
    "usage: sentara-packgen --material FILE --pictures FILE --stage DIR --cache DIR --out FILE [--jobs N]\n";

// Returns the exit status, so callers can report and leave in one statement. Bad arguments and a
// failed build both end with 2.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "sentara-packgen: %s\n", message.c_str());
    return 2;
}

} // namespace

// All arguments are collected first, then checked for unknown and missing names, and only then is
// Qt started and the pack built. A mistake on the command line is thus reported before any folder
// is touched by the build.
int main(int argc, char** argv)
{
    // Qt wants a runtime folder; without one it warns on every start.
    sentara::EnsureRuntimeFolder();
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Recognised only where an option name is expected: in "--out -h" the "-h" is taken as the
        // value.
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Each option needs a value after it, which also makes the argv[++i] below valid.
        if (!arg.starts_with("--") || i + 1 >= argc)
            return Fail("unexpected argument \"" + arg + "\"\n" + kUsage);
        // The increment consumes the value, so a value may itself begin with dashes. emplace
        // leaves an existing entry alone and reports false, which reveals an option given twice.
        if (!options.emplace(arg.substr(2), argv[++i]).second)
            return Fail("option " + arg + " is given twice\n" + kUsage);
    }
    for (const auto& [name, value] : options)
        if (name != "material" && name != "pictures" && name != "stage" && name != "cache" && name != "out" &&
            name != "jobs")
            return Fail("unknown option --" + name + "\n" + kUsage);
    for (const char* required : {"material", "pictures", "stage", "cache", "out"})
        if (!options.count(required))
            return Fail(std::string("missing --") + required + "\n" + kUsage);

    // hardware_concurrency may return 0 when the number is not known.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (options.count("jobs")) {
        char* end = nullptr;
        const long value = std::strtol(options["jobs"].c_str(), &end, 10);
        // "4x" fails because reading stopped at the x. An empty value reads as 0, and a number too
        // large for long is clamped to its limit, so the range check refuses both.
        if (*end != '\0' || value < 1 || value > 256)
            return Fail("--jobs needs a number from 1 to 256");
        jobs = static_cast<int>(value);
    }

    // The pictures are drawn with fonts, which need a GUI application; no
    // window is ever shown.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Built after the variable is set, because the platform is chosen in this constructor, and
    // before the build, which draws with fonts.
    QGuiApplication app(argc, argv);

    const sentara::pack::SamplePackPaths paths{options["material"], options["pictures"], options["stage"],
                                               options["cache"], options["out"]};
    try {
        // Lives inside the try block, so after an exception it is destroyed before the error is
        // printed.
        sentara::pack::ProgressBar bar("speaking");
        const auto result = sentara::pack::BuildSamplePack(
            paths, jobs, [&](std::size_t done, std::size_t total) { bar.Update(done, total); },
            [](const std::string& warning) { std::fprintf(stderr, "sentara-packgen: warning: %s\n", warning.c_str()); });
        const auto& c = result.completion;
        std::printf("%s: %zu entries; %zu levels, %zu items, %zu pictures (%zu cards), %zu recordings\n",
                    paths.archive.c_str(), result.entries, c.levels, c.items, result.pictures, result.cards,
                    c.recordingsNeeded);
        // A missing picture is only a warning; the exit status stays 0.
        for (const std::string& picture : c.missingPictures)
            std::fprintf(stderr, "sentara-packgen: warning: no picture %s\n", picture.c_str());
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    return 0;
}
