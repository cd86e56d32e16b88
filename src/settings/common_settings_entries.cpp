// CBasePanelCont: the checks of every number typed and the thresholds kept apart.
#include "settings/common_settings_panel.h"

#include "platform/text.h"
#include "toolkit/edit.h"
#include "toolkit/message_box.h"
#include "toolkit/up_down.h"

#include <algorithm>
#include <climits>

namespace sentara {

namespace {

std::string Cp(std::string_view utf8)
{
    return Utf8ToCp1250(utf8);
}

// The number a text of digits stands for; nothing when the text is empty or
// holds anything but the digits 0 to 9. Values beyond the 32-bit range come
// back as LLONG_MAX, which every range check refuses.
enum class NumberForm { Number, NotNumber };

NumberForm ParseDigits(std::string_view text, long long& value)
{
    if (text.empty())
        return NumberForm::NotNumber;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return NumberForm::NotNumber;
        if (value <= INT_MAX)
            value = value * 10 + (c - '0');
    }
    if (value > INT_MAX)
        value = LLONG_MAX;
    return NumberForm::Number;
}

// The number an edit of the thresholds shows, or the spinner's position when
// its text is not one (it always is: refused texts never stay).
int ThresholdValue(const tk::TEdit& edit, const tk::TUpDown& spinner)
{
    long long value = 0;
    if (ParseDigits(edit.Text(), value) == NumberForm::Number && value <= INT_MAX)
        return static_cast<int>(value);
    return spinner.Position();
}

void ShowError(const std::string& text)
{
    using namespace sentara::literals;
    tk::ShowMessage(text, "Błąd"_cp, tk::TMsgIcon::Error, tk::TMsgButtons::Cancel);
}

constexpr int kThresholdGap = 15;

} // namespace

// --- Thresholds ----------------------------------------------------------------------

void CBasePanelCont::ShowThresholds(int lower, int upper)
{
    UDPoziomNizszy->SetPosition(lower);
    EPoziomNizszy->SetText(std::to_string(lower));
    UDPoziomWyzszy->SetPosition(upper);
    EPoziomWyzszy->SetText(std::to_string(upper));
    EPoziomAktualny->SetText(KeptLevelRange(lower, upper));
}

std::string CBasePanelCont::KeptLevelRange(int lower, int upper)
{
    // The evaluation lowers the level below `lower` per cent and raises it
    // above `upper` - 1: the results in between keep it.
    return std::to_string(lower) + "-" + std::to_string(upper - 1);
}

void CBasePanelCont::FitLowerThreshold()
{
    if (!EPoziomNizszy || !EPoziomWyzszy)
        return;
    const int upper = ThresholdValue(*EPoziomWyzszy, *UDPoziomWyzszy);
    const int lower = std::min(ThresholdValue(*EPoziomNizszy, *UDPoziomNizszy), upper - kThresholdGap);
    ShowThresholds(lower, upper);
}

void CBasePanelCont::FitUpperThreshold()
{
    if (!EPoziomNizszy || !EPoziomWyzszy)
        return;
    const int lower = ThresholdValue(*EPoziomNizszy, *UDPoziomNizszy);
    const int upper = std::max(ThresholdValue(*EPoziomWyzszy, *UDPoziomWyzszy), lower + kThresholdGap);
    ShowThresholds(lower, upper);
}

void CBasePanelCont::UpperThresholdAccepted(int value)
{
    const int lower = ThresholdValue(*EPoziomNizszy, *UDPoziomNizszy);
    if (value < lower + kThresholdGap) {
        UDPoziomNizszy->SetPosition(value - kThresholdGap);
        EPoziomNizszy->SetText(std::to_string(value - kThresholdGap));
    }
    FitUpperThreshold();
}

void CBasePanelCont::LowerThresholdAccepted(int value)
{
    const int upper = ThresholdValue(*EPoziomWyzszy, *UDPoziomWyzszy);
    if (upper - kThresholdGap < value) {
        UDPoziomWyzszy->SetPosition(value + kThresholdGap);
        EPoziomWyzszy->SetText(std::to_string(value + kThresholdGap));
    }
    FitLowerThreshold();
}

// --- Numeric entries ---------------------------------------------------------------

void CBasePanelCont::RememberText(tk::TEdit& edit)
{
    savedText_ = Trim(edit.Text());
}

std::optional<int> CBasePanelCont::CheckNumber(tk::TEdit& edit, tk::TUpDown& spinner)
{
    const std::string text = Trim(edit.Text());
    edit.SetText(text);
    long long value = 0;
    if (ParseDigits(text, value) == NumberForm::NotNumber) {
        ShowError(InvalidValueText(text));
    } else if (value < spinner.Min() || value > spinner.Max()) {
        ShowError(OutOfRangeText(text, spinner.Min(), spinner.Max()));
    } else {
        // The spinner follows; the text stays as typed (leading zeros too).
        spinner.SetPosition(static_cast<int>(value));
        edit.SetText(text);
        return static_cast<int>(value);
    }
    // Back to the text the edit had when it was entered. A spinner click in
    // between may have moved the spinner away from it: bring it back too, so
    // that edit and spinner never disagree.
    edit.SetText(savedText_);
    long long saved = 0;
    if (ParseDigits(savedText_, saved) == NumberForm::Number && saved >= spinner.Min() && saved <= spinner.Max() &&
        saved != spinner.Position()) {
        spinner.SetPosition(static_cast<int>(saved));
        edit.SetText(savedText_);
    }
    return std::nullopt;
}

std::optional<int> CBasePanelCont::AcceptEntry(tk::TEdit& edit, tk::TUpDown& spinner)
{
    const std::optional<int> value = CheckNumber(edit, spinner);
    if (value && &edit == EPoziomWyzszy)
        UpperThresholdAccepted(*value);
    else if (value && &edit == EPoziomNizszy)
        LowerThresholdAccepted(*value);
    return value;
}

void CBasePanelCont::StepWithKey(tk::TEdit& edit, tk::TUpDown& spinner, bool up)
{
    // What was typed goes through the checks of leaving the edit first: a
    // refused text is reported and put back, and nothing steps from it.
    if (!AcceptEntry(edit, spinner))
        return;
    spinner.Click(up);
    // The stepped value is what a later refusal goes back to.
    RememberText(edit);
}

std::string CBasePanelCont::InvalidValueText(std::string_view text)
{
    return Cp("Nieprawidłowa wartość: ") + std::string(text) + "." +
           Cp("\nMusi być wprowadzona wartość numeryczna dodatnia.");
}

std::string CBasePanelCont::OutOfRangeText(std::string_view text, int minimum, int maximum)
{
    return Cp("Wartość poza zakresem: ") + std::string(text) + "." + Cp("\nDopuszczalny zakres to: ") +
           std::to_string(minimum) + " - " + std::to_string(maximum) + ".";
}

} // namespace sentara
