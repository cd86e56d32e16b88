// The exercise's plain value types: one item of the material (a picture with
// one to four sentences cut before their answer noun), a level of items, the
// state of the task on screen and the result of one finished task.
//
// Items, levels and results are plain values. The task on screen refers to
// its item in the level instead of copying it: the levels are built once per
// exercise window and stay unchanged while it lives. The exercise window
// reads and writes the task-state fields directly, so they are public. All
// texts are CP1250 bytes.
#pragma once

#include "platform/time_value.h"

#include <string>
#include <utility>
#include <vector>

namespace sentara {

// One item: a picture and a group of sentences. Sentence i is shown as
// beforeTexts[i], then the gap (or a hint, or the answer), then afterTexts[i].
class CCwSentara {
public:
    // An item of `sentenceCount` empty sentences (none when it is below 1).
    explicit CCwSentara(int sentenceCount = 0);

    // Setters for sentence i; an index outside 0 .. sentenceCount-1 is ignored.
    void SetBeforeText(int i, std::string text);
    void SetAfterText(int i, std::string text);
    void SetAnswer(int i, std::string text);

    // "v:\" + name + ".jpg": the loader runs it once on every item it keeps.
    void ExpandPictureName();

    int sentenceCount = 0;
    std::string pictureName;
    std::string caption;
    bool pictureNameExpanded = false;
    std::vector<std::string> afterTexts;
    std::vector<std::string> beforeTexts;
    std::vector<std::string> answers;

private:
    bool HasSentence(int i) const;
};

// True when both items have the same before- and after-texts, entry by entry
// (exact bytes). Answers, picture and caption are not compared.
bool SameSentences(const CCwSentara& a, const CCwSentara& b);

// One level: an ordered list of items. Its number is its position in the
// scenario's list of levels.
template <class Item>
class CPoziom {
public:
    void Add(const Item& item) { items_.push_back(item); }
    void Add(Item&& item) { items_.push_back(std::move(item)); }
    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }

    // Item i of the level. Items that share their sentence texts (one
    // sentence frame with other answers and pictures) are items of their
    // own. An index outside the level gives an empty item rather than
    // reading past the list.
    const Item& ItemAt(int i) const
    {
        if (i < 0 || i >= Count())
            return EmptyItem();
        return items_[static_cast<std::size_t>(i)];
    }

    const std::vector<Item>& Items() const { return items_; }

private:
    static const Item& EmptyItem()
    {
        static const Item empty{};
        return empty;
    }

    std::vector<Item> items_;
};

// The state of the task on screen, the part every exercise of the family
// shares. Field order and reset values are those of the family's records.
class CBaseAktualneCw {
public:
    CBaseAktualneCw() { CBaseAktualneCw::ResetTask(); }
    virtual ~CBaseAktualneCw() = default;
    CBaseAktualneCw(const CBaseAktualneCw&) = default;
    CBaseAktualneCw& operator=(const CBaseAktualneCw&) = default;

    // Every field to its reset value; StartTime to now.
    virtual void ResetTask();

    int State = 0;           // task screen state, set by the exercise window
    int TimedOut = 0;        // 1 once the reaction time ran out
    int Countdown = 0;       // timer ticks left in the current screen state
    int Pauses = 0;          // pauses taken during the task
    int SavedState = 0;      // State saved when a pause begins
    int SavedCountdown = 0;  // Countdown saved when a pause begins
    bool IsCorrect = false;  // the answer was judged correct
    bool spareFlag = false;  // kept for the family's layout; unused here
    int Corrections = 0;     // corrections used; no screen of this exercise raises it
    int spareCounter1 = 0;   // kept for the family's layout; unused here
    int spareCounter2 = 0;
    // When the task (or its reaction time) began: date and time, so a
    // reaction across midnight is measured whole.
    TimeValue StartTime = 0;
    TimeValue PauseTime = 0;  // time spent paused in the task
    std::string SavedCaption; // central caption saved while the pause notice shows
};

// The task on screen: the shared part plus this exercise's item and sentence.
class CThisCwiczenie : public CBaseAktualneCw {
public:
    CThisCwiczenie();

    // The shared reset plus currentSentence, the spare counter, Replays and
    // SoundPending. The item and sentenceCount stay until the next SetItem.
    void ResetTask() override;

    // Makes `source` the task's item. The task refers to it rather than
    // copying it (a task is set at every choice): `source` must stay where
    // it is, unchanged, until the next SetItem or the end of the task. The
    // items of a scenario's levels do.
    void SetItem(const CCwSentara& source);
    void SetItem(CCwSentara&&) = delete;  // a temporary would be gone at once
    // The same for a caller that keeps the item's sentence count at hand
    // (`sentences` must be source.sentenceCount): the task choice sets the
    // task without reading the item itself.
    void SetItem(const CCwSentara& source, int sentences)
    {
        item_ = &source;
        sentenceCount = sentences;
    }
    void SetItem(CCwSentara&&, int) = delete;

    // The item set last; before the first SetItem (or after ForgetItem) an
    // item of four empty sentences.
    const CCwSentara& Item() const;
    // For when the item set last is about to go (its level is replaced):
    // the task no longer refers to it. sentenceCount stays.
    void ForgetItem() { item_ = nullptr; }

    // Accepted only for 0 <= i <= maxSentences; otherwise nothing changes.
    void SetCurrentSentence(int i);

    // The texts of sentence i of the item. An index outside the item's
    // sentences reads sentence 0; an item without sentences gives "".
    const std::string& AnswerOf(int i) const;
    const std::string& AfterTextOf(int i) const;
    const std::string& BeforeTextOf(int i) const;

    int maxSentences = 4;
    int sentenceCount = 4;
    int currentSentence = 0;
    int spareCounter = 0;  // kept for the family's layout; unused here
    int Replays = 0;  // extra spoken presentations of the sentence
    // Set by the window when a spoken announcement is due at the next
    // feedback step; only the window reads it.
    bool SoundPending = false;

private:
    const std::string& EntryOf(const std::vector<std::string>& list, int i) const;

    const CCwSentara* item_ = nullptr;  // null: the item of four empty sentences
};

// The result of one finished task.
struct CWyniki {
    void Reset() { *this = CWyniki{}; }

    int Pauses = 0;
    int Corrections = 0;      // capped at the corrections limit of the settings
    TimeValue PauseTime = 0;
    TimeValue ReactionTime = 0;
    bool IsCorrect = false;
    int TimedOut = 0;         // 0 or 1
    int Level = 0;            // level setting (0-based) at the end of the task, plus 1
    int reserved = 0;         // always 0
    int Replays = 0;
};

// The reaction time of a task that ended at `end` (date and time, as
// `start`): the time since `start` without `pause`. A task judged within its
// first second (or a clock that went backwards) still counts exactly one
// second.
TimeValue ReactionTimeOf(TimeValue end, TimeValue start, TimeValue pause);

// The record the window keeps for the task on screen when it ends at `end`
// (date and time), with the settings' corrections limit and level (0-based).
CWyniki ResultOfTask(const CThisCwiczenie& task, TimeValue end, int correctionsLimit, int levelSetting);

} // namespace sentara
