/*
 * Turns the totals of a training into lines of Key=value fields for the log. The two message
 * functions only put a prefix before the texts built by the other two.
 */
#include "exercise/closing_texts.h"

#include "platform/text.h"
#include "platform/time_value.h"

#include <charconv>

namespace sentara {

using namespace sentara::literals;

namespace {

// A null pointer becomes an empty text, because std::string must not be built from null.
std::string TextOf(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

} // namespace

std::string ShortestDecimal(double value)
{
    // The longest shortest-form double has 24 characters, so 64 always suffice. to_chars writes no
    // terminating zero, hence the string ends at result.ptr; it also ignores the locale, so the
    // decimal separator is a point.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string ClosingText(const TRN_RESULTS& totals, double percent, bool usrBreak)
{
    std::string text;
    text += "Ekranow=" + std::to_string(totals.Total) + ";";
    text += "CzasPracy=" + LongTimeText(totals.WorkTime) + ";";
    text += "Percent=" + ShortestDecimal(percent) + ";";
    text += std::string("UsrBreak=") + (usrBreak ? "1" : "0") + ";";
    text += "Props=" + TextOf(totals.Props);
    text += "Script=" + TextOf(totals.Script) + ";";
    return text;
}

std::string SettingsText(const TRN_RESULTS& totals)
{
    std::string text;
    text += "LevelStart=" + std::to_string(totals.LevelStart) + ";";
    text += "LevelStop=" + std::to_string(totals.LevelStop) + ";";
    text += "Correct=" + std::to_string(totals.Correct) + ";";
    text += "Incorrect=" + std::to_string(totals.Incorrect) + ";";
    text += "Total=" + std::to_string(totals.Total) + ";";
    text += "TimeExp=" + std::to_string(totals.TimeExp) + ";";
    return text;
}

std::string ClosingMessage(const TRN_RESULTS& totals, double percent, bool usrBreak)
{
    // This prefix has letters outside ASCII and needs the _cp literal; "Ustawienia: " does not.
    return "Zamknięcie: "_cp + ClosingText(totals, percent, usrBreak);
}

std::string SettingsMessage(const TRN_RESULTS& totals)
{
    return "Ustawienia: " + SettingsText(totals);
}

} // namespace sentara
