// The settings of one training: the part every exercise of the family shares
// (CBaseProperties) and what this exercise adds (CThisProperties).
//
// The values are those a scenario holds before it first reads the settings
// panel. The exercise window reads and writes the fields directly, so they
// are public.
#pragma once

#include <cstdint>

namespace sentara {

// The value of the training-time and reaction-time settings that means
// "no limit".
inline constexpr int kNoTimeLimit = 1380;

class CBaseProperties {
public:
    virtual ~CBaseProperties() = default;

    int Poziom = 0;              // difficulty level, 0-based
    int Kategoria = 0;           // category, 0-based position in the category list
    int CzasTreningu = 30;       // training time in minutes; kNoTimeLimit: none
    int reactionLimit = 3;       // reaction time per task in seconds; kNoTimeLimit: none
    int correctionsLimit = 2;    // cap for the corrections of one task
    int minTasks = 3;            // tasks needed for the results to count
    bool spareFlag1 = false;     // kept for the family's record; unused here
    bool spareFlag2 = true;
    bool visualFeedback = false;   // show the judgement
    bool auditoryFeedback = true;  // sound the judgement
    int lowerThreshold = 60;     // percent correct below which the level goes down
    int upperThreshold = 80;     // percent correct needed to go up
    // Keyboard accepted: one for the keyboard box plus one for the control
    // panel box, so 0, 1 or 2; not zero means yes.
    std::uint8_t keyboardInput = 1;
    bool panelInput = false;     // control panel in use
    bool pointerInput = false;   // mouse accepted (panel, touch screen or mouse)
    bool touchScreen = false;
    bool levelChangeInfo = false;  // announce level changes
    int infoBar = 1;             // control panel information: 0 none, 1 level, 2 all
    int pace = 1;                // 1 slow, 2 normal, 3 fast
};

class CThisProperties : public CBaseProperties {
public:
    bool Pojedyncze = true;      // single sentences only
    bool Grupy = false;          // groups of sentences only
    bool PierwszaLitera = false; // first-letter hint
    bool PierwszaSylaba = false; // first-syllable hint
    bool PokazWykon = false;     // show the instruction
    bool Obrazek = false;        // show the picture
};

} // namespace sentara
