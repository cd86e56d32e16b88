// The two lines a closing training writes to the day's log: the closing
// text with the screens, the working time, the percentage, the break flag
// and the settings, and the settings text with the levels and the counts.
#pragma once

#include <sentara/plugin.h>

#include <string>

namespace sentara {

// "Ekranow=<Total>;CzasPracy=<hh:mm:ss>;Percent=<99|0>;UsrBreak=<0|1>;
// Props=<Props>Script=<Script>;" - the Props text ends with its own
// separator, so nothing stands between it and "Script=".
std::string ClosingText(const TRN_RESULTS& totals, double percent, bool usrBreak);

// "LevelStart=..;LevelStop=..;Correct=..;Incorrect=..;Total=..;TimeExp=..;"
std::string SettingsText(const TRN_RESULTS& totals);

// The log messages: "Zamknięcie: " and "Ustawienia: " before the texts (CP1250).
std::string ClosingMessage(const TRN_RESULTS& totals, double percent, bool usrBreak);
std::string SettingsMessage(const TRN_RESULTS& totals);

// The shortest decimal text that reads back as `value` ("99", "0", "12.5").
std::string ShortestDecimal(double value);

} // namespace sentara
