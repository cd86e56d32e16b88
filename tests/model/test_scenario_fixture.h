// A scenario driven from a fixed settings record, with its log and its user
// messages captured, a clock standing still and a seeded random source.
#pragma once

#include "model/items.h"
#include "model/scenario.h"
#include "model/settings_link.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace sentara::testing {

// An item with `sentences` sentences whose texts are unique to (tag, index).
inline CCwSentara MakeItem(const std::string& tag, int index, int sentences)
{
    CCwSentara item(sentences);
    item.pictureName = "v:\\" + tag + "-" + std::to_string(index) + ".jpg";
    item.caption = tag + "-" + std::to_string(index);
    item.pictureNameExpanded = true;
    for (int s = 0; s < sentences; ++s) {
        item.SetBeforeText(s, tag + " zdanie " + std::to_string(index) + "." + std::to_string(s) + " ");
        item.SetAfterText(s, ".");
        item.SetAnswer(s, "slowo");
    }
    return item;
}

// A level of `singles` one-sentence items followed by `groups` items of two
// sentences. Picture names read "<tag>-<index>".
inline CPoziom<CCwSentara> MakeLevel(const std::string& tag, int singles, int groups = 0)
{
    CPoziom<CCwSentara> level;
    for (int i = 0; i < singles + groups; ++i)
        level.Add(MakeItem(tag, i, i < singles ? 1 : 2));
    return level;
}

// `count` levels of `items` single sentences each, tagged "L0", "L1", ...
inline std::vector<CPoziom<CCwSentara>> MakeLevels(int count, int items)
{
    std::vector<CPoziom<CCwSentara>> levels;
    for (int i = 0; i < count; ++i)
        levels.push_back(MakeLevel("L" + std::to_string(i), items));
    return levels;
}

class ScenarioRig {
public:
    explicit ScenarioRig(const std::filesystem::path& archive = "/nonexistent/orv_Sentara.dat",
                         std::uint32_t seed = 1)
        : scoped_(clock)
        , scenario(archive, [this](const std::string& m) { log.push_back(Cp1250ToUtf8(m)); })
    {
        scenario.settingsPanel = &panel;
        scenario.showMessage = [this](const std::string& m) { messages.push_back(Cp1250ToUtf8(m)); };
        SeedRandom(seed);
    }

    // PropertiesFromForm and StartTraining, as the window does at show.
    void Start()
    {
        scenario.PropertiesFromForm();
        scenario.StartTraining();
    }

    // Records the task on screen as judged, `seconds` after it began.
    void Answer(bool correct, double seconds = 2)
    {
        clock.AdvanceSeconds(seconds);
        scenario.task.IsCorrect = correct;
        scenario.AddResult(ResultOfTask(scenario.task, Now(), scenario.settings.correctionsLimit,
                                        scenario.settings.Poziom));
    }

    // NextTask and, when there is a task, its answer. False when the training
    // has no next task.
    bool Step(bool correct)
    {
        if (!scenario.NextTask())
            return false;
        Answer(correct);
        return true;
    }

    // Picture name of the task on screen.
    const std::string& Picture() const { return scenario.task.Item().pictureName; }

    bool LogHas(const std::string& utf8Part) const
    {
        for (const std::string& line : log)
            if (line.find(utf8Part) != std::string::npos)
                return true;
        return false;
    }
    std::string AllLog() const
    {
        std::string all;
        for (const std::string& line : log)
            all += line + "\n";
        return all;
    }

    FakeClock clock;
    FixedSettings panel;
    std::vector<std::string> log;       // UTF-8
    std::vector<std::string> messages;  // UTF-8

private:
    ScopedClock scoped_;

public:
    CThisScenario scenario;
};

} // namespace sentara::testing
