#include "speech.h"

#include "platform/files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

extern char** environ;

namespace sentara::pack {

namespace fs = std::filesystem;

namespace {

std::string HashHex(const std::string& text)
{
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a, 64 bits
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(h));
    return buffer;
}

// A new file only: a file or link already standing at the name is never
// opened, so nothing planted can redirect the write.
bool WriteBytes(const fs::path& path, const void* data, std::size_t size)
{
    return WriteNewFile(path, std::string_view(static_cast<const char*>(data), size));
}

// Makes `folder` (mode 0700) when it is missing; an existing one must be a
// real folder of this user that nobody else may write to, since the
// synthesiser's files go there under names another user could guess.
void EnsurePrivateFolder(const fs::path& folder, const char* what)
{
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw SpeechError(std::string("cannot create the ") + what + " " + folder.string() + ": " +
                          std::strerror(errno));
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0)
        throw SpeechError(std::string("cannot use the ") + what + " " + folder.string() + ": " + std::strerror(errno));
    if (!S_ISDIR(info.st_mode))
        throw SpeechError(std::string("the ") + what + " " + folder.string() +
                          " is not a folder (a link is not followed)");
    if (info.st_uid != ::geteuid() || (info.st_mode & 022) != 0)
        throw SpeechError(std::string("the ") + what + " " + folder.string() +
                          " may be written by another user; use a folder of your own");
}

// A file name no other thread or process of this machine uses at the moment.
fs::path UniqueName(const fs::path& folder, const char* stem, const char* extension)
{
    static std::atomic<unsigned> counter{0};
    return folder / (std::string(stem) + "-" + std::to_string(getpid()) + "-" +
                     std::to_string(counter++) + extension);
}

// Runs the program with the arguments, its output and errors into
// `errorFile`. The exit status, or throws SpeechError when it cannot start.
int Run(const std::vector<std::string>& arguments, const fs::path& errorFile)
{
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, errorFile.c_str(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        if (started == ENOENT)
            throw SpeechError("the speech synthesiser " + arguments[0] +
                              " is not installed (Debian package espeak-ng)");
        throw SpeechError("cannot start " + arguments[0] + ": " + std::strerror(started));
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throw SpeechError("lost the speech synthesiser process: " + std::string(std::strerror(errno)));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

std::string FirstLine(const std::string& text)
{
    const std::size_t end = text.find('\n');
    return text.substr(0, end);
}

} // namespace

Speaker::Speaker(SpeechSettings settings, fs::path workFolder, fs::path cacheFolder)
    : settings_(std::move(settings)), workFolder_(std::move(workFolder)), cacheFolder_(std::move(cacheFolder))
{
    // The cache first: the work folder may lie inside it.
    std::error_code error;
    if (!cacheFolder_.empty()) {
        fs::create_directories(cacheFolder_, error);
        if (!fs::is_directory(cacheFolder_))
            throw SpeechError("cannot create the speech cache folder " + cacheFolder_.string());
    }
    EnsurePrivateFolder(workFolder_, "work folder");
}

std::size_t Speaker::SynthesiserRuns() const
{
    return runs_.load();
}

fs::path Speaker::CachePath(const std::string& key, const char* extension) const
{
    return cacheFolder_ / (key + extension);
}

bool Speaker::FromCache(const std::string& key, const std::string& keyText, WaveSound& sound) const
{
    std::string stored;
    // The text beside the sound guards against two texts sharing a hash.
    if (!ReadWholeFile(CachePath(key, ".txt"), stored) || stored != keyText)
        return false;
    std::string bytes;
    if (!ReadWholeFile(CachePath(key, ".wav"), bytes))
        return false;
    std::string error;
    return DecodeWav({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, sound, error) &&
           sound.sampleRate == kPackSampleRate;
}

void Speaker::ToCache(const std::string& key, const std::string& keyText, const WaveSound& sound) const
{
    // Written under temporary names and renamed, so a build that is stopped
    // half-way never leaves a cut sound behind; the sound goes first, so a
    // text file always stands beside a complete sound.
    const std::vector<std::uint8_t> bytes = EncodeWav(sound);
    const fs::path wavTemp = UniqueName(cacheFolder_, key.c_str(), ".wav.part");
    const fs::path txtTemp = UniqueName(cacheFolder_, key.c_str(), ".txt.part");
    std::error_code error;
    if (WriteBytes(wavTemp, bytes.data(), bytes.size()) && WriteBytes(txtTemp, keyText.data(), keyText.size())) {
        fs::rename(wavTemp, CachePath(key, ".wav"), error);
        if (!error)
            fs::rename(txtTemp, CachePath(key, ".txt"), error);
    }
    // A cache that cannot be written only costs time on the next build.
    fs::remove(wavTemp, error);
    fs::remove(txtTemp, error);
}

WaveSound Speaker::Synthesise(const std::string& utf8Text) const
{
    const fs::path textFile = UniqueName(workFolder_, "speech", ".txt");
    const fs::path waveFile = UniqueName(workFolder_, "speech", ".wav");
    const fs::path errorFile = UniqueName(workFolder_, "speech", ".err");
    struct Cleanup {
        std::vector<fs::path> files;
        ~Cleanup()
        {
            std::error_code e;
            for (const fs::path& f : files)
                fs::remove(f, e);
        }
    } cleanup{{textFile, waveFile, errorFile}};

    // The text goes through a file, never the command line, so a sentence
    // that starts with "-" is spoken rather than read as an option.
    if (!WriteBytes(textFile, utf8Text.data(), utf8Text.size()))
        throw SpeechError("cannot write " + textFile.string());
    ++runs_;
    const int status = Run({settings_.program, "-v", settings_.voice, "-s",
                            std::to_string(settings_.wordsPerMinute), "-w", waveFile.string(), "-f",
                            textFile.string()},
                           errorFile);
    std::string messages;
    ReadWholeFile(errorFile, messages);
    if (status != 0)
        throw SpeechError(settings_.program + " failed (status " + std::to_string(status) + ") on \"" +
                          utf8Text + "\"" + (messages.empty() ? "" : ": " + FirstLine(messages)));
    std::string bytes;
    if (!ReadWholeFile(waveFile, bytes))
        throw SpeechError(settings_.program + " wrote no sound for \"" + utf8Text + "\"");
    WaveSound sound;
    std::string error;
    if (!DecodeWav({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, sound, error))
        throw SpeechError(settings_.program + " gave an unreadable sound for \"" + utf8Text + "\": " + error);
    if (sound.sampleRate != kPackSampleRate)
        throw SpeechError(settings_.program + " spoke \"" + utf8Text + "\" at " +
                          std::to_string(sound.sampleRate) + " Hz; the pack needs " +
                          std::to_string(kPackSampleRate) + " Hz (choose another voice)");
    return sound;
}

WaveSound Speaker::Speak(const std::string& utf8Text) const
{
    if (cacheFolder_.empty())
        return Synthesise(utf8Text);
    const std::string keyText = settings_.voice + '\n' + std::to_string(settings_.wordsPerMinute) + '\n' + utf8Text;
    const std::string key = HashHex(keyText);
    WaveSound sound;
    if (FromCache(key, keyText, sound))
        return sound;
    sound = Synthesise(utf8Text);
    ToCache(key, keyText, sound);
    return sound;
}

std::vector<WaveSound> SpeakAll(const Speaker& speaker, const std::vector<std::string>& utf8Texts, int threads,
                                const SpeechProgress& progress)
{
    std::vector<WaveSound> sounds(utf8Texts.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex mutex;  // guards firstError, finished and the progress calls
    std::string firstError;
    std::size_t finished = 0;

    auto work = [&] {
        for (;;) {
            const std::size_t i = next++;
            if (i >= utf8Texts.size() || failed)
                return;
            try {
                sounds[i] = speaker.Speak(utf8Texts[i]);
            } catch (const std::exception& e) {
                std::lock_guard lock(mutex);
                if (!failed.exchange(true))
                    firstError = e.what();
                return;
            }
            std::lock_guard lock(mutex);
            ++finished;
            if (progress && !failed)
                progress(finished, utf8Texts.size());
        }
    };
    const int count = std::max(1, std::min<int>(threads, static_cast<int>(utf8Texts.size())));
    std::vector<std::thread> workers;
    try {
        for (int t = 1; t < count; ++t)
            workers.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer threads than asked for only makes the run slower.
    }
    work();
    for (std::thread& w : workers)
        w.join();
    if (failed)
        throw SpeechError(firstError);
    return sounds;
}

} // namespace sentara::pack
