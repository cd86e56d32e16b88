// A one-line progress bar on the terminal for long speaking runs. It draws
// only when the stream is a terminal, so logs and build output stay clean.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace sentara::pack {

class ProgressBar {
public:
    // `label` opens the line ("speaking"); `stream` is usually stderr.
    explicit ProgressBar(std::string label, std::FILE* stream = stderr);
    // Ends the line when something was drawn.
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    bool Enabled() const { return enabled_; }
    void Update(std::size_t done, std::size_t total);

    // The line Update draws, without the leading carriage return:
    // "speaking [#######.............]  35/100".
    static std::string Line(const std::string& label, std::size_t done, std::size_t total, int width = 30);

private:
    std::string label_;
    std::FILE* stream_;
    bool enabled_;
    bool drawn_ = false;
};

} // namespace sentara::pack
