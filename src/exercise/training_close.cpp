// The end of a training: the results folded into the totals, the two
// closing lines of the log, the host's callback and the reset after it.
#include "controls/control_panel.h"
#include "exercise/closing_texts.h"
#include "exercise/exercise_window.h"
#include "platform/text.h"
#include "toolkit/message_box.h"
#include "toolkit/timer.h"

#include <exception>

namespace sentara {

using namespace sentara::literals;

void TSentaraFormMain::FormClose(tk::TCloseAction&)
{
    if (reported_)
        return;
    closeRequested_ = true;
    TimerSec->SetEnabled(false);
    try {
        RecordTask();  // a judged task, whatever closes the window
        scenario_->Summarise();
        scenario_->CloseTotals();
        const double percent = scenario_->totals.Total >= scenario_->settings.minTasks ? 99.0 : 0.0;
        scenario_->Log(ClosingMessage(scenario_->totals, percent, usrBreak_));
        ReportResults(percent, usrBreak_);
    } catch (const std::exception& error) {
        trainingFailed_ = true;
        scenario_->Log("Błąd w FormClose: "_cp + error.what());
        tk::ShowMessage(error.what());
    } catch (...) {
        trainingFailed_ = true;
        tk::ShowMessage("");
    }
    if (!reported_) {
        // The closing failed before the report: the host still hears of the
        // training, with what the totals hold.
        reported_ = true;
        TRN_RESULTS& totals = scenario_->totals;
        totals.Percent = totals.Total >= scenario_->settings.minTasks ? 99.0 : 0.0;
        totals.UsrBreak = usrBreak_ ? 1 : 0;
        if (callback_ != nullptr) {
            ++callbacksMade_;
            callback_(&totals);
        }
        scenario_->ResetTotalsRecord();
        scenario_->tasks.clear();
        scenario_->blocks.clear();
    }
    ReleaseControlPanel();
}

void TSentaraFormMain::ReportResults(double percent, bool usrBreak)
{
    scenario_->Summarise();
    scenario_->CloseTotals();
    scenario_->Log(SettingsMessage(scenario_->totals));
    TRN_RESULTS& totals = scenario_->totals;
    totals.Percent = percent;
    totals.UsrBreak = usrBreak ? 1 : 0;
    reported_ = true;
    if (callback_ != nullptr) {
        ++callbacksMade_;
        callback_(&totals);
    }
    scenario_->ResetTotalsRecord();
}

void TSentaraFormMain::ReleaseControlPanel()
{
    if (controlPanel_ == nullptr)
        return;
    // Released after the event that closes the window has ended: a click
    // handler of one of its buttons may still be on the stack.
    ControlPanel* panel = controlPanel_;
    controlPanel_ = nullptr;
    panel->Hide();
    panel->deleteLater();
}

} // namespace sentara
