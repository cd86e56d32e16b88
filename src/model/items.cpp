/*
 * Stores the sentences of an item, keeps the state of the task on screen and turns a finished task
 * into its result. A task only points to its item, so its text getters read straight from the
 * item's lists. ResetTask takes StartTime from the clock, and ResultOfTask later measures the
 * reaction from it, less the time spent paused.
 */
#include "model/items.h"

#include "platform/log.h"
#include "platform/clock.h"

#include <algorithm>
#include <utility>

namespace sentara {

CCwSentara::CCwSentara(int count)
    : sentenceCount(count)
{
    // A negative count gives empty lists, while sentenceCount keeps the number as passed;
    // HasSentence then refuses every index.
    const auto n = static_cast<std::size_t>(std::max(count, 0));
    afterTexts.resize(n);
    beforeTexts.resize(n);
    answers.resize(n);
}

bool CCwSentara::HasSentence(int i) const
{
    // The lists are checked as well as the count: the window may write
    // sentenceCount directly.
    return i >= 0 && i < sentenceCount && static_cast<std::size_t>(i) < beforeTexts.size()
        && static_cast<std::size_t>(i) < afterTexts.size()
        && static_cast<std::size_t>(i) < answers.size();
}

void CCwSentara::SetBeforeText(int i, std::string text)
{
    if (HasSentence(i))
        beforeTexts[static_cast<std::size_t>(i)] = std::move(text);
}

void CCwSentara::SetAfterText(int i, std::string text)
{
    if (HasSentence(i))
        afterTexts[static_cast<std::size_t>(i)] = std::move(text);
}

void CCwSentara::SetAnswer(int i, std::string text)
{
    if (HasSentence(i))
        answers[static_cast<std::size_t>(i)] = std::move(text);
}

void CCwSentara::ExpandPictureName()
{
    // The flag is not tested here, so the call must come once per name: "pies" becomes
    // "v:\pies.jpg", and a second call would add both parts again.
    pictureNameExpanded = false;
    // In place: a name made with room to spare needs no new buffer.
    pictureName.insert(0, "v:\\");
    pictureName.append(".jpg");
    pictureNameExpanded = true;
}

bool SameSentences(const CCwSentara& a, const CCwSentara& b)
{
    // Vector equality compares lengths too, so items with different numbers of sentences are never
    // the same.
    return a.afterTexts == b.afterTexts && a.beforeTexts == b.beforeTexts;
}

void CBaseAktualneCw::ResetTask()
{
    State = 0;
    TimedOut = 0;
    Countdown = 0;
    Pauses = 0;
    SavedState = 0;
    SavedCountdown = 0;
    IsCorrect = false;
    spareFlag = false;
    Corrections = 0;
    spareCounter1 = 0;
    spareCounter2 = 0;
    StartTime = Now();
    PauseTime = 0;
    SavedCaption.clear();
}

CThisCwiczenie::CThisCwiczenie()
{
    // The base constructor resets only the shared fields, because a virtual call made there cannot
    // reach this class yet.
    CThisCwiczenie::ResetTask();
}

void CThisCwiczenie::ResetTask()
{
    CBaseAktualneCw::ResetTask();
    currentSentence = 0;
    spareCounter = 0;
    Replays = 0;
    SoundPending = false;
}

void CThisCwiczenie::SetItem(const CCwSentara& source)
{
    item_ = &source;
    sentenceCount = source.sentenceCount;
}

const CCwSentara& CThisCwiczenie::Item() const
{
    // Static, so the reference stays valid after the return; its four sentences match the default
    // sentenceCount of the task.
    static const CCwSentara fourEmptySentences(4);
    return item_ != nullptr ? *item_ : fourEmptySentences;
}

void CThisCwiczenie::SetCurrentSentence(int i)
{
    if (i >= 0 && i <= maxSentences)
        currentSentence = i;
}

const std::string& CThisCwiczenie::EntryOf(const std::vector<std::string>& list, int i) const
{
    static const std::string none;
    // The index is held against the task's sentenceCount first: with 2 sentences, index 3 reads
    // entry 0. The size test below then covers a list shorter than that count, even an empty one.
    if (i < 0 || i >= sentenceCount)
        i = 0;
    const auto index = static_cast<std::size_t>(i);
    return index < list.size() ? list[index] : none;
}

const std::string& CThisCwiczenie::AnswerOf(int i) const
{
    return EntryOf(Item().answers, i);
}

const std::string& CThisCwiczenie::AfterTextOf(int i) const
{
    return EntryOf(Item().afterTexts, i);
}

const std::string& CThisCwiczenie::BeforeTextOf(int i) const
{
    return EntryOf(Item().beforeTexts, i);
}

TimeValue ReactionTimeOf(TimeValue end, TimeValue start, TimeValue pause)
{
    const TimeValue reaction = end - start - pause;
    // A negative span is checked first: its time-of-day part says nothing.
    return reaction <= 0 || SecondsOf(reaction) <= 0 ? kOneSecond : reaction;
}

CWyniki ResultOfTask(const CThisCwiczenie& task, TimeValue end, int correctionsLimit, int levelSetting)
{
    CWyniki result;
    result.Pauses = task.Pauses;
    result.Corrections = std::min(task.Corrections, correctionsLimit);
    result.PauseTime = task.PauseTime;
    result.ReactionTime = ReactionTimeOf(end, task.StartTime, task.PauseTime);
    result.IsCorrect = task.IsCorrect;
    result.TimedOut = task.TimedOut;
    result.Level = levelSetting + 1;
    result.Replays = task.Replays;
    return result;
}

} // namespace sentara
