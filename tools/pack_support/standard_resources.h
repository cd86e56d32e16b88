// The resources every pack holds whatever its material: the sounds the
// exercise window plays by name and the control panel's fixed bitmaps.
#pragma once

#include "wave_sound.h"

#include <QImage>

#include <string>
#include <vector>

namespace sentara::pack {

struct StandardSound {
    std::string entryName;   // CP1250, no folder
    std::string spokenText;  // UTF-8; empty for a generated tone
    WaveSound tone;          // the sound when spokenText is empty
};

// The spoken instructions and announcements, the two pings and the second
// of silence.
std::vector<StandardSound> StandardSounds();

struct StandardBitmap {
    std::string entryName;  // CP1250, "std\..."
    QImage image;
};

// The loudspeaker and every clock piece the frame table names.
std::vector<StandardBitmap> StandardBitmaps();

// The entry names of StandardSounds() and then StandardBitmaps(), in their
// order, without making a single sound or picture.
std::vector<std::string> StandardEntryNames();

} // namespace sentara::pack
