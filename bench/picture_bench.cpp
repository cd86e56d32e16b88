// Photographs in the framed picture against the bare decoder:
//   BM_JpegLoadPhoto   a photo-like 4:2:0 JPEG of 1920x1080 loaded from the
//                      archive into the framed picture of a 1920x1080 window
//                      and painted (target: at most 1.3x) vs a bare
//                      tjDecompress2 of the same bytes at the scale the
//                      frame needs (one half), into the same 32-bit pixels
//   BM_JpegLoad4000x3000  for reference: a 12-megapixel photograph the same
//                      way (decoded at a quarter); it should stay well
//                      within 25 ms
#include "offscreen_main.h"

#include "controls/framed_picture.h"
#include "resources/archive.h"
#include "resources/archive_fixture.h"
#include "resources/archive_writer.h"
#include "resources/picture_decoding.h"
#include "toolkit/form.h"
#include "toolkit/image.h"

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <QApplication>
#include <QEventLoop>
#include <QWindow>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace sentara;
using namespace sentara::testing;

// Smooth light and colour with fine grain, as a photograph has: the
// decoder's work depends on how much detail the picture holds.
Bytes PhotoJpeg(int width, int height)
{
    std::vector<unsigned char> pixels(std::size_t(width) * height * 3);
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> grain(-4, 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width, v = double(y) / height;
            const double light = 0.5 + 0.35 * std::sin(6.0 * u + 2.0 * v) * std::cos(4.0 * v - u);
            unsigned char* p = &pixels[(std::size_t(y) * width + x) * 3];
            p[0] = std::uint8_t(std::clamp(int(255 * light * (0.8 + 0.2 * u)) + grain(random), 0, 255));
            p[1] = std::uint8_t(std::clamp(int(255 * light * (0.6 + 0.3 * v)) + grain(random), 0, 255));
            p[2] = std::uint8_t(std::clamp(int(255 * (1 - light) * 0.7) + grain(random), 0, 255));
        }
    }
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(handle, pixels.data(), width, width * 3, height, TJPF_RGB, &jpeg, &size, TJSAMP_420, 88, 0);
    Bytes out(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(handle);
    return out;
}

struct Fixture {
    Fixture()
    {
        photo = PhotoJpeg(1920, 1080);
        large = PhotoJpeg(4000, 3000);
        WriteArchive({{"fot\\zdjecie.jpg", photo}, {"fot\\duze.jpg", large}}, folder / "bench.dat");
    }
    TempFolder folder;
    Bytes photo, large;
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

// The exercise window's picture: a share of 0.29 of a 1920-pixel window.
struct Frame {
    Frame()
    {
        window.SetBorderStyle(tk::TBorderStyle::bsNone);
        window.SetBounds(0, 0, 1920, 1080);
        picture.setWidthProportion(0.29f);
        picture.resize();
        window.Show();
        for (int i = 0; i < 100 && !(window.Widget()->windowHandle() != nullptr &&
                                     window.Widget()->windowHandle()->isExposed());
             ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
    }
    tk::TForm window;
    TMyImage picture{&window};
};

void LoadAndPaint(benchmark::State& state, const char* name)
{
    RESDATFILE archive(Data().folder / "bench.dat");
    Frame frame;
    for (auto _ : state) {
        if (frame.picture.LoadJpgFromResDat(name, archive) != 1) {
            state.SkipWithError("the picture did not load");
            break;
        }
        frame.picture.Picture()->Repaint();
    }
}

void BM_JpegLoadPhoto_ours(benchmark::State& state)
{
    LoadAndPaint(state, "fot\\zdjecie.jpg");
}
BENCHMARK(BM_JpegLoadPhoto_ours)->Name("BM_JpegLoadPhoto/ours")->Unit(benchmark::kMillisecond);

void BM_JpegLoadPhoto_baseline(benchmark::State& state)
{
    const Bytes& jpeg = Data().photo;
    const tjscalingfactor half{1, 2};
    const int width = TJSCALED(1920, half), height = TJSCALED(1080, half);
    tjhandle handle = tjInitDecompress();
    // Into the 32-bit pixels the picture is painted from, as the viewer
    // decodes: the difference is the viewer's own work.
    std::vector<unsigned char> pixels(std::size_t(width) * height * 4);
    for (auto _ : state) {
        tjDecompress2(handle, jpeg.data(), jpeg.size(), pixels.data(), width, width * 4, height, TJPF_BGRX, 0);
        benchmark::DoNotOptimize(pixels.data());
    }
    tjDestroy(handle);
}
BENCHMARK(BM_JpegLoadPhoto_baseline)->Name("BM_JpegLoadPhoto/baseline")->Unit(benchmark::kMillisecond);

void BM_JpegLoad4000x3000(benchmark::State& state)
{
    LoadAndPaint(state, "fot\\duze.jpg");
}
BENCHMARK(BM_JpegLoad4000x3000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return sentara::bench::RunWithOffscreenApplication(argc, argv);
}
