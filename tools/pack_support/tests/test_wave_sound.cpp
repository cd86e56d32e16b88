/*
 * Tests the wave encoder byte by byte and the decoder with files built by hand. Riff and Format
 * assemble files that EncodeWav would not write, such as ones with extra chunks, other formats or
 * a wrong order. One round trip then joins the two directions.
 */
#include "wave_sound.h"

#include <gtest/gtest.h>

#include <cstring>

namespace sentara::pack {
namespace {

// Little-endian. The top byte is made unsigned before the shift, since a byte promotes to int and
// shifting by 24 could reach the sign bit. The caller makes sure that four bytes exist at this
// position.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// A wave file put together by hand: RIFF header and the given chunks.
std::vector<std::uint8_t> Riff(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& chunks,
                               const char* form = "WAVE")
{
    // The form name is part of the body, so the RIFF size counts it along with the chunks.
    std::vector<std::uint8_t> body(form, form + 4);
    for (const auto& [tag, data] : chunks) {
        body.insert(body.end(), tag.begin(), tag.end());
        // The size states the data without its padding; the zero byte added below for odd lengths
        // is not counted.
        const std::uint32_t size = static_cast<std::uint32_t>(data.size());
        for (int i = 0; i < 4; ++i)
            body.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
        body.insert(body.end(), data.begin(), data.end());
        if (data.size() & 1)
            body.push_back(0);
    }
    std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
    const std::uint32_t size = static_cast<std::uint32_t>(body.size());
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Fills the 16-byte format block by copying values in the machine's own byte order, so it fits the
// file format on little-endian machines. The two derived fields follow from the arguments: mono,
// 22050 Hz and 16 bits give 44100 bytes per second and 2 bytes per frame.
std::vector<std::uint8_t> Format(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits)
{
    std::vector<std::uint8_t> f(16);
    std::memcpy(&f[0], &format, 2);
    std::memcpy(&f[2], &channels, 2);
    std::memcpy(&f[4], &rate, 4);
    const std::uint32_t bytesPerSecond = rate * channels * bits / 8;
    std::memcpy(&f[8], &bytesPerSecond, 4);
    const std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
    std::memcpy(&f[12], &align, 2);
    std::memcpy(&f[14], &bits, 2);
    return f;
}

TEST(WaveSound, HeaderDescribesMono16BitPcm)
{
    WaveSound sound;
    sound.samples = {0, 1, -1, 32767, -32768};
    const std::vector<std::uint8_t> bytes = EncodeWav(sound);
    // The 44-byte header and five samples of two bytes.
    ASSERT_EQ(bytes.size(), 44u + 10u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    // The RIFF size leaves out its own tag and size field: 54 - 8 = 46.
    EXPECT_EQ(U32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(U16(bytes, 20), 1);      // PCM
    EXPECT_EQ(U16(bytes, 22), 1);      // mono
    EXPECT_EQ(U32(bytes, 24), 22050u);
    EXPECT_EQ(U32(bytes, 28), 44100u);
    EXPECT_EQ(U16(bytes, 32), 2);
    EXPECT_EQ(U16(bytes, 34), 16);
    EXPECT_EQ(U32(bytes, 40), 10u);
    // Two bytes per sample, so offset 6 is the fourth sample, 32767, and offset 8 the fifth,
    // -32768, stored as 0x8000.
    EXPECT_EQ(U16(bytes, 44 + 6), 0x7FFF);
    EXPECT_EQ(U16(bytes, 44 + 8), 0x8000);
}

TEST(WaveSound, DecodeGivesBackWhatWasEncoded)
{
    WaveSound sound;
    // Differs from the default rate, so it can only come back by way of the header.
    sound.sampleRate = 16000;
    sound.samples = {5, -5, 1000, -32768, 32767, 0, 7};
    WaveSound back;
    std::string error;
    ASSERT_TRUE(DecodeWav(EncodeWav(sound), back, error)) << error;
    EXPECT_EQ(back.sampleRate, 16000);
    EXPECT_EQ(back.samples, sound.samples);
}

TEST(WaveSound, DecodeSkipsOtherChunksWithTheirPadding)
{
    const std::vector<std::uint8_t> samples = {1, 0, 2, 0};
    // The LIST chunk holds three bytes and is followed by one of padding. A decoder that forgot
    // the padding would look for the next tag one byte too early and miss the samples.
    const auto bytes = Riff({{"fmt ", Format(1, 1, 22050, 16)}, {"LIST", {'a', 'b', 'c'}}, {"data", samples}});
    WaveSound sound;
    std::string error;
    ASSERT_TRUE(DecodeWav(bytes, sound, error)) << error;
    EXPECT_EQ(sound.samples, (std::vector<std::int16_t>{1, 2}));
}

TEST(WaveSound, DataSizePastTheEndIsReadUpToTheEnd)
{
    // The six data bytes stand last with their size field just before them, at 10 to 7 bytes from
    // the end. The four writes below turn that size into 0x7FFFFFFF, and still the three samples
    // must come out.
    auto bytes = Riff({{"fmt ", Format(1, 1, 22050, 16)}, {"data", {1, 0, 2, 0, 3, 0}}});
    // A writer that streamed its output may leave the size at its maximum.
    bytes[bytes.size() - 10] = 0xFF;
    bytes[bytes.size() - 9] = 0xFF;
    bytes[bytes.size() - 8] = 0xFF;
    bytes[bytes.size() - 7] = 0x7F;
    WaveSound sound;
    std::string error;
    ASSERT_TRUE(DecodeWav(bytes, sound, error)) << error;
    EXPECT_EQ(sound.samples, (std::vector<std::int16_t>{1, 2, 3}));
}

TEST(WaveSound, DecodeRefusesWhatThePackCannotUse)
{
    // Two good samples, so the cases that carry them must be refused for the reason they name and
    // not for lack of data.
    const std::vector<std::uint8_t> data = {0, 0, 0, 0};
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"not RIFF", {'J', 'U', 'N', 'K', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"another RIFF form", Riff({{"fmt ", Format(1, 1, 22050, 16)}, {"data", data}}, "AVI ")},
        {"stereo", Riff({{"fmt ", Format(1, 2, 22050, 16)}, {"data", data}})},
        {"8-bit", Riff({{"fmt ", Format(1, 1, 22050, 8)}, {"data", data}})},
        {"float", Riff({{"fmt ", Format(3, 1, 22050, 32)}, {"data", data}})},
        {"short format chunk", Riff({{"fmt ", {1, 0, 1, 0}}, {"data", data}})},
        {"no data chunk", Riff({{"fmt ", Format(1, 1, 22050, 16)}})},
        {"data before format", Riff({{"data", data}, {"fmt ", Format(1, 1, 22050, 16)}})},
    };
    for (const auto& c : cases) {
        // Made new for each case, so a message cannot be left over from the one before.
        WaveSound sound;
        std::string error;
        EXPECT_FALSE(DecodeWav(c.bytes, sound, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

} // namespace
} // namespace sentara::pack
