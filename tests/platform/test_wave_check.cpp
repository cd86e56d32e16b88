/*
 * Gives WaveReadable one sound it must accept and four it must refuse, all built in memory, and
 * checks that a reason is given exactly when the sound is refused.
 */
#include "platform/wave_check.h"

#include "resources/archive_fixture.h"

#include <gtest/gtest.h>

namespace sentara {
namespace {

using testing::Bytes;
using testing::BytesOf;
using testing::WaveBytes;

// Overwrites the little-endian length just before the samples, at offset 40 of the 124-byte wave.
// The 80 samples stay, so the header claims more than follows.
Bytes WithDataLength(Bytes wave, std::uint32_t length)
{
    const std::size_t at = wave.size() - 80 - 4;  // WaveBytes(0.01): 80 samples
    for (int i = 0; i < 4; ++i)
        wave[at + std::size_t(i)] = std::uint8_t(length >> (8 * i));
    return wave;
}

TEST(WaveReadable, TellsPlayableFromBrokenSounds)
{
    const Bytes good = WaveBytes(0.01);
    Bytes badFormat = good;
    badFormat[20] = 0x77;  // format tag 0x77: no codec for it
    struct Case {
        const char* what;
        Bytes wave;
        bool readable;
        const char* says;
    } cases[] = {
        {"a plain PCM wave", good, true, ""},
        {"not RIFF at all", BytesOf("ID3 tag and mp3 frames"), false, "not a RIFF/WAVE sound"},
        {"empty", {}, false, "not a RIFF/WAVE sound"},
        {"a data chunk claiming a gigabyte", WithDataLength(good, 0x40000000), false, "declares 1073741824 bytes"},
        {"an unknown format tag", badFormat, false, ""},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(WaveReadable(c.wave, why), c.readable) << c.what;
        EXPECT_EQ(why.empty(), c.readable) << c.what << ": " << why;
        // An empty `says` is found at position 0 of every text, so those rows leave the wording
        // open.
        EXPECT_NE(why.find(c.says), std::string::npos) << c.what << ": " << why;
    }
}

} // namespace
} // namespace sentara
