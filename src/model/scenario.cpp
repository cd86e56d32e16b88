#include "model/scenario.h"

#include "platform/log.h"
#include "model/resource_check.h"
#include "model/results.h"
#include "model/settings_link.h"
#include "platform/clock.h"
#include "platform/program_folder.h"

#include <algorithm>

namespace sentara {

CBaseScenario::CBaseScenario()
    : trainingStart(Now())
{
    ResetTotalsRecord();
}

void CBaseScenario::AddResult(const CWyniki& result)
{
    tasks.push_back(result);
    correctReactions_.Add(result);
}

std::pair<int, int> CBaseScenario::CountAnswers() const
{
    const auto correct = static_cast<int>(
        std::count_if(tasks.begin(), tasks.end(), [](const CWyniki& t) { return t.IsCorrect; }));
    return {correct, static_cast<int>(tasks.size()) - correct};
}

const TRN_RESULTS* CBaseScenario::Summarise()
{
    auto block = SummariseBlock(tasks);
    if (!block)
        return nullptr;
    blocks.push_back(*block);
    tasks.clear();
    return &blocks.back();
}

void CBaseScenario::CloseTotals()
{
    FoldBlocks(totals, blocks);
    totals.AvgReaction = correctReactions_.Mean();
    totals.PauseTime = trainingPause;
    totals.WorkTime = Now() - trainingStart;
    propsText_ = settingsPanel != nullptr ? settingsPanel->ParamsText() : std::string();
    totals.Script = nullptr;
    totals.Props = propsText_.empty() ? nullptr : propsText_.c_str();
    blocks.clear();
}

void CBaseScenario::ResetTotalsRecord()
{
    ResetTotals(totals);
    totals.Script = nullptr;
    totals.Props = nullptr;
    propsText_.clear();
    correctReactions_.Clear();
}

namespace {

// Prepares and prunes the daily log before the archive opens, so a line the
// archive reader logs about a damaged file is not lost on the first run.
const std::filesystem::path& WithDailyLogReady(const std::filesystem::path& archivePath)
{
    PrepareLogFolder(kLogTag);
    PruneLogs(kLogTag);
    return archivePath;
}

} // namespace

CThisScenario::CThisScenario()
    : CThisScenario(ProgramPath(kArchiveName))
{
}

CThisScenario::CThisScenario(const std::filesystem::path& archivePath)
    : archive(WithDailyLogReady(archivePath))
{
}

CThisScenario::CThisScenario(const std::filesystem::path& archivePath, LogSink log)
    : archive(archivePath)
    , log_(std::move(log))
{
}

void CThisScenario::Log(const std::string& cp1250Message) const
{
    if (log_)
        log_(cp1250Message);
    else
        WriteLog(kLogTag, cp1250Message);
}

bool CThisScenario::LoadMaterial()
{
    view_.Forget();
    flagsLevel_ = -1;
    task.ForgetItem();  // its item is in the levels replaced here
    return ::sentara::LoadMaterial(archive, levels, [this](const std::string& message) { Log(message); });
}

void CThisScenario::CheckResources()
{
    Log(::sentara::CheckResources(archive, levels));
}

LoadedScenario LoadScenario(std::unique_ptr<CThisScenario> scenario)
{
    LoadedScenario loaded;
    loaded.materialLoaded = scenario->LoadMaterial();
    if (loaded.materialLoaded)
        scenario->CheckResources();
    loaded.scenario = std::move(scenario);
    return loaded;
}

void CThisScenario::StartTraining()
{
    spareTask.ResetTask();
    trainingStart = Now();
    trainingPause = 0;
    levelMark = 0;
    ResetTotalsRecord();
    task.ResetTask();
    currentItem = 0;
    spareCounter = 0;
    // The flags are sized to the level when the first task is chosen, and
    // the view of the level is built again then, so levels given directly
    // (rather than by LoadMaterial) are always seen as they are now.
    usedFlags.Reset(0);
    flagsLevel_ = -1;
    view_.Forget();
}
} // namespace sentara
