/*
 * Runs CompletePack on small lists of entries held in memory and looks at three things: the
 * entries it leaves behind, the counts in its report, and what the module's own loader and
 * resource check say about the result. The fixture supplies a private work folder and two threads;
 * each test adds its own entries and options. The cases that complete a pack need a working
 * synthesiser. The refusal cases check that an exception leaves the caller's list as it was.
 */
#include "pack_completion.h"

#include "material_text.h"
#include "model/material_loader.h"
#include "model/resource_check.h"
#include "platform/text.h"
#include "resources/archive.h"
#include "speech.h"
#include "support/archive_fixture.h"
#include "wave_sound.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sentara::pack {
namespace {

using namespace sentara::literals;
namespace fs = std::filesystem;

// Three sentences in two items, and each sentence needs a cut-off and a whole recording, which
// gives the six recordings the tests count. The answers "kot" and "pies" also name the two
// pictures.
const char* const kMaterial =
    "POZIOM 1\n"
    "POJEDYNCZE 1 kot / Kot\n"
    "1. Na kanapie śpi kot.\n"
    "CWICZENIE 2 pies\n"
    "1. W budzie mieszka pies.\n"
    "2. Dzieci głaszczą psa.\n";

ArchiveEntry Entry(const std::string& cp1250Name, const std::string& data)
{
    return {cp1250Name, {data.begin(), data.end()}};
}

// Compares names in CP1250 lower case, so entries match whatever their case. Returns the first
// match or null; the pointer goes into the given vector and is no longer valid once entries are
// added to it.
const ArchiveEntry* Find(const std::vector<ArchiveEntry>& entries, const std::string& cp1250Name)
{
    for (const ArchiveEntry& e : entries)
        if (LowerCp1250(e.name) == LowerCp1250(cp1250Name))
            return &e;
    return nullptr;
}

class PackCompletion : public ::testing::Test {
protected:
    PackCompletion()
    {
        // The process id keeps test programs running at the same time out of each other's folder.
        // The destructor removes the folder, so nothing carries over to the next test.
        options.workFolder = fs::temp_directory_path() / ("sentara-completion-test-" + std::to_string(::getpid()));
        options.threads = 2;
    }
    ~PackCompletion() override { fs::remove_all(options.workFolder); }

    // What the module's resource check says about these entries.
    static std::string Check(const std::vector<ArchiveEntry>& entries)
    {
        // Writes the entries to a real archive file, because the module's check reads through
        // RESDATFILE. The file object has to outlive the archive opened on its path.
        std::vector<testing::FixtureEntry> fixture;
        for (const ArchiveEntry& e : entries)
            fixture.push_back({e.name, std::string(e.data.begin(), e.data.end())});
        const testing::ArchiveFile file(fixture);
        const RESDATFILE archive(file.path());
        std::vector<CPoziom<CCwSentara>> levels;
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function returning
        // void and this one returns the message.
        EXPECT_TRUE(LoadMaterial(archive, levels, {}));
        return Cp1250ToUtf8(CheckResources(archive, levels));
    }

    CompletionOptions options;
};

// The UTF-8 material becomes the module's entry, and every recording is added.
TEST_F(PackCompletion, MaterialEntryAndEveryRecording)
{
    std::vector<ArchiveEntry> entries = {Entry("material.txt", kMaterial), Entry("fot\\kot.jpg", "jpeg")};
    const CompletionReport report = CompletePack(entries, options);

    EXPECT_TRUE(report.materialConverted);
    EXPECT_EQ(report.levels, 1u);
    EXPECT_EQ(report.items, 2u);
    EXPECT_EQ(report.recordingsNeeded, 6u);
    EXPECT_EQ(report.recordingsSpoken, 6u);
    EXPECT_EQ(report.missingPictures, std::vector<std::string>{"fot\\pies.jpg"});
    // The converted text takes over under the module's name, and the UTF-8 original must not stay
    // in the pack beside it.
    EXPECT_EQ(Find(entries, "material.txt"), nullptr);
    const ArchiveEntry* material = Find(entries, "orv_Sentaraekst.txt");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(std::string(material->data.begin(), material->data.end()), MaterialToCp1250(kMaterial));

    // Only the picture nobody supplied is still missing.
    EXPECT_EQ(Check(entries), "Lista brakujących zasobów:\nPoziom: 1\t2:\tfot\\pies.jpg");

    // The sounds the window plays by name and the panel's bitmaps are there.
    for (const char* name : {"Prosze dokończyć zdanie.wav", "Prosze dokończyć zdania.wav", "minął czas.wav",
                             "prawidłowe wykonanie.wav", "_ping_dobrze.wav", "_ping_zle.wav", "_silence_1_0.wav",
                             "std\\_głośnik.bmp", "std\\clock_0_00.bmp", "std\\clock_7_3C.bmp"})
        EXPECT_NE(Find(entries, Utf8ToCp1250(name)), nullptr) << name;

    const ArchiveEntry* spoken = Find(entries, "wav\\Na kanapie śpi kot_(Caly).wav"_cp);
    ASSERT_NE(spoken, nullptr);
    WaveSound sound;
    std::string error;
    ASSERT_TRUE(DecodeWav(spoken->data, sound, error)) << error;
    // Decoding the finished entry shows that the stored bytes are a complete wave at the
    // synthesiser's rate; the length limit below rules out an empty or clipped sentence.
    EXPECT_EQ(sound.sampleRate, 22050);
    EXPECT_GT(sound.Seconds(), 0.8);
}

// The progress counts the texts the synthesiser speaks, and the report's
// numbers add up to the same total, so a summary can agree with the bar.
TEST_F(PackCompletion, ProgressAndReportCountTheSameTexts)
{
    std::size_t lastDone = 0, lastTotal = 0, calls = 0;
    // Keeps the last pair of numbers and the number of calls. The callback needs no lock of its
    // own as long as it is called from one thread at a time, as SpeechProgress lays down.
    options.progress = [&](std::size_t done, std::size_t total) {
        lastDone = done;
        lastTotal = total;
        ++calls;
    };
    // Two sentences need four recordings. The folder already holds one and three are added, but
    // the one with nothing before its gap is silent, so only two of them reach the synthesiser.
    std::vector<ArchiveEntry> entries = {
        Entry("material.txt", "POZIOM OKRESLENIA\nPOJEDYNCZE 1 kot\n1. ... śpi na kanapie. kot\n"
                              "POJEDYNCZE 1 pies\n1. W budzie mieszka pies.\n"),
        Entry("wav\\W budzie mieszka pies_(Caly).wav", "RIFF own")};
    const CompletionReport report = CompletePack(entries, options);
    EXPECT_EQ(report.recordingsSpoken + 1, report.recordingsNeeded);  // one the folder had
    EXPECT_EQ(report.recordingsSilent, 1u);  // "... śpi": nothing before the gap
    EXPECT_GT(report.standardSpoken, 0u);
    // The silent recording is added to the pack without being spoken, so it is taken off; the
    // standard sentences are spoken too and are added. Here that is 3 - 1 plus the standard ones.
    EXPECT_EQ(report.textsSpoken, report.recordingsSpoken - report.recordingsSilent + report.standardSpoken);
    EXPECT_EQ(lastTotal, report.textsSpoken);
    EXPECT_EQ(lastDone, report.textsSpoken);
    EXPECT_EQ(calls, report.textsSpoken);
}

TEST_F(PackCompletion, WhatTheFolderBringsIsKept)
{
    const std::string own = "RIFF my own recording";
    // The recording's name differs from the planned one in case throughout, "ś" included, so
    // keeping it depends on lower-casing by CP1250 and not by ASCII alone.
    std::vector<ArchiveEntry> entries = {Entry("orv_Sentaraekst.txt", MaterialToCp1250(kMaterial)),
                                         Entry("WAV\\na kanapie ŚPI KOT_(CALY).WAV"_cp, own),
                                         Entry("_ping_dobrze.wav", "my ping")};
    const std::size_t before = entries.size();
    const CompletionReport report = CompletePack(entries, options);
    EXPECT_FALSE(report.materialConverted);
    // Six recordings are needed and the folder brings one, which leaves five.
    EXPECT_EQ(report.recordingsSpoken, 5u);
    const ArchiveEntry* kept = Find(entries, "wav\\Na kanapie śpi kot_(Caly).wav"_cp);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(std::string(kept->data.begin(), kept->data.end()), own);
    EXPECT_EQ(std::string(Find(entries, "_ping_dobrze.wav")->data.begin(), Find(entries, "_ping_dobrze.wav")->data.end()),
              "my ping");
    // The material already has its final name and nothing is replaced, so the list grows by
    // exactly what the report says was added.
    EXPECT_EQ(entries.size(), before + report.recordingsSpoken + report.standardAdded);
}

TEST_F(PackCompletion, UnusableMaterialIsRefusedAndNothingChanges)
{
    const struct {
        const char* what;
        std::vector<ArchiveEntry> entries;
        const char* expected;
    } cases[] = {
        {"no material", {Entry("fot\\kot.jpg", "x")}, "no material"},
        {"both", {Entry("orv_Sentaraekst.txt", "POZIOM 1\n"), Entry("material.txt", kMaterial)}, "keep only one"},
        {"not Windows-1250", {Entry("material.txt", "POZIOM 1\nPOJEDYNCZE 1 kot\n1. Śpi 🐈.\n")}, "line 3"},
        {"no items", {Entry("material.txt", "# nothing here\nPOZIOM 1\n")}, "no item"},
        {"items before any level", {Entry("material.txt", "POJEDYNCZE 1 kot\n1. Śpi kot.\n")}, "no item"},
    };
    for (const auto& c : cases) {
        // Works on a copy, so that the untouched list of the case is there to compare with after
        // the exception.
        std::vector<ArchiveEntry> entries = c.entries;
        try {
            CompletePack(entries, options);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const MaterialError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.what << ": " << e.what();
        }
        EXPECT_EQ(entries.size(), c.entries.size()) << c.what;
        EXPECT_EQ(entries.front().name, c.entries.front().name) << c.what;
    }
}

TEST_F(PackCompletion, FailedSpeechLeavesTheEntriesAlone)
{
    // The standard command "false" starts but exits with an error, so the failure comes from the
    // speech step, after usable material has been read.
    options.speech.program = "false";
    std::vector<ArchiveEntry> entries = {Entry("material.txt", kMaterial)};
    EXPECT_THROW(CompletePack(entries, options), SpeechError);
    ASSERT_EQ(entries.size(), 1u);
    // The material still has its old name: even the conversion, which comes from an earlier step,
    // must not show in the list when speech fails.
    EXPECT_EQ(entries[0].name, "material.txt");
}

} // namespace
} // namespace sentara::pack
