// The scenario's narrow view of the settings panel.
//
// A training reads its settings straight from the panel controls when it
// starts, writes the level, category and pace back while it runs, and records
// the whole panel as "key=value; " text when it ends. The scenario sees the
// panel only through this interface, so tests and `sentara simulate` can also
// drive it from a plain record (FixedSettings).
#pragma once

#include <charconv>
#include <string>

namespace sentara {

// What the panel shows, as the controls hold it. Numbers stay texts: turning
// them into numbers (and failing) is the scenario's job.
struct PanelValues {
    // basic group
    std::string levelText = "1";          // EPoziom
    int levelSpinnerPosition = 1;         // UDPoziom
    int levelSpinnerMax = 22;             // UDPoziom maximum: number of difficulty levels
    std::string trainingTimeText = "30";  // ECzasTreningu
    bool trainingTimeOn = true;           // CkCzasTreningu
    std::string reactionTimeText = "60";  // ECzasReakcji
    bool reactionTimeOn = false;          // CkCzasReakcji
    bool hasMinTasks = false;             // the panel has no EMinLiczbaZadan row
    std::string minTasksText;             // EMinLiczbaZadan
    int infoBarIndex = 1;                 // CBInfoPanel
    int paceIndex = 1;                    // CBSzybkosc
    // thresholds
    std::string lowerThresholdText = "60";  // EPoziomNizszy
    std::string upperThresholdText = "80";  // EPoziomWyzszy
    // input devices
    bool keyboard = true, panel = false, mouse = true, touchScreen = false;
    // feedback
    bool visualFeedback = true, auditoryFeedback = false, levelChangeInfo = false;
    // material
    bool sets = false;       // CkKategoria
    int categoryIndex = 0;   // CBKategoria, -1 when nothing is selected
    // options and work mode
    bool singleSentences = true, groups = false;  // RBPojedyncze, RBGrupy
    bool supervised = true, independent = false;  // RBNadzorowany, RBSamodzielny
    // hints
    bool firstLetter = true, firstSyllable = false, instruction = false;
    bool picture = true, pictureCaption = false, spokenSentences = false;
    std::string repetitionsText = "3";  // CBLiczbaPowtorzen
};

class SettingsLink {
public:
    virtual ~SettingsLink() = default;
    // Selects the first category when the category list has no selection.
    virtual void EnsureCategorySelected() = 0;
    virtual PanelValues Read() const = 0;
    // Write-backs while a training runs: EPoziom and UDPoziom show `level`
    // (1-based), CBKategoria selects `category`, CBSzybkosc selects `paceIndex`.
    virtual void ShowLevel(int level) = 0;
    virtual void SelectCategory(int category) = 0;
    virtual void SelectPace(int paceIndex) = 0;
    // All three at once, as every task choice writes them back; a category
    // below 0 is left alone. One call rather than three: a link may answer
    // "nothing changed" for all of them together.
    virtual void ShowProgress(int level, int category, int paceIndex)
    {
        ShowLevel(level);
        if (category >= 0)
            SelectCategory(category);
        SelectPace(paceIndex);
    }
    // The whole panel as parameter-list text (CP1250), the Props of the results.
    virtual std::string ParamsText() const = 0;
};

// A settings record standing in for the panel (tests, simulation).
class FixedSettings final : public SettingsLink {
public:
    PanelValues values;
    std::string paramsText;

    void EnsureCategorySelected() override
    {
        if (values.categoryIndex < 0)
            values.categoryIndex = 0;
    }
    PanelValues Read() const override { return values; }
    // Runs at every task choice: the digits go into the text's own buffer
    // without a temporary string.
    void ShowLevel(int level) override
    {
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, level);
        values.levelText.assign(digits, written.ptr);
        values.levelSpinnerPosition = level;
    }
    void SelectCategory(int category) override { values.categoryIndex = category; }
    void SelectPace(int paceIndex) override { values.paceIndex = paceIndex; }
    std::string ParamsText() const override { return paramsText; }
};

} // namespace sentara
