// The training's model inside the exercise window: the settings of the
// training, the material, the task on screen, which items of the level were
// already shown, the level-change mark and the results collected so far.
//
// The window calls, at every show: PropertiesFromForm, StartTraining, then
// NextTask for every task until it returns false; AddResult at the end of
// every task; Summarise and CloseTotals at closing. It reads and writes
// task, settings, trainingPause and levelMark directly.
//
// The settings panel is seen only through a SettingsLink (settingsPanel),
// so the scenario needs no widgets and runs the same from a fixed record.
#pragma once

#include "model/items.h"
#include "model/results.h"
#include "model/material_loader.h"
#include "model/properties.h"
#include "model/scenario_level_view.h"
#include "model/scenario_used_flags.h"
#include "model/settings_link.h"
#include "platform/time_value.h"
#include "resources/archive.h"

#include <sentara/plugin.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sentara {

// The resource archive, in the folder of the running program.
inline constexpr std::string_view kArchiveName = "orv_Sentara.dat";
// Difficulty levels of the settings panel, used until the panel says otherwise.
inline constexpr int kDifficultyLevels = 22;
// Draws of a free item before the choice stops relying on luck.
inline constexpr int kDrawLimit = 1001;

// What every exercise of the family shares: the totals handed to the host,
// the per-task results and their blocks, the training's start and pauses.
class CBaseScenario {
public:
    CBaseScenario();
    virtual ~CBaseScenario() = default;
    CBaseScenario(const CBaseScenario&) = delete;
    CBaseScenario& operator=(const CBaseScenario&) = delete;

    virtual void PropertiesFromForm() {}
    virtual bool LoadMaterial() { return false; }
    virtual bool NextTask() { return false; }

    // Appends a copy of the result of a finished task.
    void AddResult(const CWyniki& result);
    // The mean reaction of the tasks judged correct (without a time-out)
    // since the training started, whole seconds; 0 when there is none.
    float MeanCorrectReaction() const { return correctReactions_.Mean(); }
    // (correct, incorrect) among the tasks since the last summary.
    std::pair<int, int> CountAnswers() const;
    // The tasks since the last summary become one block, which is returned
    // (it stays valid until the next change of `blocks`); nothing, and null,
    // when there are none.
    const TRN_RESULTS* Summarise();
    // Folds the blocks into totals, sets AvgReaction to the training's
    // MeanCorrectReaction, its pause and wall times and the
    // Props text of the settings panel (null when the panel gives no text or
    // there is no panel), and empties the blocks. Script stays null. The
    // texts live in the scenario until the next CloseTotals or reset.
    void CloseTotals();
    // The reset values of the totals, Script and Props empty included, and
    // no reaction counted yet. HostArg1, HostArg2, Percent and UsrBreak are
    // kept.
    void ResetTotalsRecord();

    CBaseProperties baseSettings;  // the family's record, kept at its initial values
    CBaseAktualneCw spareTask;     // reset with the scenario, never a task
    TRN_RESULTS totals{};
    SettingsLink* settingsPanel = nullptr;  // set by the window before each show
    std::vector<CWyniki> tasks;
    char levelMark = 0;  // 0, or 'C' kept, 'N' raised, 'P' lowered by the last evaluation
    std::vector<TRN_RESULTS> blocks;
    TimeValue trainingStart = 0;
    TimeValue trainingPause = 0;  // the window adds a second per paused tick

private:
    std::string propsText_;  // what totals.Props points at
    CorrectReactions correctReactions_;
};

class CThisScenario : public CBaseScenario {
public:
    // Receives a text meant for the user (CP1250); the window shows it in a
    // message box. Until one is given, such texts go to the log.
    using MessageSink = std::function<void(const std::string& cp1250Message)>;

    // The module's scenario: the archive in the folder of the running program,
    // messages to the daily log, whose folder is prepared and pruned here.
    CThisScenario();
    // The same with another archive file.
    explicit CThisScenario(const std::filesystem::path& archivePath);
    // Another archive, and log messages to `log` instead of the daily log,
    // whose folder is then left alone (tests, simulation).
    CThisScenario(const std::filesystem::path& archivePath, LogSink log);

    // Reads the settings from settingsPanel and logs them.
    void PropertiesFromForm() override;
    // Replaces the levels by the archive's material; false when it has none.
    bool LoadMaterial() override;
    // Logs the list of pictures and recordings missing from the archive.
    void CheckResources();
    // Resets the training state for a new training.
    void StartTraining();
    // Chooses the next item of the current level and puts it into task;
    // false when the training has no next task.
    bool NextTask() override;

    // The position in `levels` of the current level (or category).
    int LevelPosition() const;
    // Number of difficulty levels; the categories follow them in `levels`.
    int difficultyLevels() const { return difficultyLevels_; }

    // Writes one message to the log (CP1250).
    void Log(const std::string& cp1250Message) const;

    MessageSink showMessage;

    RESDATFILE archive;
    CThisCwiczenie task;
    CThisProperties settings;
    bool PodpisObr = false;    // caption under the picture
    bool PrezDzwZdan = false;  // offer the spoken sentence
    int maxReplays = 0;        // extra spoken presentations per task
    bool Nadzorowany = false;  // supervised work
    bool Samodzielny = false;  // independent work
    bool Zestawy = false;      // work through a category instead of a level
    std::vector<CPoziom<CCwSentara>> levels;
    int currentItem = 0;       // position of the item on screen in its level
    int spareCounter = 0;      // kept for the family's layout; unused here
    UsedFlags usedFlags;       // items of the current level shown in this pass

private:
    // Settings reading (scenario_settings.cpp).
    bool ReadNumbers(const PanelValues& panel);
    void ReadSwitches(const PanelValues& panel);
    void LogProperties() const;
    void ShowMessage(const std::string& cp1250Message) const;

    // Task choice (scenario_task_choice.cpp).
    bool EnterLevel(int position);
    bool EndWithoutLevel(int position) const;
    bool EndWithEmptyLevel(int position) const;
    bool EndPass();
    bool EvaluateLevel();
    int Draw() const;
    bool DrawFreeItem();
    bool TakeFirstFreeItem();
    bool SearchKind(bool wantGroups);
    bool TakeFirstOfKind(bool wantGroups);
    void ShowSettingsOnPanel();
    std::string PlaceText(int position) const;

    LogSink log_;
    int difficultyLevels_ = kDifficultyLevels;
    int flagsLevel_ = -1;  // the level position usedFlags and view_ belong to
    LevelView view_;
};

// A scenario with its material loaded and, when that succeeded, checked for
// missing resources: all the exercise window needs of the archive when it
// is made. Made apart from the window, so that the module's start can make
// it on a thread of its own while the settings form is built; it touches
// nothing the window or the form use.
struct LoadedScenario {
    std::unique_ptr<CThisScenario> scenario;
    bool materialLoaded = false;
};
LoadedScenario LoadScenario(std::unique_ptr<CThisScenario> scenario);

} // namespace sentara
