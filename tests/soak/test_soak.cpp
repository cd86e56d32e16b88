// The soak run: one exercise window runs many whole trainings in a row, each
// with random settings and random answers (keys, clicks, pauses, skips,
// replays, time-outs, Esc). After every training the results record must be
// consistent in itself, and the heap in use must not grow with the number
// of trainings.
#include "training_driver.h"

#include "soak_material.h"
#include "soak_run.h"
#include "support/params_text.h"

#include "platform/text.h"
#include "toolkit/virtual_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace sentara::testing {
namespace {

// The pairs of a Props text; a malformed text fails the test.
std::map<std::string, std::string> ParseProps(const std::string& props)
{
    const auto pairs = ParseParamsText(props);
    EXPECT_TRUE(pairs.has_value()) << "Props is not a parameter text: " << props;
    return pairs.value_or(std::map<std::string, std::string>{});
}

using Random = std::mt19937;

bool Chance(Random& random, int percent)
{
    return std::uniform_int_distribution<int>(0, 99)(random) < percent;
}

template <class T>
const T& PickOne(Random& random, const std::vector<T>& choices)
{
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
}

// A therapist's random choice of settings, as KEY=VALUE.
std::vector<std::string> RandomSettings(Random& random)
{
    std::vector<std::string> settings;
    settings.push_back(PickOne<std::string>(random, {"SentaraRBNadzorowany=1", "SentaraRBSamodzielny=1"}));
    settings.push_back(PickOne<std::string>(random, {"SentaraRBPojedyncze=1", "SentaraRBGrupy=1"}));
    settings.push_back("SentaraCBSzybkosc=" + PickOne<std::string>(random, {"wolne", "normalne", "szybkie"}));
    settings.push_back("SentaraEPoziom=" + PickOne<std::string>(random, {"1", "2"}));
    for (const char* box : {"SentaraCkLitera", "SentaraCkInformacjaSluchowa", "SentaraCkInformacjaWzrokowa",
                            "SentaraCkInformacjaZmianyPoziomu", "SentaraCkPrezentacjaSluchowaZdan",
                            "SentaraCkMysz"})
        settings.push_back(std::string(box) + "=" + (Chance(random, 50) ? "1" : "0"));
    if (Chance(random, 50)) {
        settings.push_back("SentaraCkCzasReakcji=1");
        settings.push_back("SentaraECzasReakcji=" + PickOne<std::string>(random, {"60", "90"}));
    } else {
        settings.push_back("SentaraCkCzasReakcji=0");
    }
    settings.push_back("SentaraECzasTreningu=" + PickOne<std::string>(random, {"5", "30", "60"}));
    return settings;
}

// Works through one training: at each task a random action, until the
// training ends by itself, by Esc, or after a bounded number of steps.
void RandomTraining(TrainingDriver& d, Random& random)
{
    for (int step = 0; step < 60 && d.Running(); ++step) {
        if (!d.TickUntil([&] { return d.State() == kAnswering || d.State() == kWaiting; }, 400))
            return;
        const int action = std::uniform_int_distribution<int>(0, 99)(random);
        if (action < 45) {
            d.Press(tk::vk::Return);
        } else if (action < 55) {
            d.Press('N');
        } else if (action < 62) {
            d.Click(PickOne<std::string>(random, {"PDobrze", "PZle", "PDalej", "PNext", "loudspeaker"}));
        } else if (action < 70) {
            d.Press(tk::vk::Pause);
            d.Tick(std::uniform_int_distribution<int>(0, 5)(random));
            d.Press(tk::vk::Pause);
        } else if (action < 76) {
            d.Press(tk::vk::Space);
        } else if (action < 80) {
            d.Press(tk::vk::Add);
        } else if (action < 90) {
            // Long enough, now and then, to run out the reaction time.
            d.Tick(std::uniform_int_distribution<int>(1, 100)(random));
        } else if (action < 91) {
            d.Press(tk::vk::Escape);
            if (Chance(random, 50))
                d.Press(tk::vk::Escape);
        }
        d.Tick();
    }
}

void CheckRecord(const CallbackRecord& record, const std::set<std::string>& panelKeys, int training)
{
    SCOPED_TRACE("training " + std::to_string(training));
    const TRN_RESULTS& r = record.totals;
    EXPECT_EQ(r.Correct + r.Incorrect, r.Total);
    EXPECT_GE(r.Total, 0);
    EXPECT_LE(r.TimeExp, r.Total);
    EXPECT_GE(r.TimeExp, 0);
    const bool reactionRecorded = r.Total > r.TimeExp;
    if (reactionRecorded) {
        EXPECT_LE(r.MinReaction, r.MaxReaction);
    }
    EXPECT_GE(r.WorkTime, r.PauseTime);
    EXPECT_GE(r.PauseTime, 0.0);
    EXPECT_TRUE(r.Percent == 0.0 || r.Percent == 99.0) << r.Percent;
    EXPECT_LE(r.UsrBreak, 1);
    if (r.Total > 0) {
        EXPECT_GE(r.LevelStart, 1);
        EXPECT_GE(r.LevelStop, 1);
        EXPECT_GE(r.Score, -100.0f);
        EXPECT_LE(r.Score, 100.0f);
    }
    std::set<std::string> keys;
    for (const auto& [key, value] : ParseProps(record.props))
        keys.insert(key);
    EXPECT_EQ(keys, panelKeys);
}

TEST(Soak, RandomTrainingsInOneWindow)
{
    const int count = TrainingCount();
    TrainingArchiveOptions options;
    options.materialUtf8 = SoakMaterial();
    TrainingArchive archive(options);
    TrainingDriver driver(archive, 20261231);
    Random random(20261231);

    // The keys every Props text must carry: those of the first training.
    std::set<std::string> panelKeys;
    // The driver's own records are dropped after every training, so what
    // the heap watch compares is the window's.
    HeapWatch heap(count);
    // What the trainings did, summed, so a run that stopped exercising the
    // window shows.
    int tasks = 0, timeOuts = 0, pauses = 0, replays = 0, breaks = 0;
    for (int training = 1; training <= count; ++training) {
        for (const std::string& setting : RandomSettings(random))
            driver.Set(setting);
        driver.SetSeed(static_cast<std::uint32_t>(random()));
        driver.ForgetRecords();
        driver.Run(training, count, [&](TrainingDriver& d) { RandomTraining(d, random); });
        ASSERT_EQ(driver.Callbacks().size(), 1u) << "training " << training << ": one callback";
        const CallbackRecord& record = driver.Callbacks().back();
        EXPECT_EQ(record.totals.HostArg1, training);
        if (panelKeys.empty())
            for (const auto& [key, value] : ParseProps(record.props))
                panelKeys.insert(key);
        CheckRecord(record, panelKeys, training);
        tasks += record.totals.Total;
        timeOuts += record.totals.TimeExp;
        pauses += record.totals.Pauses;
        replays += record.totals.Replays;
        breaks += record.totals.UsrBreak;
        if (::testing::Test::HasFailure())
            break;
        heap.After(training);
    }
    EXPECT_GT(panelKeys.size(), 30u);
    EXPECT_GT(tasks, count * 3);
    EXPECT_GT(timeOuts, 0);
    EXPECT_GT(pauses, 0);
    EXPECT_GT(breaks, 0);
    EXPECT_LT(breaks, count);
    std::printf("%d tasks, %d timed out, %d pauses, %d replays, %d trainings ended by Esc\n", tasks, timeOuts, pauses,
                replays, breaks);
    heap.ExpectNoGrowth();
    std::printf("%d trainings; heap in use %zu KiB after %d, %zu KiB after %d\n", count, heap.atReferenceKiB(),
                heap.reference(), heap.atEndKiB(), count);
}

} // namespace
} // namespace sentara::testing
