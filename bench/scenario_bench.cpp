// The task choice against the bare work it has to do:
//   BM_NextTask   10,000 NextTask + AddResult cycles on one level of 300
//                 items (target: at most 3x) vs the same random numbers
//                 drawn into a plain std::vector<bool> of used positions
//
// Both sides seed the random source alike, so they draw the same numbers and
// pick the same positions. The task choice runs on the path the module
// takes: the settings are the real settings form behind its link (every
// choice writes the level, category and pace back to it) and the clock is
// the system's.
#include "offscreen_main.h"

#include "model/scenario.h"
#include "platform/random.h"
#include "settings/panel_assignment.h"
#include "settings/panel_settings_link.h"
#include "settings/sentara_panel_form.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace sentara;

constexpr int kItems = 300;
constexpr int kCycles = 10000;
constexpr std::uint32_t kSeed = 20261231;

CPoziom<CCwSentara> BenchLevel()
{
    CPoziom<CCwSentara> level;
    for (int i = 0; i < kItems; ++i) {
        CCwSentara item(1);
        item.pictureName = "v:\\obrazek " + std::to_string(i) + ".jpg";
        item.caption = "obrazek " + std::to_string(i);
        item.SetBeforeText(0, "Na stole stoi " + std::to_string(i) + " ");
        item.SetAfterText(0, ".");
        item.SetAnswer(0, "kubek");
        level.Add(item);
    }
    return level;
}

void BM_NextTask_ours(benchmark::State& state)
{
    const auto form = MakeOffscreenSettingsForm();
    // Thresholds the alternating answers (half of them correct) stay
    // between, so every pass stays on the one level.
    for (const auto& [key, value] : {std::pair{"SentaraEPoziomNizszy", "15"}, {"SentaraEPoziomWyzszy", "100"}}) {
        if (const auto error = ApplyPanelSetting(*form, key, value)) {
            state.SkipWithError(error->c_str());
            return;
        }
    }
    PanelSettingsLink panel(*form);
    CThisScenario scenario("/nonexistent/orv_Sentara.dat", [](const std::string&) {});
    scenario.settingsPanel = &panel;
    scenario.levels = {BenchLevel()};
    scenario.PropertiesFromForm();
    CWyniki result;
    result.Level = 1;

    for (auto _ : state) {
        SeedRandom(kSeed);
        scenario.StartTraining();
        scenario.blocks.clear();
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            if (!scenario.NextTask()) {
                state.SkipWithError("the training ended");
                return;
            }
            result.IsCorrect = cycle % 2 == 0;
            scenario.AddResult(result);
        }
        benchmark::DoNotOptimize(scenario.currentItem);
    }
    state.SetItemsProcessed(state.iterations() * kCycles);
}

void BM_NextTask_baseline(benchmark::State& state)
{
    std::vector<bool> used;
    std::vector<int> shown;
    shown.reserve(kCycles);
    for (auto _ : state) {
        SeedRandom(kSeed);
        used.assign(kItems, false);
        shown.clear();
        int usedCount = 0;
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            if (usedCount == kItems) {
                used.assign(kItems, false);
                usedCount = 0;
            }
            int position = Random32767() % kItems;
            for (int draws = 0; used[static_cast<std::size_t>(position)] && draws < kDrawLimit; ++draws)
                position = Random32767() % kItems;
            used[static_cast<std::size_t>(position)] = true;
            ++usedCount;
            shown.push_back(position);
        }
        benchmark::DoNotOptimize(shown.data());
    }
    state.SetItemsProcessed(state.iterations() * kCycles);
}

} // namespace

BENCHMARK(BM_NextTask_ours)->Name("BM_NextTask/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NextTask_baseline)->Name("BM_NextTask/baseline")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return sentara::bench::RunWithOffscreenApplication(argc, argv);
}
