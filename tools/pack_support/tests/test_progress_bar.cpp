/*
 * Checks the text of the progress line and that a bar writes nothing to a plain file.
 */
#include "progress_bar.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace sentara::pack {
namespace {

TEST(ProgressBar, LineShowsTheShareDone)
{
    // The finished count is padded to the width of the total, so the line keeps its length. A
    // total of 0 counts as complete and gives a full bar.
    const struct {
        std::size_t done, total;
        const char* line;
    } cases[] = {
        {0, 10, "speaking [..........]  0/10"},
        {5, 10, "speaking [#####.....]  5/10"},
        {10, 10, "speaking [##########] 10/10"},
        {12, 10, "speaking [##########] 10/10"},  // never past the end
        {0, 0, "speaking [##########] 0/0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgressBar::Line("speaking", c.done, c.total, 10), c.line) << c.done << "/" << c.total;
}

TEST(ProgressBar, DrawsNothingIntoAFile)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    {
        // The inner block destroys the bar before the file position is read, so output from its
        // destructor would be noticed as well.
        ProgressBar bar("speaking", file);
        EXPECT_FALSE(bar.Enabled());
        bar.Update(1, 2);
    }
    EXPECT_EQ(std::ftell(file), 0);
    std::fclose(file);
}

} // namespace
} // namespace sentara::pack
