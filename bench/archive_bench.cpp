// The archive reader against the bare work it has to do. Each "ours"
// benchmark has a "baseline" partner of the same name:
//   BM_ArchiveOpen    opening a 5,000-entry archive as the pack writer
//                     stores it, its directory in order (target: at most 2x)
//                     vs one read of the first 256 KiB and a sort of the names
//   BM_ArchiveOpenUnsorted  the same directory stored out of order, as a
//                     pack put together by another program may be (target:
//                     at most 2x) vs the same read and sort
//   BM_FindEntry      10,000 lookups (target: at most 2x)
//                     vs std::lower_bound over a sorted std::vector<std::string>
//   BM_JpegLoad     LoadJpgEntry of a 1024x1024 picture into a target
//                     (target: at most 1.2x) vs tjDecompress2 of the same bytes
#include "platform/text.h"
#include "resources/archive.h"
#include "resources/archive_fixture.h"
#include "resources/archive_writer.h"

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using namespace sentara;
using namespace sentara::testing;

constexpr int kEntries = 5000;
constexpr int kLookups = 10000;

struct Fixture {
    Fixture()
    {
        std::vector<ArchiveEntry> entries;
        for (int i = 0; i < kEntries; ++i) {
            const char* folders[] = {"fot\\", "wav\\", "std\\"};
            const char* extensions[] = {".jpg", ".wav", ".bmp"};
            entries.push_back({std::string(folders[i % 3]) + "obrazek_" + std::to_string(i * 7919 % 100000) +
                                   extensions[i % 3],
                               Bytes(16, std::uint8_t(i))});
            names.push_back(entries.back().name);
        }
        jpeg = JpegBytes(1024, 1024, 0xFF336699);
        entries.push_back({"fot\\duzy.jpg", jpeg});
        WriteArchive(entries, folder / "bench.dat");
        std::vector<RawEntry> unsorted;
        for (const ArchiveEntry& entry : entries)
            unsorted.push_back({entry.name, entry.data, std::uint32_t(KindFromExtension(LowerCp1250(entry.name)))});
        WriteBytes(folder / "unsorted.dat", ArchiveBytes(unsorted));
        // Lookups in a fixed mixed order, a tenth of them missing.
        for (int i = 0; i < kLookups; ++i)
            asked.push_back(i % 10 == 9 ? "fot\\brak_" + std::to_string(i) + ".jpg"
                                        : names[std::size_t(i * 31 % kEntries)]);
        sorted = names;
        std::sort(sorted.begin(), sorted.end());
    }
    TempFolder folder;
    std::vector<std::string> names, sorted, asked;
    Bytes jpeg;
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

void OpenArchive(benchmark::State& state, const char* file)
{
    const auto path = Data().folder / file;
    for (auto _ : state) {
        RESDATFILE archive(path);
        benchmark::DoNotOptimize(archive.directory().data());
    }
}

void ReadAndSortNames(benchmark::State& state, const char* fileName)
{
    const auto path = Data().folder / fileName;
    for (auto _ : state) {
        std::vector<std::uint8_t> window(kDirectoryWindow);
        std::FILE* file = std::fopen(path.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(window.data(), 1, window.size(), file));
        std::vector<std::string> names = Data().names;
        std::sort(names.begin(), names.end());
        benchmark::DoNotOptimize(names.data());
        std::fclose(file);
    }
}

BENCHMARK_CAPTURE(OpenArchive, stored_in_order, "bench.dat")->Name("BM_ArchiveOpen/ours");
BENCHMARK_CAPTURE(ReadAndSortNames, stored_in_order, "bench.dat")->Name("BM_ArchiveOpen/baseline");
BENCHMARK_CAPTURE(OpenArchive, stored_out_of_order, "unsorted.dat")->Name("BM_ArchiveOpenUnsorted/ours");
BENCHMARK_CAPTURE(ReadAndSortNames, stored_out_of_order, "unsorted.dat")->Name("BM_ArchiveOpenUnsorted/baseline");

void BM_FindEntry_ours(benchmark::State& state)
{
    const RESDATFILE archive(Data().folder / "bench.dat");
    for (auto _ : state)
        for (const std::string& name : Data().asked)
            benchmark::DoNotOptimize(archive.FindEntry(name));
}
BENCHMARK(BM_FindEntry_ours)->Name("BM_FindEntry/ours");

void BM_FindEntry_baseline(benchmark::State& state)
{
    const std::vector<std::string>& sorted = Data().sorted;
    for (auto _ : state)
        for (const std::string& name : Data().asked)
            benchmark::DoNotOptimize(std::lower_bound(sorted.begin(), sorted.end(), name));
}
BENCHMARK(BM_FindEntry_baseline)->Name("BM_FindEntry/baseline");

class Sink final : public PictureTarget {
public:
    void SetPicture(const QImage& picture) override { shown = picture; }
    QImage shown;
};

void BM_JpegLoad_ours(benchmark::State& state)
{
    RESDATFILE archive(Data().folder / "bench.dat");
    const int index = archive.FindEntry("fot\\duzy.jpg");
    Sink sink;
    for (auto _ : state) {
        archive.LoadJpgEntry(index, sink);
        benchmark::DoNotOptimize(sink.shown.constBits());
    }
}
BENCHMARK(BM_JpegLoad_ours)->Name("BM_JpegLoad/ours")->Unit(benchmark::kMillisecond);

void BM_JpegLoad_baseline(benchmark::State& state)
{
    Bytes& jpeg = Data().jpeg;
    tjhandle handle = tjInitDecompress();
    // Into the 32-bit pixels pictures are painted from, as LoadJpgEntry
    // decodes.
    std::vector<unsigned char> pixels(1024 * 1024 * 4);
    for (auto _ : state) {
        tjDecompress2(handle, jpeg.data(), jpeg.size(), pixels.data(), 1024, 1024 * 4, 1024, TJPF_BGRX, 0);
        benchmark::DoNotOptimize(pixels.data());
    }
    tjDestroy(handle);
}
BENCHMARK(BM_JpegLoad_baseline)->Name("BM_JpegLoad/baseline")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // QImage needs no display; the application object only sets up Qt's
    // image plugins the same way the module runs.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
