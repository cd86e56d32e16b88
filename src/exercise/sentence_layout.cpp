#include "exercise/sentence_layout.h"

#include "platform/text.h"
#include "toolkit/label.h"

#include <algorithm>

namespace sentara {

std::string SqueezeBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == ' ' && !out.empty() && out.back() == ' ')
            continue;
        out.push_back(c);
    }
    return out;
}

std::string CaptionDisplayText(std::string_view caption)
{
    std::string text = LowerCp1250(caption);
    if (const auto slash = text.rfind('\\'); slash != std::string::npos)
        text.erase(0, slash + 1);
    if (const auto jpg = text.find(".jpg"); jpg != std::string::npos)
        text.erase(jpg);
    return text;
}

namespace {

// Width of the label at its current font with `text` in it.
int WidthWith(tk::TLabel& label, const std::string& text)
{
    return label.TextWidth(text);
}

// The widest of each label's own text and its complete text, at the
// labels' current fonts.
int WidestText(const std::vector<tk::TLabel*>& labels, const std::vector<std::string>& completeTexts)
{
    int widest = 0;
    for (std::size_t j = 0; j < labels.size(); ++j) {
        tk::TLabel& label = *labels[j];
        widest = std::max(widest, label.Width());
        if (j < completeTexts.size())
            widest = std::max(widest, WidthWith(label, completeTexts[j]));
    }
    return widest;
}

bool AllAtMinimum(const std::vector<tk::TLabel*>& labels)
{
    return std::all_of(labels.begin(), labels.end(),
                       [](const tk::TLabel* label) { return label->Font().Size() <= kMinSentencePoints; });
}

// Lowers every label's font by `step` points, not below the minimum; the
// labels size themselves to their text.
void LowerFonts(const std::vector<tk::TLabel*>& labels, int step)
{
    for (tk::TLabel* label : labels) {
        const int size = label->Font().Size();
        const int lowered = std::max(kMinSentencePoints, size - step);
        if (lowered != size && step > 0)
            label->Font().SetSize(lowered);
        label->AdjustSize();
    }
}

// Height the wrapping label needs for the taller of its two texts.
void WrapLabel(tk::TLabel& label, const std::string& completeText, int width)
{
    const std::string own = label.Caption();
    label.SetWordWrap(true);
    label.SetWidth(width);
    label.SetCaption(completeText);
    const int completeHeight = label.Height();
    label.SetCaption(own);
    label.SetHeight(std::max(label.Height(), completeHeight));
}

} // namespace

SentenceFit FitSentenceLabels(const std::vector<tk::TLabel*>& labels,
                              const std::vector<std::string>& completeTexts, int limit)
{
    SentenceFit fit;
    fit.wrapped.assign(labels.size(), false);
    if (labels.empty())
        return fit;
    int step = 0;
    for (;;) {
        LowerFonts(labels, step);
        fit.width = WidestText(labels, completeTexts);
        if (fit.width < limit || AllAtMinimum(labels))
            break;
        step = 1;
    }
    if (fit.width < limit)
        return fit;

    // At the minimum size and still too wide: the lines that do not fit wrap.
    const int wrapWidth = std::max(1, limit - 1);
    int widest = 0;
    for (std::size_t j = 0; j < labels.size(); ++j) {
        tk::TLabel& label = *labels[j];
        const std::string complete = j < completeTexts.size() ? completeTexts[j] : label.Caption();
        if (std::max(label.Width(), WidthWith(label, complete)) >= limit) {
            WrapLabel(label, complete, wrapWidth);
            fit.wrapped[j] = true;
        }
        widest = std::max(widest, fit.wrapped[j] ? wrapWidth : std::max(label.Width(), WidthWith(label, complete)));
    }
    fit.width = widest;
    return fit;
}

} // namespace sentara
