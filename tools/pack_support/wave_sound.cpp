/*
 * Turns a sound into the bytes of a wave file and back. The encoder writes one fixed layout, while
 * the decoder walks the chunks of whatever it is given and stops at the first data chunk that
 * follows a format chunk. The small helpers move little-endian numbers and tags byte by byte, so
 * the result does not depend on the machine's byte order. The reading helpers check no bounds;
 * DecodeWav does that before it calls them.
 */
#include "wave_sound.h"

#include <cstring>

namespace sentara::pack {

namespace {

// Writes the low 16 bits, low byte first, and drops the rest.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

// The array of five is four letters and the closing zero, so a literal of another length does not
// compile. The zero is not written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5])
{
    out.insert(out.end(), tag, tag + 4);
}

std::uint32_t U16At(std::span<const std::uint8_t> b, std::size_t at)
{
    return b[at] | (std::uint32_t(b[at + 1]) << 8);
}

std::uint32_t U32At(std::span<const std::uint8_t> b, std::size_t at)
{
    return U16At(b, at) | (U16At(b, at + 2) << 16);
}

// Needs four bytes at this position.
bool TagAt(std::span<const std::uint8_t> b, std::size_t at, const char* tag)
{
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

} // namespace

std::vector<std::uint8_t> EncodeWav(const WaveSound& sound)
{
    // The size fields are 32 bits wide, so header and samples together must stay below 4 GB.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const std::uint32_t rate = static_cast<std::uint32_t>(sound.sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // What follows this field besides the samples: 4 bytes of "WAVE", 24 of format chunk and 8 of
    // data header. Ten bytes of samples give 46.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);        // size of the format block
    PutU16(out, 1);         // PCM
    PutU16(out, 1);         // mono
    PutU32(out, rate);
    PutU32(out, rate * 2);  // bytes per second
    PutU16(out, 2);         // bytes per sample frame
    PutU16(out, 16);        // bits per sample
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (std::int16_t s : sound.samples)
        PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

// The error is set only on failure. The rate is stored as soon as the format chunk is accepted, so
// after a false return the sound may be partly changed.
bool DecodeWav(std::span<const std::uint8_t> bytes, WaveSound& sound, std::string& error)
{
    if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    std::size_t at = 12;
    // Goes on while a whole chunk header of 8 bytes is left; a shorter tail is ignored. The same
    // condition keeps the subtraction for the available bytes from wrapping.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = U32At(bytes, at + 4);
        const std::size_t body = at + 8;
        const std::size_t available = bytes.size() - body;
        if (TagAt(bytes, at, "fmt ")) {
            // The stated size and the bytes really present must both cover the 16 that are read
            // below.
            if (size < 16 || available < 16) {
                error = "the format chunk is too short";
                return false;
            }
            const std::uint32_t format = U16At(bytes, body);
            const std::uint32_t channels = U16At(bytes, body + 2);
            const std::uint32_t bits = U16At(bytes, body + 14);
            if (format != 1 || channels != 1 || bits != 16) {
                error = "not mono 16-bit PCM (format " + std::to_string(format) + ", " +
                        std::to_string(channels) + " channels, " + std::to_string(bits) + " bits)";
                return false;
            }
            sound.sampleRate = static_cast<int>(U32At(bytes, body + 4));
            haveFormat = true;
        } else if (TagAt(bytes, at, "data")) {
            if (!haveFormat) {
                error = "the data chunk comes before the format chunk";
                return false;
            }
            // The smaller of the two sizes counts, and an odd last byte is dropped: a stated
            // 0x7FFFFFFF with 6 bytes left gives 3 samples.
            const std::size_t count = std::min<std::size_t>(size, available) / 2;
            sound.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                sound.samples[i] = static_cast<std::int16_t>(U16At(bytes, body + 2 * i));
            return true;
        }
        // A chunk that claims more than is left has no successor to move to, so the search ends
        // with one of the messages below.
        if (size > available)
            break;
        // A chunk of 3 bytes moves on by 8 + 3 + 1 = 12. Padding missing at the very end puts the
        // position one past the bytes, and the loop then stops.
        at = body + size + (size & 1);  // chunks are padded to even length
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return false;
}

} // namespace sentara::pack
