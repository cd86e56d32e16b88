/*
 * Runs Speaker and SpeakAll against a real synthesiser program, so the tests that expect sound
 * need it installed. Failures are provoked by putting another program name into SpeechSettings.
 * Each test works in temporary folders of its own and judges the outcome by length, loudness,
 * equal samples and the files left behind. SynthesiserRuns shows whether a sound was made anew or
 * came from the cache.
 */
#include "speech.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace sentara::pack {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    // The process id keeps test programs running side by side apart, and the counter separates
    // several folders within one process. A folder left by an earlier process with the same id is
    // cleared first.
    TempFolder()
    {
        path_ = fs::temp_directory_path() /
                ("sentara-speech-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    static inline int counter_ = 0;
    fs::path path_;
};

// Widened to int before abs, so -32768 gives 32768, which 16 bits cannot hold.
int Peak(const WaveSound& sound)
{
    int peak = 0;
    for (std::int16_t s : sound.samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

TEST(Speech, SpeaksPolishAtThePackRate)
{
    // Declared before the speaker, so it is destroyed after it and the folder exists for the
    // speaker's whole life.
    const TempFolder work;
    const Speaker speaker({}, work.path());
    const WaveSound sound = speaker.Speak("Na kanapie śpi kot.");
    EXPECT_EQ(sound.sampleRate, kPackSampleRate);
    EXPECT_GT(sound.Seconds(), 0.8);
    // A sound of the right length could still be silent; the peak rules that out.
    EXPECT_GT(Peak(sound), 2000);
    // The synthesiser's temporary files are gone.
    EXPECT_TRUE(fs::is_empty(work.path()));
}

TEST(Speech, TextThatLooksLikeAnOptionIsSpoken)
{
    const TempFolder work;
    const Speaker speaker({}, work.path());
    const fs::path hijack = work.path() / "hijack.wav";
    // Taken as options, this text would send the sound to hijack.wav. The length check and the
    // absent file together show that it was treated as words.
    const WaveSound sound = speaker.Speak("-w " + hijack.string() + " -v en kot");
    EXPECT_GT(sound.Seconds(), 0.8);
    EXPECT_FALSE(fs::exists(hijack));
}

TEST(Speech, CacheAnswersWithoutTheSynthesiser)
{
    const TempFolder work, cache;
    const Speaker speaker({}, work.path(), cache.path());
    const WaveSound first = speaker.Speak("Piję gorącą herbatę.");
    const WaveSound again = speaker.Speak("Piję gorącą herbatę.");
    // Two calls but one run: the second answer came from the cache.
    EXPECT_EQ(speaker.SynthesiserRuns(), 1u);
    EXPECT_EQ(again.samples, first.samples);

    // A later run whose synthesiser is gone still finds the cached text...
    SpeechSettings missing;
    // Only the program name differs from the first speaker's settings, so the hit below also shows
    // that the name plays no part in finding a cached sound. The speed does, as the last check
    // shows.
    missing.program = "sentara-no-such-synthesiser";
    const Speaker later(missing, work.path(), cache.path());
    EXPECT_EQ(later.Speak("Piję gorącą herbatę.").samples, first.samples);
    // ...but a new text, or the same text at another speed, needs it.
    EXPECT_THROW(later.Speak("Piję zimną herbatę."), SpeechError);
    missing.wordsPerMinute = 120;
    EXPECT_THROW(Speaker(missing, work.path(), cache.path()).Speak("Piję gorącą herbatę."), SpeechError);
}

// A first build has neither folder yet, and the sample pack keeps its work
// folder inside its cache.
TEST(Speech, WorkFolderInsideANewCache)
{
    const TempFolder root;
    const fs::path cache = root.path() / "speech-cache";
    const Speaker speaker({}, cache / "work", cache);
    // Checked before anything is spoken: the constructor itself has to create the folder, missing
    // parents included.
    EXPECT_TRUE(fs::is_directory(cache / "work"));
    EXPECT_GT(speaker.Speak("kot").Seconds(), 0.2);
}

TEST(Speech, FailuresSayWhatWentWrong)
{
    const TempFolder work;
    // The standard commands false and true stand in for a synthesiser: one exits with status 1,
    // the other with 0 but without writing a file, so a good exit status alone is not enough.
    const struct {
        const char* program;
        const char* expected;
    } cases[] = {
        {"sentara-no-such-synthesiser", "is not installed"},
        {"false", "failed (status 1)"},
        {"true", "wrote no sound"},
    };
    for (const auto& c : cases) {
        SpeechSettings settings;
        settings.program = c.program;
        // Outside the try block: a missing program must not show until something is spoken, as an
        // exception here would fail the test.
        const Speaker speaker(settings, work.path());
        try {
            speaker.Speak("kot");
            // Reached only when Speak returns, which is itself the failure.
            ADD_FAILURE() << c.program << " gave a sound";
        } catch (const SpeechError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

// The synthesiser's files go into the work folder under names another user
// could guess, so the folder must be this user's alone; a link in its place
// is not followed.
TEST(Speech, WorkFolderMustBePrivate)
{
    const TempFolder base;
    fs::create_directories(base.path() / "elsewhere");
    // The link leads to a real, usable folder, so only the fact that it is a link can get it
    // refused.
    fs::create_directory_symlink(base.path() / "elsewhere", base.path() / "link");
    fs::create_directories(base.path() / "shared");
    // Open to group and others, mode 0777.
    fs::permissions(base.path() / "shared", fs::perms::all);
    for (const char* name : {"link", "shared"}) {
        try {
            const Speaker speaker(SpeechSettings{}, base.path() / name);
            ADD_FAILURE() << name << " was taken as a work folder";
        } catch (const SpeechError& e) {
            // The message has to name the folder that was refused.
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(fs::is_empty(base.path() / "elsewhere"));

    const Speaker speaker(SpeechSettings{}, base.path() / "fresh");
    // Exactly 0700. The mask drops the set-id and sticky bits from the comparison.
    EXPECT_EQ(fs::status(base.path() / "fresh").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST(Speech, SpeakAllKeepsTheOrderOfTheTexts)
{
    const TempFolder work;
    const Speaker speaker({}, work.path());
    const std::vector<std::string> texts = {"Kot.", "Na drzewie siedzi mały, kolorowy ptak.", "Dom.",
                                            "Babcia gotuje pyszną zupę pomidorową z makaronem."};
    // Progress must arrive as 1, 2, 3, 4 with no gap or repeat. The counters are not synchronised,
    // so the test relies on SpeakAll making these calls one at a time, even with three threads.
    std::size_t calls = 0, last = 0;
    const std::vector<WaveSound> sounds = SpeakAll(speaker, texts, 3, [&](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, texts.size());
        EXPECT_EQ(done, last + 1);
        last = done;
        ++calls;
    });
    ASSERT_EQ(sounds.size(), texts.size());
    EXPECT_EQ(calls, texts.size());
    // Each text is spoken again by itself to show which sound belongs to it. The texts differ in
    // length, so swapped results would not match.
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(sounds[i].samples, speaker.Speak(texts[i]).samples) << texts[i];
}

TEST(Speech, SpeakAllStopsAtTheFirstFailure)
{
    const TempFolder work;
    SpeechSettings settings;
    settings.program = "false";
    const Speaker speaker(settings, work.path());
    const std::vector<std::string> texts(20, "kot");
    EXPECT_THROW(SpeakAll(speaker, texts, 4), SpeechError);
    // With 20 texts and 4 threads, fewer than 20 runs means that the remaining texts were given up
    // after the failure.
    EXPECT_LT(speaker.SynthesiserRuns(), texts.size());
}

} // namespace
} // namespace sentara::pack
