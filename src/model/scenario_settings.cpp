// Reading the settings of a training from the settings panel.
#include "model/scenario.h"

#include "model/material_words.h"
#include "model/settings_link.h"
#include "platform/text.h"

#include <limits>
#include <optional>

namespace sentara {

using namespace sentara::literals;

namespace {

// A whole decimal number, blanks around it allowed, as the panel's edits
// hold it. Nothing for any other text, also for a number too large for the
// field.
std::optional<int> NumberIn(std::string_view text)
{
    return material::DecimalInteger(Trim(text));
}

// Reads one number of the guarded group into `field`; false (and the field
// unchanged) when the text is not a number.
bool Take(std::string_view text, int& field)
{
    const std::optional<int> number = NumberIn(text);
    if (!number)
        return false;
    field = *number;
    return true;
}

// The pace list offers slow, normal and fast.
constexpr int kPaceCount = 3;

std::string Flag(bool on)
{
    return on ? "1" : "0";
}

} // namespace

void CThisScenario::PropertiesFromForm()
{
    if (settingsPanel == nullptr) {
        Log("PropertiesFromForm: brak panelu ustawień, zostają poprzednie ustawienia."_cp);
        return;
    }
    settingsPanel->EnsureCategorySelected();
    const PanelValues panel = settingsPanel->Read();
    if (panel.levelSpinnerMax > 0)
        difficultyLevels_ = panel.levelSpinnerMax;

    if (!ReadNumbers(panel))
        ShowMessage("Błąd w PropertiesFromForm()!"_cp);
    if (!panel.reactionTimeOn)
        settings.reactionLimit = kNoTimeLimit;
    if (!panel.trainingTimeOn)
        settings.CzasTreningu = kNoTimeLimit;
    ReadSwitches(panel);
    LogProperties();
}

bool CThisScenario::ReadNumbers(const PanelValues& panel)
{
    // One guarded group: the first text that is not a number stops it, and
    // every field after it keeps what it held before.
    int level = 0;
    if (!Take(panel.levelText, level) || level == std::numeric_limits<int>::min())
        return false;
    settings.Poziom = level - 1;
    settings.Kategoria = panel.categoryIndex;
    Zestawy = panel.sets;
    if (!Take(panel.trainingTimeText, settings.CzasTreningu))
        return false;
    if (!Take(panel.reactionTimeText, settings.reactionLimit))
        return false;
    if (panel.hasMinTasks && !Take(panel.minTasksText, settings.minTasks))
        return false;
    return Take(panel.lowerThresholdText, settings.lowerThreshold)
        && Take(panel.upperThresholdText, settings.upperThreshold);
}

void CThisScenario::ReadSwitches(const PanelValues& panel)
{
    settings.keyboardInput = panel.keyboard ? 1 : 0;
    settings.touchScreen = panel.touchScreen;
    settings.panelInput = panel.panel;
    settings.pointerInput = panel.panel || panel.touchScreen || panel.mouse;
    // The control panel's keys count as a keyboard of their own.
    settings.keyboardInput = static_cast<std::uint8_t>(settings.keyboardInput + (settings.panelInput ? 1 : 0));

    settings.visualFeedback = panel.visualFeedback;
    settings.auditoryFeedback = panel.auditoryFeedback;
    settings.levelChangeInfo = panel.levelChangeInfo;
    settings.infoBar = panel.infoBarIndex;
    // The window divides its countdowns by the pace, so a list without a
    // selection (or an index it does not offer) keeps the earlier pace.
    if (panel.paceIndex >= 0 && panel.paceIndex < kPaceCount)
        settings.pace = panel.paceIndex + 1;
    else
        Log("PropertiesFromForm: nieznane tempo (pozycja "_cp + std::to_string(panel.paceIndex)
            + "), zostaje tempo " + std::to_string(settings.pace) + ".");
    settings.PierwszaLitera = panel.firstLetter;
    settings.PierwszaSylaba = panel.firstSyllable;
    settings.PokazWykon = panel.instruction;
    settings.Obrazek = panel.picture;
    PodpisObr = panel.pictureCaption;
    PrezDzwZdan = panel.spokenSentences;
    // The repetitions list offers numbers only; should its text be anything
    // else, the training keeps the previous count instead of failing.
    if (!Take(panel.repetitionsText, maxReplays))
        ShowMessage("Błąd w PropertiesFromForm()!"_cp);
    settings.Pojedyncze = panel.singleSentences;
    settings.Grupy = panel.groups;
    Nadzorowany = panel.supervised;
    Samodzielny = panel.independent;
}

void CThisScenario::LogProperties() const
{
    const std::string text = "Właściwości: "_cp
        + "Poziom=" + std::to_string(static_cast<long long>(settings.Poziom) + 1) + ";"
        + "CzasTreningu=" + std::to_string(settings.CzasTreningu) + ";"
        + "Zestawy=" + Flag(Zestawy) + ";"
        + "Kategoria=" + std::to_string(settings.Kategoria) + ";"
        + "PierwszaLitera=" + Flag(settings.PierwszaLitera) + ";"
        + "PierwszaSylaba=" + Flag(settings.PierwszaSylaba) + ";"
        + "PokazWykon=" + Flag(settings.PokazWykon) + ";"
        + "Obrazek=" + Flag(settings.Obrazek) + ";"
        + "PodpisObr=" + Flag(PodpisObr) + ";"
        + "PrezDzwZdan=" + Flag(PrezDzwZdan) + ";"
        + "Pojedyncze=" + Flag(settings.Pojedyncze) + ";"
        + "Grupy=" + Flag(settings.Grupy) + ";"
        + "Nadzorowany=" + Flag(Nadzorowany) + ";"
        + "Samodzielny=" + Flag(Samodzielny) + ";";
    Log(text);
}

void CThisScenario::ShowMessage(const std::string& cp1250Message) const
{
    if (showMessage)
        showMessage(cp1250Message);
    else
        Log(cp1250Message);
}

} // namespace sentara
