// Small pictures and wave images made by hand for the seed corpora of the
// picture and sound targets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sentara::fuzz {

// A JPEG of a colour gradient; `subsampling` is a TurboJPEG TJSAMP_* value.
std::vector<std::uint8_t> GradientJpeg(int width, int height, int subsampling, bool progressive);

// A Windows bitmap of a gradient in the given QImage::Format.
std::vector<std::uint8_t> GradientBitmap(int width, int height, int format);

// An 8 x 4 bitmap of four colours with run-length coded rows, 8 or 4 bits a
// pixel: runs, a literal stretch, a jump, ends of lines and of the picture.
std::vector<std::uint8_t> RunLengthBitmap(int bitsPerPixel);

// A RIFF/WAVE image: a "fmt " chunk of the given fields and a data chunk of
// `frames` frames of a ramp. `dataSizeField` replaces the stated data size
// when it is not zero (a header that claims more than it holds).
struct WaveShape {
    std::uint16_t format = 1;  // 1 PCM, 3 float, 6 A-law, 7 mu-law, 0x11 IMA ADPCM
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    std::uint16_t blockAlign = 0;  // 0: channels * bits / 8
    std::uint32_t frames = 64;
    std::uint32_t dataSizeField = 0;
    std::vector<std::uint8_t> extra;  // bytes after the 16 of "fmt "
};
std::vector<std::uint8_t> WaveImage(const WaveShape& shape);

} // namespace sentara::fuzz
