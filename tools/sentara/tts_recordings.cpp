/*
 * Fills the gaps in a pack by running CompletePack on the entries in a temporary work folder, with
 * a progress bar while it works. Its failures become CliError, and its report is turned into
 * warnings about missing pictures and one summary line.
 */
#include "tts_recordings.h"

#include "cli_util.h"
#include "material_text.h"
#include "pack_completion.h"
#include "progress_bar.h"

#include "private_temp_folder.h"

#include <optional>
#include <thread>

namespace sentara::cli {

namespace fs = std::filesystem;

void CompleteWithSpeech(std::vector<ArchiveEntry>& entries, const fs::path& source)
{
    // The synthesiser's temporary files.
    std::optional<pack::PrivateTempFolder> work;
    // The optional lets construction sit inside the try while the folder object lives until the
    // function ends, past the CompletePack call that uses its path.
    try {
        work.emplace("sentara-tts");
    } catch (const std::runtime_error& error) {
        throw CliError(error.what());
    }
    pack::CompletionOptions options;
    options.workFolder = work->path();
    // hardware_concurrency may return 0 when the count is unknown; max turns that into one thread.
    options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    pack::CompletionReport report;
    {
        // The block ends the bar's life before the warnings below are printed. The callback holds
        // a reference to the bar, so it must not be called after this block.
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
    for (const std::string& picture : report.missingPictures)
        Warn("the material names the picture " + picture + ", which the folder lacks");
    // Silent recordings are counted among the spoken ones. With 40 needed, 12 spoken and 2 silent,
    // the summary gives 10 sentence recordings and says the folder had 28 of 40.
    const std::size_t sentences = report.recordingsSpoken - report.recordingsSilent;
    Warn("spoke " + std::to_string(report.textsSpoken) + " texts (" + std::to_string(sentences) +
         " sentence recordings, " + std::to_string(report.standardSpoken) + " standard sounds); the folder had " +
         std::to_string(report.recordingsNeeded - report.recordingsSpoken) + " of the " +
         std::to_string(report.recordingsNeeded) + " sentence recordings the material needs" +
         (report.recordingsSilent > 0 ? ", " + std::to_string(report.recordingsSilent) + " are silence" : "") +
         "; added " + std::to_string(report.standardAdded - report.standardSpoken) + " standard tones and bitmaps");
}

} // namespace sentara::cli
