#include "tts_recordings.h"

#include "cli_util.h"
#include "material_text.h"
#include "pack_completion.h"
#include "pack_folder.h"
#include "progress_bar.h"

#include <unistd.h>

#include <cstdio>
#include <thread>

namespace sentara::cli {

namespace fs = std::filesystem;

namespace {

// The synthesiser's temporary files, removed again however the run ends.
class WorkFolder {
public:
    WorkFolder()
    {
        std::error_code error;
        path_ = fs::temp_directory_path(error) / ("sentara-tts-" + std::to_string(getpid()));
    }
    ~WorkFolder()
    {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void Warn(const std::string& text)
{
    std::fprintf(stderr, "sentara: pack: %s\n", text.c_str());
}

} // namespace

std::size_t PackFolderWithSpeech(const fs::path& source, const fs::path& output)
{
    std::vector<ArchiveEntry> entries = CollectFolder(source, output);
    const WorkFolder work;
    pack::CompletionOptions options;
    options.workFolder = work.path();
    options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    pack::CompletionReport report;
    {
        pack::ProgressBar bar("speaking");
        options.progress = [&bar](std::size_t done, std::size_t total) { bar.Update(done, total); };
        try {
            report = pack::CompletePack(entries, options);
        } catch (const pack::MaterialError& error) {
            throw CliError(Shown(source) + ": " + error.what());
        } catch (const pack::SpeechError& error) {
            throw CliError(error.what());
        }
    }
    for (const std::string& message : report.materialMessages)
        Warn(message);
    for (const std::string& picture : report.missingPictures)
        Warn("the material names the picture " + picture + ", which the folder lacks");
    Warn("spoke " + std::to_string(report.recordingsSpoken) + " of " + std::to_string(report.recordingsNeeded) +
         " recordings; added " + std::to_string(report.standardAdded) + " standard sounds and bitmaps");
    return WriteEntries(entries, output);
}

} // namespace sentara::cli
