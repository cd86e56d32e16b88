// Loading the exercise material against the bare work it has to do:
//   BM_MaterialLoad/ours      LoadMaterial of a generated 10,000-item material
//                             into an empty list (target: at most 3x the
//                             baseline); freeing it again is not timed
//   BM_MaterialLoad/baseline  the same entry read through the same text stream
//                             line by line and split into words, nothing kept
#include "model/material_loader.h"
#include "resources/archive.h"
#include "resources/archive_fixture.h"
#include "resources/archive_writer.h"
#include "resources/memistream.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace sentara;
using sentara::testing::TempFolder;

constexpr int kItems = 10000;
constexpr int kLevels = 26;

// Items of one to four sentences spread over the levels, with the number
// words, captions and punctuation a real material has; levels 18 to 21 and
// every fifth level keep the gap inside the sentence.
std::string GeneratedMaterial()
{
    const char* const answers[] = {"chleb.", "herbatę!", "kot?", "pani_domu.", "krzesło.", "szkoła."};
    std::string text = "Materiał wygenerowany do pomiaru.\n";
    const int perLevel = kItems / kLevels + 1;
    int item = 0;
    for (int level = 0; level < kLevels && item < kItems; ++level) {
        text += level % 5 == 4 ? "POZIOM OKRESLENIA\n" : "POZIOM " + std::to_string(level + 1) + "\n";
        for (int k = 0; k < perLevel && item < kItems; ++k, ++item) {
            const int sentences = item % 4 + 1;
            text += (sentences == 1 ? "POJEDYNCZE 1 obrazek_" : "CWICZENIE " + std::to_string(sentences)
                         + " obrazek_")
                + std::to_string(item) + " w kuchni / Podpis obrazka " + std::to_string(item) + "\n";
            for (int s = 0; s < sentences; ++s) {
                text += std::to_string(s + 1) + ". Mama w kuchni ... kroi bardzo powoli "
                    + answers[(item + s) % 6] + "\n";
            }
        }
    }
    return text;
}

struct Fixture {
    Fixture()
    {
        const std::string text = GeneratedMaterial();
        WriteArchive({{std::string(kMaterialEntry), std::vector<std::uint8_t>(text.begin(), text.end())}},
                     folder / "bench.dat");
        archive = std::make_unique<RESDATFILE>(folder / "bench.dat");
    }
    TempFolder folder;  // outlives the archive read from it
    std::unique_ptr<RESDATFILE> archive;
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

void BM_MaterialLoad_ours(benchmark::State& state)
{
    const RESDATFILE& archive = *Data().archive;
    std::size_t items = 0;
    std::vector<CPoziom<CCwSentara>> levels;
    for (auto _ : state) {
        // Freeing the previous run's material is not part of loading.
        state.PauseTiming();
        levels.clear();
        state.ResumeTiming();
        LoadMaterial(archive, levels, {});
        items = 0;
        for (const auto& level : levels)
            items += static_cast<std::size_t>(level.Count());
        benchmark::DoNotOptimize(levels.data());
    }
    if (items != kItems)
        state.SkipWithError("the generated material did not load whole");
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_MaterialLoad_ours)->Name("BM_MaterialLoad/ours")->Unit(benchmark::kMillisecond);

void BM_MaterialLoad_baseline(benchmark::State& state)
{
    const RESDATFILE& archive = *Data().archive;
    for (auto _ : state) {
        memistream stream(archive, kMaterialEntry, false);
        std::string line;
        std::vector<std::string_view> words;
        std::size_t count = 0;
        while (stream.getline(line)) {
            words.clear();
            std::size_t pos = 0;
            while (words.size() < 17) {
                while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t' || line[pos] == '\r'))
                    ++pos;
                if (pos == line.size())
                    break;
                const std::size_t start = pos;
                while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t' && line[pos] != '\r')
                    ++pos;
                words.push_back(std::string_view(line).substr(start, pos - start));
            }
            count += words.size();
            benchmark::DoNotOptimize(words.data());
        }
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_MaterialLoad_baseline)->Name("BM_MaterialLoad/baseline")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
