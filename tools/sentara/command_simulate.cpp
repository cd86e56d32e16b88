// sentara simulate ARCHIVE [--set KEY=VALUE]... --answers SEQ [--seed N]
//                  [--reaction SECONDS] [--json]
//
// One whole training without the exercise window: the settings form is built
// offscreen and set up as `sentara params` does, the scenario loads the
// archive's material, reads the panel and chooses tasks, and every character
// of SEQ judges one task (c correct, w wrong, t reaction time ran out) after
// SECONDS on a clock that only the simulation moves. The training ends when
// there is no next task or SEQ is used up; then the pass is summarised and
// the totals closed as at the window's closing.
#include "cli_util.h"
#include "command.h"
#include "gui_app.h"
#include "model/scenario.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "settings/panel_assignment.h"
#include "settings/panel_settings_link.h"
#include "settings/sentara_panel_form.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace sentara::cli {

namespace {

struct Options {
    std::string archive;
    std::vector<std::pair<std::string, std::string>> settings;  // in the order given
    std::string answers;
    std::optional<std::uint32_t> seed;
    double reactionSeconds = 2;
    bool json = false;
};

// One task of the training as the output reports it.
struct TaskRecord {
    int level = 0;     // 1-based level, or category in sets mode
    int position = 0;  // index into the list of levels
    int item = 0;      // index of the item in its level
    std::string picture;
    int sentences = 0;
    char answer = 'c';
    char mark = 0;     // set by an evaluation just before this task
};

struct Outcome {
    std::vector<TaskRecord> tasks;
    bool answersUsed = false;
    char endMark = 0;  // the mark of an evaluation that ended the training
    TRN_RESULTS totals{};
    std::string props;  // totals.Props points into the scenario; kept here
    std::vector<std::string> log;  // CP1250
};

// Takes every "--set KEY=VALUE" (or "--set=KEY=VALUE") in command-line order:
// later settings may depend on earlier ones, as on the panel.
std::vector<std::pair<std::string, std::string>> TakeSettings(std::vector<std::string>& args)
{
    std::vector<std::pair<std::string, std::string>> settings;
    for (std::size_t i = 0; i < args.size();) {
        std::string text;
        if (args[i] == "--set") {
            if (i + 1 >= args.size())
                throw UsageError("option --set needs a value");
            text = args[i + 1];
            args.erase(args.begin() + std::ptrdiff_t(i), args.begin() + std::ptrdiff_t(i + 2));
        } else if (args[i].starts_with("--set=")) {
            text = args[i].substr(6);
            args.erase(args.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
            continue;
        }
        const auto equals = text.find('=');
        if (equals == std::string::npos || equals == 0)
            throw UsageError("--set needs KEY=VALUE, not '" + text + "'");
        settings.emplace_back(text.substr(0, equals), text.substr(equals + 1));
    }
    return settings;
}

std::uint32_t SeedOf(const std::string& text)
{
    std::uint32_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (text.empty() || error != std::errc() || stop != end)
        throw UsageError("--seed needs a whole number from 0 to 4294967295, not '" + text + "'");
    return seed;
}

double ReactionOf(const std::string& text)
{
    double seconds = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    // Reaction times are times of day in the results: below one day.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(seconds) || seconds < 0
        || seconds >= 86400)
        throw UsageError("--reaction needs a number of seconds from 0 to below 86400, not '" + text + "'");
    return seconds;
}

Options ParseOptions(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    Options options;
    options.json = TakeFlag(args, "--json");
    options.settings = TakeSettings(args);
    const auto answers = TakeOption(args, "--answers");
    if (!answers)
        throw UsageError("--answers is required");
    for (const char c : *answers)
        if (c != 'c' && c != 'w' && c != 't')
            throw UsageError(std::string("--answers takes only c (correct), w (wrong) and t (time ran out), not '")
                             + c + "'");
    options.answers = *answers;
    if (const auto seed = TakeOption(args, "--seed"))
        options.seed = SeedOf(*seed);
    if (const auto reaction = TakeOption(args, "--reaction"))
        options.reactionSeconds = ReactionOf(*reaction);
    ExpectPositional(args, 1);
    options.archive = args[0];
    return options;
}

TaskRecord RecordOf(const CThisScenario& scenario, char answer)
{
    TaskRecord record;
    record.level = (scenario.Zestawy ? scenario.settings.Kategoria : scenario.settings.Poziom) + 1;
    record.position = scenario.LevelPosition();
    record.item = scenario.currentItem;
    record.picture = scenario.task.Item().pictureName;
    record.sentences = scenario.task.sentenceCount;
    record.answer = answer;
    record.mark = scenario.levelMark;
    return record;
}

// The judged task as the window records it when its answer is in.
void Judge(CThisScenario& scenario, char answer)
{
    scenario.task.IsCorrect = answer == 'c';
    scenario.task.TimedOut = answer == 't' ? 1 : 0;
    scenario.AddResult(ResultOfTask(scenario.task, Now(), scenario.settings.correctionsLimit,
                                    scenario.settings.Poziom));
}

Outcome Simulate(const Options& options, TSentaraPanelForm& form)
{
    Outcome outcome;
    if (options.seed)
        SeedRandom(*options.seed);
    else
        SeedRandomFromClock();
    FakeClock clock(Now());
    const ScopedClock scoped(clock);

    CThisScenario scenario(options.archive, [&outcome](const std::string& m) { outcome.log.push_back(m); });
    if (!scenario.LoadMaterial())
        throw CliError(options.archive + " has no readable material entry " + std::string(kMaterialEntry));
    PanelSettingsLink link(form);
    scenario.settingsPanel = &link;
    scenario.showMessage = [&outcome](const std::string& m) { outcome.log.push_back(m); };
    scenario.PropertiesFromForm();
    scenario.StartTraining();

    outcome.answersUsed = true;
    for (const char answer : options.answers) {
        // The window clears the mark once it has announced it; here every
        // task reports only the mark of an evaluation made just before it.
        scenario.levelMark = 0;
        if (!scenario.NextTask()) {
            outcome.answersUsed = false;
            outcome.endMark = scenario.levelMark;
            break;
        }
        outcome.tasks.push_back(RecordOf(scenario, answer));
        clock.AdvanceSeconds(options.reactionSeconds);
        Judge(scenario, answer);
    }

    scenario.Summarise();
    scenario.CloseTotals();
    // What the closing code adds just before the host gets the record: the
    // minimum task count, and no Esc.
    scenario.totals.Percent = scenario.totals.Total >= scenario.settings.minTasks ? 99.0 : 0.0;
    scenario.totals.UsrBreak = 0;
    outcome.totals = scenario.totals;
    outcome.props = scenario.totals.Props != nullptr ? scenario.totals.Props : "";
    outcome.totals.Props = nullptr;  // the scenario's text goes with it
    return outcome;
}

// Shortest text that reads back as the same number.
template <class Number>
std::string NumberText(Number value)
{
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : "0";
}

std::string MarkText(char mark)
{
    return mark == 0 ? std::string() : std::string(1, mark);
}

std::string JsonText(const char* cp1250)
{
    return cp1250 == nullptr ? "null" : JsonString(Utf8(cp1250));
}

std::string JsonTotals(const TRN_RESULTS& t, const std::string& props)
{
    const std::pair<const char*, std::string> fields[] = {
        {"StartTime", NumberText(t.StartTime)},
        {"WorkTime", NumberText(t.WorkTime)},
        {"PauseTime", NumberText(t.PauseTime)},
        {"HostArg1", NumberText(t.HostArg1)},
        {"HostArg2", NumberText(t.HostArg2)},
        {"LevelStart", NumberText(t.LevelStart)},
        {"LevelStop", NumberText(t.LevelStop)},
        {"Correct", NumberText(t.Correct)},
        {"Incorrect", NumberText(t.Incorrect)},
        {"Total", NumberText(t.Total)},
        {"TimeExp", NumberText(t.TimeExp)},
        {"Pauses", NumberText(t.Pauses)},
        {"Replays", NumberText(t.Replays)},
        {"Corrections", NumberText(t.Corrections)},
        {"Score", NumberText(t.Score)},
        {"MinReaction", NumberText(t.MinReaction)},
        {"MaxReaction", NumberText(t.MaxReaction)},
        {"AvgReaction", NumberText(t.AvgReaction)},
        {"Script", JsonText(t.Script)},
        {"Props", JsonText(props.empty() ? nullptr : props.c_str())},
        {"Percent", NumberText(t.Percent)},
        {"UsrBreak", NumberText(static_cast<int>(t.UsrBreak))},
    };
    std::string out = "{";
    for (const auto& [name, value] : fields)
        out += (out.size() > 1 ? ",\"" : "\"") + std::string(name) + "\":" + value;
    return out + "}";
}

std::string Json(const Outcome& outcome)
{
    std::string out = "{\"tasks\":[";
    for (std::size_t i = 0; i < outcome.tasks.size(); ++i) {
        const TaskRecord& t = outcome.tasks[i];
        out += (i == 0 ? "{" : ",{") + std::string("\"level\":") + NumberText(t.level)
            + ",\"position\":" + NumberText(t.position) + ",\"item\":" + NumberText(t.item)
            + ",\"picture\":" + JsonString(Utf8(t.picture)) + ",\"sentences\":" + NumberText(t.sentences)
            + ",\"answer\":" + JsonString(std::string(1, t.answer)) + ",\"levelMark\":"
            + JsonString(MarkText(t.mark)) + "}";
    }
    out += "],\"end\":" + JsonString(outcome.answersUsed ? "answers-used" : "no-next-task");
    out += ",\"endLevelMark\":" + JsonString(MarkText(outcome.endMark));
    out += ",\"totals\":" + JsonTotals(outcome.totals, outcome.props);
    out += ",\"log\":[";
    for (std::size_t i = 0; i < outcome.log.size(); ++i)
        out += (i == 0 ? "" : ",") + JsonString(Utf8(outcome.log[i]));
    return out + "]}\n";
}

// Names and messages from the archive are written out escaped: one task,
// one line.
std::string Text(const Outcome& outcome)
{
    std::string out;
    for (std::size_t i = 0; i < outcome.tasks.size(); ++i) {
        const TaskRecord& t = outcome.tasks[i];
        out += "task " + NumberText(i + 1) + ": level " + NumberText(t.level) + " position "
            + NumberText(t.position) + " item " + NumberText(t.item) + " sentences " + NumberText(t.sentences)
            + " answer " + t.answer + (t.mark ? std::string(" after mark ") + t.mark : std::string()) + " "
            + Escaped(Utf8(t.picture)) + "\n";
    }
    const TRN_RESULTS& totals = outcome.totals;
    out += "end: " + std::string(outcome.answersUsed ? "answers used" : "no next task")
        + (outcome.endMark ? std::string(" (mark ") + outcome.endMark + ")" : std::string()) + "\n";
    out += "totals: " + NumberText(totals.Total) + " tasks, " + NumberText(totals.Correct) + " correct, "
        + NumberText(totals.Incorrect) + " incorrect, " + NumberText(totals.TimeExp) + " timed out; levels "
        + NumberText(totals.LevelStart) + " to " + NumberText(totals.LevelStop) + "; score "
        + NumberText(totals.Score) + "; reaction min " + NumberText(totals.MinReaction) + " max "
        + NumberText(totals.MaxReaction) + " avg " + NumberText(totals.AvgReaction) + " s; work time "
        + NumberText(static_cast<long long>(std::llround(totals.WorkTime / kOneSecond))) + " s; percent "
        + NumberText(totals.Percent) + "\n";
    out += "props: " + Escaped(Utf8(outcome.props)) + "\n";
    for (const std::string& message : outcome.log)
        out += "log: " + Escaped(Utf8(message)) + "\n";
    return out;
}

int Run(const std::vector<std::string>& arguments)
{
    const Options options = ParseOptions(arguments);
    OpenArchive(options.archive);  // an unreadable archive stops here; damage is said on stderr

    EnsureGuiApplication();
    const auto form = MakeOffscreenSettingsForm();
    for (const auto& [key, value] : options.settings)
        if (const auto error = ApplyPanelSetting(*form, key, value))
            throw CliError(*error);

    const Outcome outcome = Simulate(options, *form);
    WriteStdout(options.json ? Json(outcome) : Text(outcome));
    return 0;
}

const RegisterCommand registration{{
    "simulate",
    "run one training without a window: settings as for params, one task per answer (c correct, w wrong, "
    "t time ran out), then the tasks, the reason it ended and the totals",
    "simulate ARCHIVE [--set KEY=VALUE]... --answers SEQ [--seed N] [--reaction SECONDS] [--json]",
    &Run,
}};

} // namespace

} // namespace sentara::cli
