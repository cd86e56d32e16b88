// Pictures imported from image files, and recordings from the microphone
// (SDL's disk driver standing in for it) trimmed and normalised.
#include "material_reading.h"
#include "microphone.h"
#include "picture_import.h"
#include "project_recordings.h"
#include "recording_cleanup.h"
#include "standard_entries.h"
#include "tones.h"

#include "resources/archive_fixture.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"

#include <QImage>
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace sentara::editor {
namespace {

namespace fs = std::filesystem;

using TempFolder = sentara::testing::TempFolderTest;

QImage Stored(const std::vector<std::uint8_t>& jpeg)
{
    QImage image;
    EXPECT_TRUE(image.loadFromData(jpeg.data(), static_cast<int>(jpeg.size()), "JPEG"));
    return image;
}

bool Near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
}

using PictureImport = TempFolder;

// A 4000 x 3000 photo: the centred square is kept, the blue side bands
// outside it are cut away, and the result is a 512 x 512 JPEG.
TEST_F(PictureImport, LargeJpegIsCutToItsCentreSquare)
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(0, 160, 0));
    for (int y = 0; y < 3000; ++y)
        for (int x = 0; x < 400; ++x) {
            photo.setPixelColor(x, y, Qt::blue);
            photo.setPixelColor(3999 - x, y, Qt::blue);
        }
    ASSERT_TRUE(photo.save(QString::fromStdString((dir_ / "photo.jpg").string()), "JPEG", 90));
    const QImage stored = Stored(StoredPicture(ReadImageFile(dir_ / "photo.jpg")));
    ASSERT_EQ(stored.size(), QSize(512, 512));
    for (QPoint p : {QPoint(2, 2), QPoint(256, 256), QPoint(509, 509), QPoint(509, 2)})
        EXPECT_TRUE(Near(stored.pixelColor(p), QColor(0, 160, 0))) << p.x() << "," << p.y();
}

// A transparent PNG lands on white; a chosen square is the one stored.
TEST_F(PictureImport, PngWithTransparencyAndAChosenSquare)
{
    QImage png(300, 200, QImage::Format_ARGB32);
    png.fill(Qt::transparent);
    for (int y = 0; y < 200; ++y)
        for (int x = 200; x < 300; ++x)
            png.setPixelColor(x, y, Qt::red);
    ASSERT_TRUE(png.save(QString::fromStdString((dir_ / "card.png").string()), "PNG"));
    const QImage image = ReadImageFile(dir_ / "card.png");
    const QImage centred = Stored(StoredPicture(image));
    EXPECT_TRUE(Near(centred.pixelColor(100, 256), Qt::white));
    EXPECT_TRUE(Near(centred.pixelColor(480, 256), Qt::red));
    const QImage right = Stored(StoredPicture(image, QRect(200, 50, 100, 100)));
    EXPECT_TRUE(Near(right.pixelColor(10, 10), Qt::red));
    EXPECT_TRUE(Near(right.pixelColor(500, 500), Qt::red));
}

// A bitmap whose run-length coded rows skip pixels: those are its colour 0
// at every import, not whatever the memory held.
TEST_F(PictureImport, PixelsABitmapLeavesOutAreItsFirstColour)
{
    using namespace sentara::testing;
    const QRgb green = qRgb(0, 160, 0), red = qRgb(255, 0, 0);
    // 2 red pixels at the bottom left, then the end of the picture.
    WriteBytes(dir_ / "skips.bmp", RunLengthBitmap(64, 4, 1, {green, red}, {2, 1, 0, 1}));
    LitterFreedMemory(64 * 4);
    const QImage first = ReadImageFile(dir_ / "skips.bmp");
    LitterFreedMemory(64 * 4);
    EXPECT_EQ(ReadImageFile(dir_ / "skips.bmp"), first);
    ASSERT_EQ(first.size(), QSize(64, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(first.pixel(x, y), y == 3 && x < 2 ? red : green) << x << "," << y;
}

TEST_F(PictureImport, FileThatIsNoImageIsRefused)
{
    std::ofstream(dir_ / "x.jpg") << "not a picture";
    EXPECT_THROW(ReadImageFile(dir_ / "x.jpg"), PictureImportError);
    EXPECT_THROW(ReadImageFile(dir_ / "missing.png"), PictureImportError);
}

TEST(PictureCards, WordCardIsAStoredPicture)
{
    EXPECT_EQ(Stored(WordCard("żółw")).size(), QSize(512, 512));
    EXPECT_THROW(EmojiCard("", "kot"), PictureImportError);
}

pack::WaveSound Tone(int silenceBefore, int toneLength, int silenceAfter, int amplitude)
{
    pack::WaveSound sound;
    sound.samples.assign(static_cast<std::size_t>(silenceBefore), 0);
    for (int i = 0; i < toneLength; ++i)
        sound.samples.push_back(static_cast<std::int16_t>(amplitude * std::sin(i * 0.1)));
    sound.samples.insert(sound.samples.end(), static_cast<std::size_t>(silenceAfter), 0);
    return sound;
}

int Peak(const pack::WaveSound& sound)
{
    int peak = 0;
    for (std::int16_t s : sound.samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

TEST(RecordingCleanup, TrimKeepsAMarginAndNormaliseReachesThePeak)
{
    const CleanupSettings settings;
    const int margin = pack::kPackSampleRate * settings.marginMs / 1000;
    const pack::WaveSound cleaned = CleanedRecording(Tone(10000, 5000, 8000, 4000));
    EXPECT_NEAR(static_cast<double>(cleaned.samples.size()), 5000 + 2 * margin, 40);
    EXPECT_NEAR(Peak(cleaned), settings.targetPeak, 10);
    // Margins longer than the silence there keep the whole sound.
    EXPECT_EQ(TrimSilence(Tone(10, 100, 5, 4000)).samples.size(), 115u);
    EXPECT_TRUE(CleanedRecording(Tone(1000, 0, 1000, 0)).samples.empty());
    // Clipping cannot wrap around: the loudest sample lands on the target.
    EXPECT_EQ(Peak(Normalise(Tone(0, 200, 0, 32767))), settings.targetPeak);
}

// SDL's disk driver plays the microphone: it reads raw samples from a file.
// The stored recording is the tone, cut out of its silence and normalised.
TEST(MicrophoneDisk, RecordsTrimsAndNormalises)
{
    const fs::path input = fs::temp_directory_path() / ("editor_mic_" + std::to_string(getpid()) + ".raw");
    const pack::WaveSound known = Tone(11025, 6615, 11025, 6000);  // 0.5 s, 0.3 s, 0.5 s
    std::ofstream(input, std::ios::binary)
        .write(reinterpret_cast<const char*>(known.samples.data()),
               static_cast<std::streamsize>(known.samples.size() * sizeof(std::int16_t)));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", input.c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    Microphone microphone;
    const bool started = microphone.Start();
    pack::WaveSound raw;
    if (started) {
        for (int wait = 0; wait < 2000 && microphone.seconds() < 1.6; ++wait)
            SDL_Delay(5);
        raw = microphone.Stop();
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::remove(input);
    ASSERT_TRUE(started) << microphone.error();
    ASSERT_GE(raw.samples.size(), known.samples.size());
    EXPECT_TRUE(std::equal(known.samples.begin(), known.samples.end(), raw.samples.begin()));

    const pack::WaveSound cleaned = CleanedRecording(raw);
    const CleanupSettings settings;
    const int margin = pack::kPackSampleRate * settings.marginMs / 1000;
    EXPECT_NEAR(static_cast<double>(cleaned.samples.size()), 6615 + 2 * margin, 40);
    EXPECT_NEAR(Peak(cleaned), settings.targetPeak, 10);
}


// Without a usable sound system the failure is told in Polish, SDL's own
// words kept aside; nothing is left open.
TEST(MicrophoneFailure, IsToldInPolish)
{
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    Microphone microphone;
    const bool started = microphone.Start();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_FALSE(started);
    EXPECT_NE(microphone.error().find("nagrywanie jest niemożliwe"), std::string::npos) << microphone.error();
    EXPECT_FALSE(microphone.detail().empty());
    EXPECT_FALSE(microphone.recording());
    EXPECT_TRUE(microphone.Stop().samples.empty());
}


// GenerateForms with espeak-ng in a work folder of its own; the reason when
// espeak-ng cannot speak on this machine, empty otherwise.
std::string SpeakWithEspeak(MaterialProject& project, const std::vector<FormRecording>& forms)
{
    const fs::path work = fs::temp_directory_path() / ("editor_speech_" + std::to_string(getpid()));
    const pack::Speaker speaker({}, work);
    std::string why;
    try {
        GenerateForms(project, forms, speaker);
    } catch (const pack::SpeechError& error) {
        why = error.what();
    }
    fs::remove_all(work);
    return why;
}

// A sentence whose gap stands first has nothing to say before it: its
// cut-off form is stored as the short silence a built pack holds, and only
// the whole sentence is spoken.
TEST(GeneratedRecordings, GapFirstCutOffFormIsSilence)
{
    MaterialProject project;
    project.document = ReadMaterialText("POZIOM 1\nPOJEDYNCZE 1 mleko\n1. Mleko.\n").document;
    std::vector<FormRecording> missing = MissingForms(project);
    const auto cutOff = std::find_if(missing.begin(), missing.end(),
                                     [](const FormRecording& f) { return f.form == RecordingForm::CutOff; });
    ASSERT_NE(cutOff, missing.end());
    ASSERT_EQ(cutOff->spokenText, "");
    if (const std::string why = SpeakWithEspeak(project, missing); !why.empty())
        GTEST_SKIP() << "espeak-ng cannot speak here: " << why;
    const auto* wave = project.Entry(cutOff->names.front());
    ASSERT_NE(wave, nullptr);
    pack::WaveSound sound;
    std::string why;
    ASSERT_TRUE(pack::DecodeWav(*wave, sound, why)) << why;
    EXPECT_NEAR(sound.Seconds(), pack::kSilentRecordingSeconds, 0.01);
    EXPECT_TRUE(std::all_of(sound.samples.begin(), sound.samples.end(), [](std::int16_t v) { return v == 0; }));
    EXPECT_EQ(FormOrigin(project, *cutOff), RecordingOrigin::Generated);
}

// Speaking the missing forms with espeak-ng: both forms of the sentence come
// back as generated recordings in the pack's format, under all their names.
TEST(GeneratedRecordings, MissingFormsAreSpokenAndMarked)
{
    MaterialProject project;
    project.document = ReadMaterialText("POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot pije mleko.\n").document;
    const std::vector<FormRecording> missing = MissingForms(project);
    ASSERT_EQ(missing.size(), 2u);
    if (const std::string why = SpeakWithEspeak(project, missing); !why.empty())
        GTEST_SKIP() << "espeak-ng cannot speak here: " << why;
    EXPECT_TRUE(MissingForms(project).empty());
    for (const FormRecording& form : missing) {
        EXPECT_EQ(FormOrigin(project, form), RecordingOrigin::Generated);
        pack::WaveSound sound;
        std::string why;
        const auto* wave = project.Entry(form.names.front());
        ASSERT_NE(wave, nullptr);
        ASSERT_TRUE(pack::DecodeWav(*wave, sound, why)) << why;
        EXPECT_EQ(sound.sampleRate, pack::kPackSampleRate);
        EXPECT_GT(sound.Seconds(), 0.3);
    }
}

// A pack made from nothing but sentences: with the recordings spoken, a
// picture, and the standard entries added, the command-line check passes.
TEST(GeneratedRecordings, APackFromSentencesAlonePassesTheCheck)
{
    MaterialProject project;
    project.document = ReadMaterialText("POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot pije mleko.\n").document;
    project.Put(PictureEntryName("kot"), WordCard("kot"));
    EXPECT_FALSE(MissingStandardEntries(project).empty());
    const fs::path work = fs::temp_directory_path() / ("editor_speech_pack_" + std::to_string(getpid()));
    const pack::Speaker speaker({}, work);
    try {
        GenerateForms(project, MissingForms(project), speaker);
        EXPECT_GT(AddStandardEntries(project, speaker), 0u);
    } catch (const pack::SpeechError& error) {
        fs::remove_all(work);
        GTEST_SKIP() << "espeak-ng cannot speak here: " << error.what();
    }
    EXPECT_TRUE(MissingStandardEntries(project).empty());
    const fs::path pack = work / "orv_Sentara.dat";
    project.SavePack(pack);
    const testing::ToolRun run = testing::RunSentara({"check", pack.string()});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    fs::remove_all(work);
}

// A run the progress stops keeps every form spoken so far, and only those.
TEST(GeneratedRecordings, AStoppedRunKeepsWhatWasSpoken)
{
    MaterialProject project;
    project.document =
        ReadMaterialText("POZIOM 1\nCWICZENIE 2 kot\n1. Kot pije mleko.\n2. Kot śpi na kanapie.\n").document;
    const std::vector<FormRecording> missing = MissingForms(project);
    ASSERT_EQ(missing.size(), 4u);
    const fs::path work = fs::temp_directory_path() / ("editor_speech_stop_" + std::to_string(getpid()));
    const pack::Speaker speaker({}, work);
    std::vector<std::size_t> told;
    std::size_t stored = 0;
    try {
        stored = GenerateForms(project, missing, speaker, [&told](std::size_t done, std::size_t total) {
            told.push_back(done);
            EXPECT_EQ(total, 4u);
            return done < 2;
        });
    } catch (const pack::SpeechError& error) {
        fs::remove_all(work);
        GTEST_SKIP() << "espeak-ng cannot speak here: " << error.what();
    }
    fs::remove_all(work);
    EXPECT_EQ(stored, 2u);
    EXPECT_EQ(told, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(FormOrigin(project, missing[0]), RecordingOrigin::Generated);
    EXPECT_EQ(FormOrigin(project, missing[1]), RecordingOrigin::Generated);
    EXPECT_EQ(MissingForms(project).size(), 2u);
}

// A synthesiser that gives up half way: the forms it spoke before stay.
TEST(GeneratedRecordings, ASynthesiserThatFailsHalfWayKeepsWhatItSpoke)
{
    if (std::system("espeak-ng --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no espeak-ng here";
    sentara::testing::TempFolder folder;
    // Speaks once through espeak-ng, then fails.
    const fs::path script = folder.path() / "espeak-once";
    std::ofstream(script) << "#!/bin/sh\n[ -e '" << (folder.path() / "spoken").string() << "' ] && exit 1\n"
                          << "touch '" << (folder.path() / "spoken").string() << "'\nexec espeak-ng \"$@\"\n";
    fs::permissions(script, fs::perms::owner_all);
    pack::SpeechSettings settings;
    settings.program = script.string();
    const pack::Speaker speaker(settings, folder.path() / "work");

    MaterialProject project;
    project.document = ReadMaterialText("POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot pije mleko.\n").document;
    const std::vector<FormRecording> missing = MissingForms(project);
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_THROW(GenerateForms(project, missing, speaker), pack::SpeechError);
    EXPECT_EQ(FormOrigin(project, missing[0]), RecordingOrigin::Generated);
    EXPECT_EQ(MissingForms(project).size(), 1u);
}

// A synthesiser that fails stores nothing.
TEST(GeneratedRecordings, FailedSpeechStoresNothing)
{
    MaterialProject project;
    project.document = ReadMaterialText("POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot pije mleko.\n").document;
    pack::SpeechSettings settings;
    settings.program = "/nonexistent/espeak-ng";
    const fs::path work = fs::temp_directory_path() / ("editor_speech_fail_" + std::to_string(getpid()));
    const pack::Speaker speaker(settings, work);
    EXPECT_THROW(GenerateForms(project, MissingForms(project), speaker), pack::SpeechError);
    fs::remove_all(work);
    EXPECT_EQ(MissingForms(project).size(), 2u);
}

} // namespace
} // namespace sentara::editor
