/*
 * Builds the fixed part of a pack from one table, kSounds, plus the bitmap drawing functions.
 * StandardSounds and StandardBitmaps make the entries themselves, while StandardEntryNames walks
 * the same sources for names alone. The two paths must keep the same order: table rows,
 * loudspeaker, then clock pieces.
 */
#include "standard_resources.h"

#include "fixed_bitmaps.h"
#include "platform/text.h"
#include "tones.h"

namespace sentara::pack {

namespace {

struct SoundEntry {
    const char* utf8Name;
    const char* spokenText;  // empty for a generated tone
    // Null for a spoken sentence; StandardSounds then leaves the tone as a default WaveSound and
    // the text has to be spoken elsewhere.
    WaveSound (*tone)();
};

// The first two names are spelled without "ę": that is how the window asks
// for them.
const SoundEntry kSounds[] = {
    {"Prosze dokończyć zdanie.wav", "Proszę dokończyć zdanie.", nullptr},
    {"Prosze dokończyć zdania.wav", "Proszę dokończyć zdania.", nullptr},
    {"minął czas.wav", "Minął czas.", nullptr},
    {"prawidłowe wykonanie.wav", "Prawidłowe wykonanie.", nullptr},
    {"_ping_dobrze.wav", "", [] { return PingCorrect(); }},
    {"_ping_zle.wav", "", [] { return PingWrong(); }},
    {"_silence_1_0.wav", "", [] { return Silence(1.0); }},
};

} // namespace

std::vector<StandardSound> StandardSounds()
{
    std::vector<StandardSound> sounds;
    for (const SoundEntry& entry : kSounds)
        sounds.push_back({Utf8ToCp1250(entry.utf8Name), entry.spokenText, entry.tone ? entry.tone() : WaveSound{}});
    return sounds;
}

std::vector<StandardBitmap> StandardBitmaps()
{
    std::vector<StandardBitmap> bitmaps;
    bitmaps.push_back({LoudspeakerEntryName(), DrawLoudspeaker()});
    for (ClockBitmap& piece : ClockBitmaps())
        bitmaps.push_back({std::move(piece.entryName), std::move(piece.image)});
    return bitmaps;
}

std::vector<std::string> StandardEntryNames()
{
    std::vector<std::string> names;
    for (const SoundEntry& entry : kSounds)
        names.push_back(Utf8ToCp1250(entry.utf8Name));
    // The loudspeaker goes between the sounds and the clock pieces, as in StandardBitmaps; a
    // change of order there has to be repeated here.
    names.push_back(LoudspeakerEntryName());
    for (std::string& name : ClockEntryNames())
        names.push_back(std::move(name));
    return names;
}

} // namespace sentara::pack
