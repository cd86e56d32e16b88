// Choosing the next task: an item of the current level not yet shown in this
// pass, the level evaluation when a pass is complete, and the filters that
// keep to single sentences or to groups of sentences.
#include "model/level_evaluation.h"
#include "model/scenario.h"
#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>
#include <limits>

namespace sentara {

using namespace sentara::literals;

namespace {

// The searches for an item of one kind draw without a limit of their own;
// this bound only matters for levels with positions that 0..32767 cannot
// reach, where chance alone would never find them. Past it the search
// continues by scanning.
constexpr int kSearchDrawLimit = 1'000'000;

// With the groups filter every item that is not a single sentence is welcome;
// with the single-sentence filter every item that is not a group.
bool IsWanted(int sentenceCount, bool wantGroups)
{
    return wantGroups ? sentenceCount != 1 : sentenceCount <= 1;
}

std::string Decimal(long long value)
{
    return std::to_string(value);
}

} // namespace

int CThisScenario::LevelPosition() const
{
    const long long position = Zestawy ? static_cast<long long>(difficultyLevels_) + settings.Kategoria
                                       : settings.Poziom;
    // A position no level can have reads as -1 rather than wrapping round.
    if (position < std::numeric_limits<int>::min() || position > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(position);
}

bool CThisScenario::NextTask()
{
    task.ResetTask();
    if (!EnterLevel(LevelPosition()))
        return false;
    // Every item of the level was shown in this pass: the pass ends first.
    if (usedFlags.AllSet() && !EndPass())
        return false;
    if (!DrawFreeItem())
        return false;
    // The view keeps every item's sentence count beside it.
    const int sentences = view_.SentenceCountAt(currentItem);
    task.SetItem(view_.ItemAt(currentItem), sentences);

    if (settings.Grupy && sentences == 1) {
        if (!SearchKind(true))
            return false;
    } else if (settings.Pojedyncze && sentences > 1) {
        if (!SearchKind(false))
            return false;
    }
    ShowSettingsOnPanel();
    usedFlags.Set(currentItem);
    return true;
}

// Makes `position` the level the flags and the view belong to. False, with a
// log line, when the material has no such level or the level has no items:
// there is nothing to show, so the training ends.
bool CThisScenario::EnterLevel(int position)
{
    if (position < 0 || static_cast<std::size_t>(position) >= levels.size())
        return EndWithoutLevel(position);
    const CPoziom<CCwSentara>& level = levels[static_cast<std::size_t>(position)];
    if (level.Empty())
        return EndWithEmptyLevel(position);
    if (!view_.IsOf(level))
        view_.Build(level);
    if (position != flagsLevel_ || usedFlags.size() != level.Count()) {
        usedFlags.Reset(level.Count());
        flagsLevel_ = position;
    }
    return true;
}

// The log lines of the rare ends stay out of the functions run at every
// task, which then need no room for building texts.
bool CThisScenario::EndWithoutLevel(int position) const
{
    Log("Koniec treningu: materiał nie ma takiej pozycji listy poziomów, "_cp + PlaceText(position)
        + "; poziomów w materiale: "_cp + Decimal(static_cast<long long>(levels.size())) + ".");
    return false;
}

bool CThisScenario::EndWithEmptyLevel(int position) const
{
    Log("Koniec treningu: pusty poziom, "_cp + PlaceText(position) + ".");
    return false;
}

// Ends the pass through the current level: clears the flags and evaluates
// the level. False when the training ends there.
bool CThisScenario::EndPass()
{
    usedFlags.ClearAll();
    if (!EvaluateLevel())
        return false;
    return EnterLevel(LevelPosition());
}

bool CThisScenario::EvaluateLevel()
{
    // The block holds exactly the tasks of this pass, and so the count of
    // their right and wrong answers.
    const TRN_RESULTS* block = Summarise();
    const int correct = block != nullptr ? block->Correct : 0;
    const int incorrect = block != nullptr ? block->Incorrect : 0;
    const double percent = PercentCorrect(correct, correct + incorrect);

    // In sets mode the category moves, among the categories that follow the
    // difficulty levels; otherwise the difficulty level moves.
    int& value = Zestawy ? settings.Kategoria : settings.Poziom;
    const long long categories = static_cast<long long>(levels.size()) - difficultyLevels_;
    const int limit = Zestawy ? static_cast<int>(std::max<long long>(categories, 0)) : difficultyLevels_;
    const LevelVerdict verdict =
        ::sentara::EvaluateLevel(percent, value, limit, settings.lowerThreshold, settings.upperThreshold);
    levelMark = verdict.mark;
    value = verdict.value;
    return verdict.goesOn;
}

int CThisScenario::Draw() const
{
    return view_.PositionOf(Random32767());
}

bool CThisScenario::DrawFreeItem()
{
    currentItem = Draw();
    for (int draws = 0; usedFlags.IsSet(currentItem); ++draws) {
        if (draws == kDrawLimit)
            return TakeFirstFreeItem();
        currentItem = Draw();
    }
    return true;
}

// A free item exists (the pass is not complete), so ending the training
// after kDrawLimit draws that hit shown items would only punish bad luck on
// a large level: the first free item is taken instead.
bool CThisScenario::TakeFirstFreeItem()
{
    currentItem = usedFlags.FirstClear();
    Log("NextTask: "_cp + Decimal(kDrawLimit) + " losowań trafiło w pokazane zadania; wybrano pierwsze wolne zadanie "_cp
        + Decimal(currentItem + 1) + ", " + PlaceText(flagsLevel_) + ".");
    return currentItem >= 0;
}

// The item on screen is of the kind the filter skips: it is marked as used
// and other items are drawn until one of the wanted kind that is still free
// turns up. Skipped items are marked too; when that completes the pass, the
// level is evaluated and the first wanted item drawn from the (possibly new)
// level is taken. A level without any item of the wanted kind ends the
// training with a log line instead of searching for ever.
bool CThisScenario::SearchKind(bool wantGroups)
{
    const auto noneOfKind = [&] {
        Log((wantGroups ? "Koniec treningu: brak grup zdań, "_cp : "Koniec treningu: brak pojedynczych zdań, "_cp)
            + PlaceText(flagsLevel_) + ".");
        return false;
    };
    const auto wantedCount = [&] { return wantGroups ? view_.others() : view_.singles(); };
    if (wantedCount() == 0)
        return noneOfKind();

    usedFlags.Set(currentItem);
    for (int draws = 0;; ++draws) {
        if (draws == kSearchDrawLimit) {
            // Mark every free item the filter skips; what stays free is
            // wanted, and when nothing stays free the pass is complete.
            for (int i = 0; i < view_.Count(); ++i)
                if (!IsWanted(view_.SentenceCountAt(i), wantGroups))
                    usedFlags.Set(i);
            currentItem = usedFlags.FirstClear();
        } else {
            currentItem = Draw();
            if (!IsWanted(view_.SentenceCountAt(currentItem), wantGroups))
                usedFlags.Set(currentItem);
        }
        if (usedFlags.AllSet()) {
            if (!EndPass())
                return false;
            if (wantedCount() == 0)
                return noneOfKind();
            return TakeFirstOfKind(wantGroups);
        }
        if (currentItem >= 0 && IsWanted(view_.SentenceCountAt(currentItem), wantGroups)
            && !usedFlags.IsSet(currentItem))
            break;
    }
    task.SetItem(view_.ItemAt(currentItem));
    return true;
}

// Right after a pass ended every flag is clear: the first item of the wanted
// kind that is drawn is taken. The level holds at least one.
bool CThisScenario::TakeFirstOfKind(bool wantGroups)
{
    for (int draws = 0; draws < kSearchDrawLimit; ++draws) {
        currentItem = Draw();
        if (IsWanted(view_.SentenceCountAt(currentItem), wantGroups)) {
            task.SetItem(view_.ItemAt(currentItem));
            return true;
        }
    }
    for (currentItem = 0; currentItem < view_.Count(); ++currentItem) {
        if (IsWanted(view_.SentenceCountAt(currentItem), wantGroups)) {
            task.SetItem(view_.ItemAt(currentItem));
            return true;
        }
    }
    return false;
}

// The level, category and pace in use go back to the settings panel, so the
// next training starts where this one stands.
void CThisScenario::ShowSettingsOnPanel()
{
    if (settingsPanel != nullptr)
        settingsPanel->ShowProgress(settings.Poziom + 1, settings.Kategoria, settings.pace - 1);
}

// "pozycja 2 (poziom 3)" or "pozycja 23 (kategoria 2)", for log lines.
std::string CThisScenario::PlaceText(int position) const
{
    const std::string place = Zestawy ? "kategoria " + Decimal(static_cast<long long>(settings.Kategoria) + 1)
                                      : "poziom " + Decimal(static_cast<long long>(settings.Poziom) + 1);
    return "pozycja " + Decimal(position) + " (" + place + ")";
}

} // namespace sentara
