// The check for missing resources on a large material against the bare
// lookups it has to make:
//   BM_CheckResourcesLarge/ours      CheckResources over 30,000 items with
//                                    distinct sentences (target: at most 2x
//                                    the baseline)
//   BM_CheckResourcesLarge/baseline  FindEntry of every name the items derive
//                                    (both names of the picture and of both
//                                    recordings), made in advance, in a plain
//                                    loop
// The archive holds the resources of the first items, as many as its
// directory window takes; the rest are missing and listed, as in a pack
// whose recordings are still being made.
#include "model/material_loader.h"
#include "model/resource_check.h"
#include "model/resource_names.h"
#include "resources/archive.h"
#include "resources/archive_fixture.h"
#include "resources/archive_writer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace sentara;
using sentara::testing::TempFolder;

constexpr int kItems = 30000;
constexpr int kPerLevel = 300;
constexpr int kItemsWithResources = 1500;

std::string ItemSentence(int item)
{
    return "Kot numer " + std::to_string(item) + " pije mleko.";
}

std::string GeneratedMaterial()
{
    std::string text;
    for (int item = 0; item < kItems; ++item) {
        if (item % kPerLevel == 0)
            text += "POZIOM " + std::to_string(item / kPerLevel + 1) + "\n";
        text += "POJEDYNCZE 1 obrazek_" + std::to_string(item) + " / Podpis " + std::to_string(item) + "\n";
        text += ItemSentence(item) + "\n";
    }
    return text;
}

struct Fixture {
    Fixture()
    {
        const std::string text = GeneratedMaterial();
        std::vector<ArchiveEntry> entries{
            {std::string(kMaterialEntry), std::vector<std::uint8_t>(text.begin(), text.end())}};
        for (int item = 0; item < kItemsWithResources; ++item) {
            const std::string number = std::to_string(item);
            entries.push_back({"fot\\obrazek_" + number + ".jpg", {1}});
            entries.push_back({"wav\\Kot numer " + number + " pije_(Urwany).wav", {2}});
            entries.push_back({"wav\\Kot numer " + number + " pije mleko_(Caly).wav", {3}});
        }
        WriteArchive(entries, folder / "bench.dat");
        archive = std::make_unique<RESDATFILE>(folder / "bench.dat");
        LoadMaterial(*archive, levels, {});
        for (const CPoziom<CCwSentara>& level : levels) {
            for (const CCwSentara& item : level.Items()) {
                for (const ResourceNames& pair :
                     {PictureNames(item), CutOffRecordingNames(item, 0), WholeRecordingNames(item, 0)}) {
                    names.push_back(pair.first);
                    names.push_back(pair.second);
                }
            }
        }
    }
    TempFolder folder;  // outlives the archive read from it
    std::unique_ptr<RESDATFILE> archive;
    std::vector<CPoziom<CCwSentara>> levels;
    std::vector<std::string> names;
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

void BM_CheckResourcesLarge_ours(benchmark::State& state)
{
    const Fixture& data = Data();
    std::size_t items = 0;
    for (const auto& level : data.levels)
        items += static_cast<std::size_t>(level.Count());
    if (items != kItems)
        state.SkipWithError("the generated material did not load whole");
    for (auto _ : state) {
        const std::string message = CheckResources(*data.archive, data.levels);
        benchmark::DoNotOptimize(message.data());
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_CheckResourcesLarge_ours)->Name("BM_CheckResourcesLarge/ours")->Unit(benchmark::kMillisecond);

void BM_CheckResourcesLarge_baseline(benchmark::State& state)
{
    const Fixture& data = Data();
    for (auto _ : state) {
        int found = 0;
        for (const std::string& name : data.names)
            found += data.archive->FindEntry(name) >= 0 ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_CheckResourcesLarge_baseline)->Name("BM_CheckResourcesLarge/baseline")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
