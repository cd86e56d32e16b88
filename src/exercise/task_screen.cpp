// Putting a task on screen: the sentence lines in their box, the framed
// picture and its caption, the spoken sentence; and recording the task
// when it ends.
#include "controls/control_panel.h"
#include "controls/framed_picture.h"
#include "exercise/exercise_window.h"
#include "exercise/sentence_layout.h"
#include "exercise/window_colours.h"
#include "model/hints.h"
#include "model/resource_names.h"
#include "platform/clock.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"

#include <algorithm>

namespace sentara {

namespace {

// A sentence text that begins with this character ends the task's lines.
constexpr char kEndOfSentences = '\x06';

} // namespace

// --- Texts ---------------------------------------------------------------------

bool TSentaraFormMain::SingleSentenceMode() const
{
    return scenario_->settings.Pojedyncze;
}

// The first sentence is shown solved only if at least one more remains to be answered; a task with
// a single sentence never counts as a worked example.
bool TSentaraFormMain::WorkedExample() const
{
    return scenario_->settings.PokazWykon && scenario_->task.sentenceCount >= 2;
}

// The first letter wins when both hint settings are on.
int TSentaraFormMain::HintKind() const
{
    const CThisProperties& settings = scenario_->settings;
    if (settings.PierwszaLitera)
        return kFirstLetterHint;
    if (settings.PierwszaSylaba)
        return kFirstSyllableHint;
    return kPlainGap;
}

// The answer stays hidden unless `kind` is kCompleteSentence, which SentenceText fills in even
// with `revealed` false.
std::string TSentaraFormMain::DisplayText(int sentence, int kind) const
{
    return SentenceText(scenario_->task, sentence, kind, false);
}

// --- Clearing and recording ------------------------------------------------------

void TSentaraFormMain::ClearTaskScreen()
{
    picture->SetVisible(scenario_->settings.Obrazek);
    LDobrzeZle->Hide();
    captionLabel->Hide();
    frameShape->Hide();
    controlPanel_->ShowStatus(5);
    std::vector<tk::TLabel*> labels;
    // The member list is emptied before the first label is deleted, so it never holds a dangling
    // pointer.
    labels.swap(sentenceLabels_);
    for (tk::TLabel* label : labels)
        delete label;
}

// Safe to call from every path that ends a task: resultPending_ lets the first call record the
// result and turns later ones into no-ops.
void TSentaraFormMain::RecordTask()
{
    if (!resultPending_)
        return;
    resultPending_ = false;
    const CThisProperties& settings = scenario_->settings;
    scenario_->AddResult(ResultOfTask(scenario_->task, Now(), settings.correctionsLimit, settings.Poziom));
}

void TSentaraFormMain::FinishTask()
{
    // Must come before StartTask, which clears resultPending_ and moves on to the next task; the
    // other way round the result would be lost.
    RecordTask();
    StartTask();
}

// --- StartTask ---------------------------------------------------------------------

void TSentaraFormMain::StartTask()
{
    resultPending_ = false;
    ClearTaskScreen();
    if (scenario_->settings.reactionLimit == kNoTimeLimit)
        controlPanel_->HideClock();
    else
        controlPanel_->ShowClock();

    const bool hasTask = scenario_->NextTask();
    CThisCwiczenie& task = Task();
    if (scenario_->Nadzorowany) {
        task.State = kAnswering;
        task.Countdown = 0;
    } else {
        task.State = kWaiting;
        // CountedOut() fires once the countdown drops below zero, so with pace_ at 1 the value 7
        // lasts eight ticks. TimerSecTimer then switches to kAnswering and shows "PDalej".
        task.Countdown = 7 / pace_;
    }
    if (!hasTask) {
        controlPanel_->ShowStatus(5);
        LayoutInfoMessage("KONIEC TRENINGU");
        ShowInfoMessage("KONIEC TRENINGU", 7);
        // Set after ShowInfoMessage, which leaves the state at kMessage; with that state the
        // countdown would end in MessageRunOut instead of closing the window.
        task.State = kEnding;
        return;
    }

    controlPanel_->SetClockFraction(1.0f);
    controlPanel_->RestoreControls(false);
    controlPanel_->HideLoudspeaker();

    // The order matters: this call creates the labels and sets upperBound_ and lowerBound_, which
    // PlaceSentenceBox then reads and adjusts.
    MakeSentenceLabels();
    PlaceSentenceBox();
    ShowTaskPicture();
    ShowCaption();

    task.SetCurrentSentence(0);
    LDobrzeZle->Hide();
    TimerSec->SetEnabled(true);
    if (!scenario_->Nadzorowany)
        controlPanel_->ShowButton(false, "PDalej");
    // The level and the counters belong to this task from its first frame,
    // not from the first tick.
    UpdateStatusTexts();
    Repaint();
    groupIndex_ = 0;

    if (scenario_->PrezDzwZdan) {
        SpeakSentence(0, WorkedExample());
        PlaySync("_silence_1_0.wav");
        PlaySync("_silence_1_0.wav");
        controlPanel_->ShowLoudspeaker();
        // The reaction time starts once the sentence was heard.
        task.StartTime = Now();
    } else {
        controlPanel_->HideLoudspeaker();
    }
    usrBreak_ = false;
}

// --- Sentence lines ------------------------------------------------------------------

void TSentaraFormMain::MakeSentenceLabels()
{
    const CThisCwiczenie& task = scenario_->task;
    const int count = SingleSentenceMode() ? std::min(task.sentenceCount, 1) : task.sentenceCount;
    // Without a picture only a quarter of its height is kept free, so the sentences move up: 100
    // pixels instead of 400.
    const int pictureHeight = scenario_->settings.Obrazek ? picture->getHeight() : picture->getHeight() / 4;
    const int firstTop = pictureHeight + picture->getTop();
    // The bounds start crossed, at the bottom and the top of the window, so that the first label
    // sets both.
    upperBound_ = ClientHeight();
    lowerBound_ = 0;
    for (int i = 0; i < count; ++i) {
        const std::string text =
            WorkedExample() && i == 0 ? DisplayText(0, kCompleteSentence) : DisplayText(i, HintKind());
        // Checked before a label is made: neither this sentence nor any after it gets a line.
        if (!text.empty() && text.front() == kEndOfSentences)
            break;
        auto* label = new tk::TLabel(PCenter);
        label->SetFont(Font());
        label->SetShowAccelChar(false);
        label->SetTransparent(false);
        label->SetColor(kSentenceBackground);
        label->SetCaption(SqueezeBlanks(text));
        // Multiplying before dividing keeps rounding errors from adding up over the lines. A
        // window height of 960 puts the tops 64, 128 and 192 pixels below firstTop.
        label->SetTop(firstTop + (i + 1) * Height() / 15);
        sentenceLabels_.push_back(label);
        if (label->Top() < upperBound_)
            upperBound_ = label->Top() - Height() / 96;
        if (lowerBound_ < label->Top())
            lowerBound_ = label->Top() + label->Height() + Height() / 96;
    }
}

// The complete sentences are measured now because they appear later in the same labels; the box
// then needs no new layout when an answer is revealed.
void TSentaraFormMain::PlaceSentenceBox()
{
    std::vector<std::string> complete;
    for (int j = 0; j < static_cast<int>(sentenceLabels_.size()); ++j)
        complete.push_back(SqueezeBlanks(DisplayText(j, kCompleteSentence)));
    // For a window 1000 wide the limit is 920, so the widest line takes at most 919 and the frame,
    // 40 wider, at most 959.
    const SentenceFit fit = FitSentenceLabels(sentenceLabels_, complete, Width() - 80);

    // A wrapped line is taller than one line: the lines below it move down
    // so that none covers another, and the box grows around them.
    const int gap = Height() / 96;
    for (std::size_t j = 0; j < sentenceLabels_.size(); ++j) {
        tk::TLabel* label = sentenceLabels_[j];
        // Every line gets the same left edge, taken from the widest one; shorter lines are not
        // centred on their own.
        label->SetLeft((Width() - fit.width) / 2);
        if (j > 0) {
            const tk::TLabel* above = sentenceLabels_[j - 1];
            // Going from top to bottom, the line above is already in its final place. If it starts
            // at 464, is 70 high and the gap is 10, a line meant for 528 moves to 544.
            label->SetTop(std::max(label->Top(), above->Top() + above->Height() + gap));
        }
        lowerBound_ = std::max(lowerBound_, label->Top() + label->Height() + gap);
    }

    frameShape->SetLeft(ClientWidth() / 2 - fit.width / 2 - 20);
    frameShape->SetWidth(fit.width + 40);
    frameShape->SetTop(upperBound_ - 20);
    // Leaves 20 pixels above and below the bounds: with 454 and 564 the frame starts at 434, is
    // 150 high and ends at 584.
    frameShape->SetHeight(lowerBound_ + 40 - upperBound_);
    frameShape->Show();
    frameShape->SendToBack();
}

// --- Picture and caption ------------------------------------------------------------

void TSentaraFormMain::ShowTaskPicture()
{
    if (!scenario_->settings.Obrazek)
        return;
    // A missing picture must not leave the colour of an earlier one behind.
    picture->Free();
    const ResourceNames names = PictureNames(scenario_->task.Item());
    // The second name is the fallback and is not looked up here; a negative index from FindEntry
    // means the first is absent.
    const std::string& name = scenario_->archive.FindEntry(names.first) >= 0 ? names.first : names.second;
    picture->LoadJpgFromResDat(name, scenario_->archive);
}

void TSentaraFormMain::ShowCaption()
{
    const int d = Settings().Read().levelSpinnerMax;
    const int categories = static_cast<int>(scenario_->levels.size()) - d;
    // `levels` holds d levels followed by the categories, so category k has index d + k.
    const int v = scenario_->Zestawy ? d + scenario_->settings.Kategoria : scenario_->settings.Poziom;
    // No caption for indexes from 19 up to d - 1, nor from the last entry on. With 30 entries and
    // d at 22 that means 19 to 21, and 29 upwards. The flag is stored in the scenario, and this
    // method never turns it back on.
    if ((19 <= v && v < d) || v >= categories + d - 1)
        scenario_->PodpisObr = false;
    if (scenario_->PodpisObr) {
        captionLabel->SetCaption(" " + CaptionDisplayText(scenario_->task.Item().caption) + " ");
        const int width = picture->getWidth();
        int size = std::max(1, width / 15);
        captionLabel->Font().SetSize(size);
        // Shrinks the font until 10 pixels of the picture's width stay free, stopping at size 1 so
        // that a very long caption cannot loop forever.
        while (captionLabel->Width() > width - 10 && size > 1)
            captionLabel->Font().SetSize(--size);
        // Only after the font is final, since the position is worked out from the label's own
        // width and height.
        PlaceCaptionOnPicture();
        captionLabel->SetTransparent(false);
        captionLabel->BringToFront();
    }
    captionLabel->SetVisible(scenario_->PodpisObr);
}

void TSentaraFormMain::PlaceCaptionOnPicture()
{
    // The caption's lower edge rests on the inner edge of the frame: picture height 400, label 30
    // and frame 8 give a top of 362.
    captionLabel->SetTop(picture->getHeight() - captionLabel->Height() - frameWidth_);
    captionLabel->SetLeft((picture->getWidth() - captionLabel->Width()) / 2);
}

} // namespace sentara
