// The segment clock against decoding one of its bitmaps. Each "ours"
// benchmark has a "baseline" partner of the same name:
//   BM_ClockSameFrame  SetFraction of the frame already shown (target: under
//                      5 % of one decode: it must read and decode nothing)
//                      vs one decode of a 66 x 64 segment bitmap
//   BM_ClockNewFrame   SetFraction moving one frame on (two segments change)
//                      vs the same single decode, for scale
#include "controls/segment_clock.h"
#include "resources/archive.h"
#include "resources/archive_fixture.h"
#include "resources/archive_writer.h"
#include "resources/picture_decoding.h"
#include "toolkit/panel.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <set>

namespace {

using namespace sentara;
using namespace sentara::testing;

// Segment bitmaps of the size a 192-pixel clock shows.
constexpr int kSegmentWidth = 66;
constexpr int kSegmentHeight = 64;

struct Fixture {
    Fixture()
    {
        std::set<std::string> names;
        for (int frame = 0; frame < CClock::kFrames; ++frame)
            for (int segment = 0; segment < CClock::kSegments; ++segment)
                names.insert(CClock::BitmapName(frame, segment));
        std::vector<ArchiveEntry> entries;
        int shade = 0;
        for (const std::string& name : names)
            entries.push_back({name, BitmapBytes(kSegmentWidth, kSegmentHeight, qRgb(shade++ % 256, 90, 160))});
        bitmap = entries.front().data;
        WriteArchive(entries, folder / "clock.dat");
        archive = std::make_unique<RESDATFILE>(folder / "clock.dat");
        parent = std::make_unique<tk::TPanel>();
        parent->SetBounds(0, 0, 400, 400);
    }
    TempFolder folder;
    Bytes bitmap;
    std::unique_ptr<RESDATFILE> archive;
    std::unique_ptr<tk::TPanel> parent;
};

std::unique_ptr<Fixture>& Holder()
{
    static std::unique_ptr<Fixture> fixture;
    return fixture;
}

Fixture& Data()
{
    if (!Holder())
        Holder() = std::make_unique<Fixture>();
    return *Holder();
}

void BM_ClockSameFrame_ours(benchmark::State& state)
{
    CClock clock(Data().parent.get(), Data().archive.get());
    clock.SetClockSize(192);
    clock.SetFraction(0.5f);
    const int reads = Data().archive->readCount();
    for (auto _ : state) {
        clock.SetFraction(0.5f);
        benchmark::DoNotOptimize(clock.Frame());
    }
    if (Data().archive->readCount() != reads)
        state.SkipWithError("a repeated frame read the archive");
}
BENCHMARK(BM_ClockSameFrame_ours)->Name("BM_ClockSameFrame/ours");

void BM_ClockSameFrame_baseline(benchmark::State& state)
{
    const Bytes& bitmap = Data().bitmap;
    for (auto _ : state) {
        QImage image = DecodeBitmap(bitmap);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ClockSameFrame_baseline)->Name("BM_ClockSameFrame/baseline");

void BM_ClockNewFrame_ours(benchmark::State& state)
{
    CClock clock(Data().parent.get(), Data().archive.get());
    clock.SetClockSize(192);
    bool odd = false;
    for (auto _ : state) {
        // Frames 30 and 31 differ in segments 6 and 7.
        clock.SetFraction(odd ? 31.0f / 60.0f : 30.0f / 60.0f);
        odd = !odd;
        benchmark::DoNotOptimize(clock.Frame());
    }
}
BENCHMARK(BM_ClockNewFrame_ours)->Name("BM_ClockNewFrame/ours");

void BM_ClockNewFrame_baseline(benchmark::State& state)
{
    BM_ClockSameFrame_baseline(state);
}
BENCHMARK(BM_ClockNewFrame_baseline)->Name("BM_ClockNewFrame/baseline");

} // namespace

int main(int argc, char** argv)
{
    // The clock is a widget: an offscreen application is enough.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Widgets go before the application object does.
    Holder().reset();
    return 0;
}
