#include "exercise/exercise_window.h"

#include <gtest/gtest.h>

namespace sentara {

// On wide screens the picture share keeps the sentences above the control panel.
TEST(WindowGeometry, SentencesAbovePanelWhenWide)
{
    const struct {
        float share;
        int width, height;
        float expected;
    } cases[] = {
        {0.4f, 1024, 768, 0.4f},     // 4:3: the share as it is
        {0.29f, 800, 600, 0.29f},
        {0.4f, 1280, 1024, 0.4f},    // narrower than 4:3
        {0.4f, 1920, 1080, 0.3f},    // 16:9: a 4:3 screen's picture, 576 pixels
        {0.29f, 1920, 1200, 0.29f * 1600.0f / 1920.0f},
        {0.4f, 0, 0, 0.4f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(TSentaraFormMain::PictureShare(c.share, c.width, c.height), c.expected)
            << c.width << "x" << c.height;
}

} // namespace sentara
