/*
 * Redraws one terminal line in place: Line builds the text, Update writes it over the previous
 * one, and the destructor moves on to a fresh line.
 */
#include "progress_bar.h"

#include <unistd.h>

#include <algorithm>

namespace sentara::pack {

ProgressBar::ProgressBar(std::string label, std::FILE* stream)
    : label_(std::move(label)), stream_(stream), enabled_(stream && isatty(fileno(stream)))
{
}

ProgressBar::~ProgressBar()
{
    if (drawn_) {
        std::fputc('\n', stream_);
        std::fflush(stream_);
    }
}

std::string ProgressBar::Line(const std::string& label, std::size_t done, std::size_t total, int width)
{
    const std::size_t shown = std::min(done, total);
    // 35 of 100 at width 30 gives 35 * 30 / 100 = 10 marks, rounded down. A total of 0 shows a
    // full bar and avoids dividing by zero.
    const int filled = total ? static_cast<int>(shown * static_cast<std::size_t>(width) / total) : width;
    const std::string count = std::to_string(shown) + "/" + std::to_string(total);
    const std::string totalText = std::to_string(total);
    // The count is right-aligned to the width of "total/total".
    const std::size_t countWidth = 2 * totalText.size() + 1;
    // While the total stays the same, so does the length of the line, and the new one covers the
    // old.
    return label + " [" + std::string(static_cast<std::size_t>(filled), '#') +
           std::string(static_cast<std::size_t>(width - filled), '.') + "] " +
           std::string(countWidth > count.size() ? countWidth - count.size() : 0, ' ') + count;
}

void ProgressBar::Update(std::size_t done, std::size_t total)
{
    if (!enabled_)
        return;
    std::fprintf(stream_, "\r%s", Line(label_, done, total).c_str());
    std::fflush(stream_);
    drawn_ = true;
}

} // namespace sentara::pack
