// What the screenshot tools share: the output folder given on the command
// line, and a widget's picture saved there as PNG.
#pragma once

#include "platform/runtime_folder.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace sentara::shots {

// Makes `out` and its parents; false with a line on stderr when it is no
// folder afterwards.
inline bool MakeOutputFolder(const std::filesystem::path& out, const char* program)
{
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (std::filesystem::is_directory(out))
        return true;
    std::fprintf(stderr, "%s: cannot make the folder %s\n", program, out.c_str());
    return false;
}

// The start of a tool run as "PROGRAM OUTDIR": a private runtime folder for
// Qt, then the one argument. The exit status to end with right away (0
// after --help, 2 for an unusable command line or folder), or nothing with
// `out` made.
inline std::optional<int> TakeOutputFolder(int argc, char** argv, const char* program, std::filesystem::path& out)
{
    // Qt wants a runtime folder; without one it warns on every start.
    EnsureRuntimeFolder();
    const std::string arg = argc == 2 ? argv[1] : "";
    if (arg == "--help" || arg == "-h") {
        std::printf("usage: %s OUTDIR\n", program);
        return 0;
    }
    // An option it does not know is refused, never taken for a folder name.
    if (argc != 2 || (arg.size() > 1 && arg[0] == '-')) {
        const std::string why = argc < 2 ? "missing OUTDIR" : argc > 2 ? "too many arguments" : "unknown option " + arg;
        std::fprintf(stderr, "%s: %s\nusage: %s OUTDIR\n", program, why.c_str(), program);
        return 2;
    }
    out = arg;
    if (!MakeOutputFolder(out, program))
        return 2;
    return std::nullopt;
}

// The widget as it is drawn now, saved as PNG at `path`, whose name goes to
// stdout; false with a line on stderr.
inline bool SaveWidgetPicture(QWidget* widget, const std::filesystem::path& path, const char* program)
{
    if (!widget->grab().save(QString::fromStdString(path.string()), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", program, path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

} // namespace sentara::shots
