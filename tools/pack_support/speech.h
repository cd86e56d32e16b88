// Spoken sentences from the espeak-ng speech synthesiser, with a cache on
// disk keyed by the text so that rebuilding a pack does not speak every
// sentence again.
#pragma once

#include "wave_sound.h"

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sentara::pack {

class SpeechError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SpeechSettings {
    std::string program = "espeak-ng";  // looked up on PATH
    std::string voice = "pl";
    int wordsPerMinute = 140;           // a little slower than the default 175
};

class Speaker {
public:
    // `workFolder` takes the synthesiser's temporary files; it is made (0700)
    // when missing, and refused when it is a link or others may write to it.
    // An empty `cacheFolder` turns the cache off.
    Speaker(SpeechSettings settings, std::filesystem::path workFolder,
            std::filesystem::path cacheFolder = {});

    // The text (UTF-8) spoken, at 22,050 Hz mono. Safe to call from several
    // threads at once. Throws SpeechError when the synthesiser is missing,
    // fails, or gives something other than a mono 16-bit 22,050 Hz wave.
    WaveSound Speak(const std::string& utf8Text) const;

    // How many times Speak had to run the synthesiser (cache misses).
    std::size_t SynthesiserRuns() const;

private:
    std::filesystem::path CachePath(const std::string& key, const char* extension) const;
    bool FromCache(const std::string& key, const std::string& keyText, WaveSound& sound) const;
    void ToCache(const std::string& key, const std::string& keyText, const WaveSound& sound) const;
    WaveSound Synthesise(const std::string& utf8Text) const;

    SpeechSettings settings_;
    std::filesystem::path workFolder_;
    std::filesystem::path cacheFolder_;
    mutable std::atomic<std::size_t> runs_{0};
};

// Called after each finished text with (finished, total), from one thread
// at a time.
using SpeechProgress = std::function<void(std::size_t, std::size_t)>;

// Speaks every text on `threads` worker threads (at least one); the sounds
// come back in the order of the texts. When a text fails, the remaining
// ones are abandoned and the first error is thrown once all workers stopped.
std::vector<WaveSound> SpeakAll(const Speaker& speaker, const std::vector<std::string>& utf8Texts,
                                int threads, const SpeechProgress& progress = {});

} // namespace sentara::pack
