// Damaged material, sentences too long for the screen, errors inside the
// window's events and sounds that block the thread: the training goes on,
// or ends cleanly with its results.
#include "training_driver.h"
#include "training_steps.h"

#include "controls/control_panel.h"
#include "controls/framed_picture.h"
#include "exercise/sentence_layout.h"
#include "toolkit/label.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"
#include "toolkit/virtual_keys.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace sentara::testing {

namespace {

// Passes every sound on to the driver's recording device; once armed, the
// next sound that is waited for fails with an error, or blocks the thread.
class TroubleSoundDevice final : public SoundDevice {
public:
    explicit TroubleSoundDevice(SoundDevice& inner) : inner_(inner) { SetSoundDevice(this); }
    ~TroubleSoundDevice() override { SetSoundDevice(&inner_); }

    void ThrowOnNextSync(std::string message) { throwMessage_ = std::move(message); }
    void BlockOnNextSync(int ms) { blockMs_ = ms; }
    qint64 blockEndedAt() const { return blockEndedAt_; }

    void Stop() override { inner_.Stop(); }
    bool PlayMemory(std::span<const std::uint8_t> wave, PlayMode mode) override
    {
        if (mode == PlayMode::Sync && !throwMessage_.empty()) {
            const std::string message = std::move(throwMessage_);
            throwMessage_.clear();
            throw std::runtime_error(message);
        }
        if (mode == PlayMode::Sync && blockMs_ > 0) {
            QThread::msleep(static_cast<unsigned long>(blockMs_));
            blockMs_ = 0;
            blockEndedAt_ = wall.elapsed();
        }
        return inner_.PlayMemory(wave, mode);
    }
    bool PlayFile(const std::filesystem::path& path, PlayMode mode) override { return inner_.PlayFile(path, mode); }

    QElapsedTimer wall;

private:
    SoundDevice& inner_;
    std::string throwMessage_;
    int blockMs_ = 0;
    qint64 blockEndedAt_ = -1;
};

bool Contains(const std::vector<std::string>& list, const std::string& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool Inside(const tk::TControl& inner, const tk::TControl& outer)
{
    return inner.Left() >= outer.Left() && inner.Top() >= outer.Top() &&
           inner.Left() + inner.Width() <= outer.Left() + outer.Width() &&
           inner.Top() + inner.Height() <= outer.Top() + outer.Height();
}

} // namespace

// An item without picture or recordings still shows, and the training goes on.
TEST(TrainingFaults, ItemWithoutMediaStillShows)
{
    TrainingArchiveOptions options;
    options.missing = {"ryba"};
    TrainingArchive archive(options);
    TrainingDriver driver(archive);
    // Level 2 holds one single sentence: the item whose resources are missing.
    driver.Set("SentaraEPoziom", "2");
    driver.Set("SentaraCkPrezentacjaSluchowaZdan", "1");
    driver.Run([](TrainingDriver& d) {
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        ASSERT_EQ(d.Sentences().size(), 1u);
        EXPECT_EQ(d.Sentences()[0], "W akwarium pływa r... .");
        TMyImage& picture = *d.Window().picture;
        EXPECT_TRUE(picture.Visible());              // the frame shows
        EXPECT_FALSE(picture.Picture()->Visible());  // with nothing in it
        d.ClearSounds();
        EXPECT_TRUE(d.Click("loudspeaker"));  // a replay of a missing recording is silent
        d.Press(tk::vk::Return);
        // The pass of one item raises the level past the material: the end.
        d.TickUntil([&] { return !d.Running(); }, 60);
    });
    EXPECT_FALSE(driver.leftRunning());
    EXPECT_TRUE(driver.SawInfo(kEnding, "KONIEC TRENINGU"));
    EXPECT_TRUE(Contains(driver.SoundNames(), "_silence_1_0.wav"));
    for (const std::string& sound : driver.SoundNames())
        EXPECT_EQ(sound.find("ryba"), std::string::npos) << sound;
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    EXPECT_EQ(driver.Callbacks()[0].totals.Correct, 1);
    EXPECT_EQ(driver.Callbacks()[0].totals.Replays, 1);
    EXPECT_EQ(driver.Callbacks()[0].totals.UsrBreak, 0);
    // The missing resources were listed when the material was loaded.
    const auto missing = driver.LogWith("Lista brakujących zasobów:");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("ryba.jpg"), std::string::npos);
}

TEST(TrainingFaults, WithoutMaterialTheWindowClosesAtOnceAndStillReports)
{
    TrainingArchiveOptions options;
    options.materialUtf8 = "";
    TrainingArchive archive(options);
    // An archive without the material entry.
    std::vector<FixtureEntry> nothing = {{"inne.txt", "x"}};
    ArchiveFile empty(nothing);
    // A material entry of noise: not one item, so no material either.
    std::vector<FixtureEntry> noise = {{"orv_Sentaraekst.txt", "\x89PNG szum\n\nPOZIOM\n"}};
    ArchiveFile noisy(noise);
    const std::filesystem::path missing("/nonexistent/orv_Sentara.dat");
    for (const std::filesystem::path& path : {empty.path(), noisy.path(), missing}) {
        TrainingDriver driver(archive);
        TSentaraFormMain window(nullptr, path, [](const std::string&) {});
        EXPECT_TRUE(window.loadFailed()) << path;
        EXPECT_EQ(window.archiveStatus(), path == missing ? -1 : 0) << path;
        window.SetHostArgs(5, 6);
        static int reports = 0;
        static TRN_RESULTS last{};
        reports = 0;
        window.SetCallback([](const TRN_RESULTS* totals) {
            ++reports;
            last = *totals;
        });
        window.ShowModal();
        EXPECT_FALSE(window.Visible());
        EXPECT_EQ(reports, 1) << path;
        EXPECT_EQ(last.HostArg1, 5);
        EXPECT_EQ(last.Total, 0);
    }
}

TEST(TrainingFaults, AMissingPictureAfterAColourShowsNoColour)
{
    TrainingArchiveOptions options;
    options.materialUtf8 =
        "POZIOM 1\n"
        "POJEDYNCZE 1 czerwony / Czerwony\n"
        "1. Pomidor jest czerwony.\n"
        "POJEDYNCZE 1 ryba / Ryba\n"
        "1. W akwarium pływa ryba.\n";
    options.missing = {"ryba"};
    TrainingArchive archive(options);
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        TrainingDriver driver(archive, seed);
        std::vector<std::string> order;
        driver.Run([&](TrainingDriver& d) {
            for (int task = 0; task < 2; ++task) {
                ASSERT_TRUE(d.TickUntilState(kAnswering));
                const std::string name = d.Window().scenario().task.Item().pictureName;
                order.push_back(name);
                const TMyImage& picture = *d.Window().picture;
                if (name.find("ryba") != std::string::npos)
                    EXPECT_EQ(picture.FrameShape()->BrushColor(), picture.Color()) << "seed " << seed;
                else
                    EXPECT_EQ(picture.FrameShape()->BrushColor(), 0x000000E6u);
                d.Press(tk::vk::Return);
            }
        });
        if (order.size() == 2 && order[0].find("czerwony") != std::string::npos)
            return;  // the colour came first at least once
    }
    FAIL() << "no seed showed the colour first";
}

// A sentence too long for the screen stops shrinking and wraps inside its box.
TEST(TrainingFaults, OverlongSentenceWraps)
{
    TrainingArchiveOptions options;
    // A line counts 17 words at most: long words make it long.
    std::string sentence = "1.";
    for (int i = 0; i < 15; ++i)
        sentence += " Konstantynopolitańczykowianeczka";
    options.materialUtf8 = "POZIOM 1\nPOJEDYNCZE 1 kot / Kot\n" + sentence + " kot.\n";
    TrainingArchive archive(options);
    TrainingDriver driver(archive);
    driver.Run([](TrainingDriver& d) {
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        TSentaraFormMain& window = d.Window();
        ASSERT_EQ(window.sentenceLabels().size(), 1u);
        const tk::TLabel& line = *window.sentenceLabels()[0];
        EXPECT_EQ(line.Font().Size(), kMinSentencePoints);
        EXPECT_TRUE(line.WordWrap());
        EXPECT_LT(line.Width(), window.Width() - 80);
        EXPECT_GT(line.Height(), 2 * line.TextHeight());
        EXPECT_TRUE(Inside(line, *window.frameShape));
        EXPECT_GE(window.frameShape->Left(), 0);
        EXPECT_LE(window.frameShape->Left() + window.frameShape->Width(), window.Width());
        // The complete sentence fits the same box.
        d.Press(tk::vk::Return);
        d.Tick();
        ASSERT_EQ(d.State(), kShowAnswer);
        EXPECT_NE(d.Sentences().at(0).find(" kot ."), std::string::npos);
        EXPECT_TRUE(Inside(line, *window.frameShape));
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
}

// Where the error happens, and what the test does to get there after the
// device was armed.
struct ErrorCase {
    const char* name;
    bool spokenSentences;
    void (*provoke)(TrainingDriver&);
    // Tasks the callback reports: the one judged before the device was
    // armed, and a task judged before the error, which counts as well.
    int recorded;
};

// Test listings name the case instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }

const ErrorCase kErrorCases[] = {
    {"Tick", false, [](TrainingDriver& d) {
         d.Press(tk::vk::Return);  // the judgement's ping is played by the next tick
         d.Tick();
     }, 2},
    {"Key", true, [](TrainingDriver& d) { d.Press(tk::vk::Space); }, 1},
    {"Click", true, [](TrainingDriver& d) { EXPECT_TRUE(d.Click("loudspeaker")); }, 1},
};

class ErrorInsideAnEvent : public ::testing::TestWithParam<ErrorCase> {};

// An error inside an event ends the training with a message and one callback.
TEST_P(ErrorInsideAnEvent, EndsTheTraining)
{
    TrainingArchive archive;
    TrainingDriver driver(archive);
    TroubleSoundDevice trouble(driver.SoundDevice());
    driver.Set("SentaraCkInformacjaSluchowa", "1");
    if (GetParam().spokenSentences)
        driver.Set("SentaraCkPrezentacjaSluchowaZdan", "1");
    driver.Run([&](TrainingDriver& d) {
        JudgeByKeys(d, "c");
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        trouble.ThrowOnNextSync("urządzenie dźwiękowe zniknęło");
        GetParam().provoke(d);
        EXPECT_FALSE(d.Running());
    });
    EXPECT_FALSE(driver.leftRunning());
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].text, "urządzenie dźwiękowe zniknęło");
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    EXPECT_EQ(driver.Callbacks()[0].totals.Total, GetParam().recorded);
    EXPECT_EQ(driver.Window().callbacksMade(), 1);
    EXPECT_EQ(driver.LogWith("Zamknięcie: ").size(), 1u);
    EXPECT_EQ(driver.Window().controlPanel(), nullptr);
    EXPECT_FALSE(driver.Window().Visible());
    EXPECT_TRUE(driver.Window().trainingFailed());

    // The window is usable again for the next training.
    driver.Run([](TrainingDriver& d) {
        JudgeByKeys(d, "c");
        RecordAndQuit(d);
    });
    ASSERT_EQ(driver.Callbacks().size(), 2u);
    EXPECT_EQ(driver.Callbacks()[1].totals.Total, 1);
    EXPECT_FALSE(driver.Window().trainingFailed());
}

INSTANTIATE_TEST_SUITE_P(Events, ErrorInsideAnEvent, ::testing::ValuesIn(kErrorCases),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST(TrainingFaults, NoBurstOfLateTicksAfterASoundThatBlockedTheThread)
{
    TrainingArchive archive;
    TrainingDriver driver(archive);
    TroubleSoundDevice trouble(driver.SoundDevice());
    driver.Set("SentaraCkInformacjaSluchowa", "1");
    constexpr int kInterval = 50;
    constexpr int kBlock = 8 * kInterval;
    std::vector<qint64> ticks;
    driver.Run([&](TrainingDriver& d) {
        TSentaraFormMain& window = d.Window();
        const auto inner = window.TimerSec->OnTimer;
        trouble.wall.start();
        window.TimerSec->OnTimer = [&, inner] {
            ticks.push_back(trouble.wall.elapsed());
            d.Clock().AdvanceSeconds(1);
            inner();
        };
        // Real ticks from here on, a short interval standing in for a second.
        window.TimerSec->SetInterval(kInterval);
        auto spin = [&](auto done, int ms) {
            QElapsedTimer spinning;
            spinning.start();
            while (!done() && spinning.elapsed() < ms)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        };
        spin([&] { return d.State() == kAnswering; }, 5000);
        ASSERT_EQ(d.State(), kAnswering);
        // The judgement's ping, played inside the next tick, blocks the
        // thread for eight intervals.
        trouble.BlockOnNextSync(kBlock);
        d.Press(tk::vk::Return);
        spin([&] { return trouble.blockEndedAt() >= 0; }, 5000);
        ASSERT_GE(trouble.blockEndedAt(), 0);
        const qint64 end = trouble.blockEndedAt();
        spin([] { return false; }, 3 * kInterval);
        window.TimerSec->SetInterval(0);
        const auto after = std::count_if(ticks.begin(), ticks.end(), [&](qint64 t) { return t > end; });
        // At most the one tick that fell due during the block, then the
        // ordinary rhythm: about three in three intervals, never eleven.
        EXPECT_LE(after, 5) << "ticks after the block: " << after;
        const auto early = std::count_if(ticks.begin(), ticks.end(),
                                         [&](qint64 t) { return t > end && t < end + kInterval / 2; });
        EXPECT_LE(early, 1);
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
}

} // namespace sentara::testing
