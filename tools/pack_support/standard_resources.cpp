#include "standard_resources.h"

#include "fixed_bitmaps.h"
#include "platform/text.h"
#include "tones.h"

namespace sentara::pack {

using namespace sentara::literals;

std::vector<StandardSound> StandardSounds()
{
    // The first two names are spelled without "ę": that is how the window
    // asks for them.
    return {
        {"Prosze dokończyć zdanie.wav"_cp, "Proszę dokończyć zdanie.", {}},
        {"Prosze dokończyć zdania.wav"_cp, "Proszę dokończyć zdania.", {}},
        {"minął czas.wav"_cp, "Minął czas.", {}},
        {"prawidłowe wykonanie.wav"_cp, "Prawidłowe wykonanie.", {}},
        {"_ping_dobrze.wav", "", PingCorrect()},
        {"_ping_zle.wav", "", PingWrong()},
        {"_silence_1_0.wav", "", Silence(1.0)},
    };
}

std::vector<StandardBitmap> StandardBitmaps()
{
    std::vector<StandardBitmap> bitmaps;
    bitmaps.push_back({LoudspeakerEntryName(), DrawLoudspeaker()});
    for (ClockBitmap& piece : ClockBitmaps())
        bitmaps.push_back({std::move(piece.entryName), std::move(piece.image)});
    return bitmaps;
}

} // namespace sentara::pack
