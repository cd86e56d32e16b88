#include "exercise/exercise_window.h"

#include "platform/program_folder.h"
#include "toolkit/timer.h"

namespace sentara {

TSentaraFormMain::TSentaraFormMain(tk::TControl* owner)
    : TSentaraFormMain(owner, ProgramPath(kArchiveName))
{
}

TSentaraFormMain::TSentaraFormMain(tk::TControl* owner, const std::filesystem::path& archivePath)
    : tk::TForm(owner), scenario_(std::make_unique<CThisScenario>(archivePath))
{
    Construct();
}

TSentaraFormMain::TSentaraFormMain(tk::TControl* owner, const std::filesystem::path& archivePath, LogSink log)
    : tk::TForm(owner), scenario_(std::make_unique<CThisScenario>(archivePath, std::move(log)))
{
    Construct();
}

TSentaraFormMain::~TSentaraFormMain() = default;

void TSentaraFormMain::Construct()
{
    defaultSettings_ = std::make_unique<FixedSettings>();
    settings_ = defaultSettings_.get();
    scenario_->settingsPanel = settings_;
    loadFailed_ = !scenario_->LoadMaterial();
    OnShow = [this] { SetModalResult(tk::mrCancel); };
}

bool TSentaraFormMain::loadFailed() const { return loadFailed_; }
int TSentaraFormMain::archiveStatus() const { return scenario_->archive.status(); }
void TSentaraFormMain::SetCallback(ResultsCallback callback) { callback_ = callback; }

void TSentaraFormMain::SetHostArgs(int32_t first, int32_t second)
{
    scenario_->totals.HostArg1 = first;
    scenario_->totals.HostArg2 = second;
}

void TSentaraFormMain::SetSettingsForm(TSentaraPanelForm*) {}
void TSentaraFormMain::SetSettingsLink(SettingsLink*) {}
CThisScenario& TSentaraFormMain::scenario() { return *scenario_; }

void TSentaraFormMain::TimerSecTimer() {}
void TSentaraFormMain::FormShow() {}
void TSentaraFormMain::FormResize() {}
void TSentaraFormMain::FormKeyDown(int&, tk::TShiftState) {}
void TSentaraFormMain::FormKeyUp(int&, tk::TShiftState) {}
void TSentaraFormMain::FormClose(tk::TCloseAction&) {}
int TSentaraFormMain::State() const { return scenario_->task.State; }
int TSentaraFormMain::Countdown() const { return scenario_->task.Countdown; }

} // namespace sentara
