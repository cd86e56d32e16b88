// Fuzz target: the scenario's reading of the settings texts
// (CThisScenario::PropertiesFromForm over a FixedSettings panel).
//
// The input, cut at its zero bytes, gives a byte of switches and the texts
// of the level, training time, reaction time, minimum of tasks, the two
// thresholds and the repetitions. For every input the scenario takes every
// text that is a whole decimal number (blanks and control characters around
// it allowed, a sign in front) as a plain reading gives it, stops the
// guarded group at the first text that is not one and keeps the earlier
// values of the fields after it, shows one message per failed group, keeps
// the pace when the list offers no such position, and logs the settings.
#include "model/scenario.h"
#include "model/settings_link.h"
#include "platform/text.h"
#include "support/fuzz_support.h"

#include <limits>
#include <optional>

namespace sentara::fuzz {
namespace {

using namespace sentara::literals;

// A plain reading of a number as the panel's edits hold it.
std::optional<int> PlainNumber(std::string_view text)
{
    while (!text.empty() && (unsigned char)text.front() <= 32)
        text.remove_prefix(1);
    while (!text.empty() && (unsigned char)text.back() <= 32)
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 1LL << 32)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

PanelValues PanelOf(std::string_view data)
{
    const std::vector<std::string_view> parts = SplitAtZero(data, 8);
    PanelValues panel;
    const unsigned switches = parts[0].empty() ? 0 : (unsigned char)parts[0][0];
    const int pace = parts[0].size() < 2 ? 1 : (signed char)parts[0][1];
    panel.trainingTimeOn = switches & 1;
    panel.reactionTimeOn = switches & 2;
    panel.hasMinTasks = switches & 4;
    panel.sets = switches & 8;
    panel.paceIndex = pace;
    panel.levelText = parts[1];
    panel.trainingTimeText = parts[2];
    panel.reactionTimeText = parts[3];
    panel.minTasksText = parts[4];
    panel.lowerThresholdText = parts[5];
    panel.upperThresholdText = parts[6];
    panel.repetitionsText = parts[7];
    return panel;
}

// What the scenario should hold after reading `panel`, worked out plainly
// from the fields' values before the reading.
struct Expected {
    CThisProperties settings;
    bool sets = false;
    int maxReplays = 0;
    int messages = 0;
};

Expected ExpectedAfter(const CThisScenario& before, const PanelValues& panel)
{
    Expected e{before.settings, before.Zestawy, before.maxReplays, 0};
    // The guarded group, in its order; the first failure ends it.
    const auto group = [&]() {
        const std::optional<int> level = PlainNumber(panel.levelText);
        if (!level || *level == std::numeric_limits<int>::min())
            return false;
        e.settings.Poziom = *level - 1;
        e.settings.Kategoria = panel.categoryIndex;
        e.sets = panel.sets;
        std::pair<const std::string*, int*> fields[] = {
            {&panel.trainingTimeText, &e.settings.CzasTreningu},
            {&panel.reactionTimeText, &e.settings.reactionLimit},
            {panel.hasMinTasks ? &panel.minTasksText : nullptr, &e.settings.minTasks},
            {&panel.lowerThresholdText, &e.settings.lowerThreshold},
            {&panel.upperThresholdText, &e.settings.upperThreshold},
        };
        for (const auto& [text, field] : fields) {
            if (text == nullptr)
                continue;
            const std::optional<int> number = PlainNumber(*text);
            if (!number)
                return false;
            *field = *number;
        }
        return true;
    };
    if (!group())
        ++e.messages;
    if (!panel.reactionTimeOn)
        e.settings.reactionLimit = kNoTimeLimit;
    if (!panel.trainingTimeOn)
        e.settings.CzasTreningu = kNoTimeLimit;
    if (panel.paceIndex >= 0 && panel.paceIndex < 3)
        e.settings.pace = panel.paceIndex + 1;
    if (const std::optional<int> replays = PlainNumber(panel.repetitionsText))
        e.maxReplays = *replays;
    else
        ++e.messages;
    return e;
}

} // namespace
} // namespace sentara::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sentara;
    using namespace sentara::fuzz;
    QuietPlatform();
    static MemoryFile file;  // no archive content: only the settings matter
    std::vector<std::string> log;
    CThisScenario scenario(file.path(), [&log](const std::string& message) { log.push_back(message); });
    int messages = 0;
    scenario.showMessage = [&messages](const std::string&) { ++messages; };
    FixedSettings panel;
    panel.values = PanelOf(Text({data, size}));
    scenario.settingsPanel = &panel;

    const Expected expected = ExpectedAfter(scenario, panel.values);
    log.clear();
    scenario.PropertiesFromForm();
    const CThisProperties& got = scenario.settings;
    FUZZ_CHECK(got.Poziom == expected.settings.Poziom && got.Kategoria == expected.settings.Kategoria);
    FUZZ_CHECK(got.CzasTreningu == expected.settings.CzasTreningu);
    FUZZ_CHECK(got.reactionLimit == expected.settings.reactionLimit);
    FUZZ_CHECK(got.minTasks == expected.settings.minTasks);
    FUZZ_CHECK(got.lowerThreshold == expected.settings.lowerThreshold);
    FUZZ_CHECK(got.upperThreshold == expected.settings.upperThreshold);
    FUZZ_CHECK(got.pace == expected.settings.pace);
    FUZZ_CHECK(scenario.Zestawy == expected.sets && scenario.maxReplays == expected.maxReplays);
    FUZZ_CHECK(messages == expected.messages);
    const std::string logged = "Właściwości: Poziom="_cp + std::to_string(static_cast<long long>(got.Poziom) + 1) + ";";
    FUZZ_CHECK(!log.empty() && log.back().starts_with(logged));
    return 0;
}
