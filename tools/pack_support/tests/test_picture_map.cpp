/*
 * Checks the text format that assigns pictures to names, one "name = picture" per line. Good lines
 * must end up in the map, and a bad one must raise an error that names its line.
 */
#include "picture_map.h"

#include <gtest/gtest.h>

namespace sentara::pack {
namespace {

TEST(PictureMap, ReadsEmojiCardsAndComments)
{
    // Covers a CRLF line end and an emoji joined from several code points. The "-" is stored as an
    // empty string.
    const PictureMap map = ParsePictureMap("# comment\n\nkot = 🐈\r\nmama w kuchni = 👩‍🍳\nstół = -\n");
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map.at("kot"), "🐈");
    EXPECT_EQ(map.at("mama w kuchni"), "👩‍🍳");
    EXPECT_EQ(map.at("stół"), "");
}

TEST(PictureMap, BadLinesAreNamed)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"kot 🐈\n", "line 1"},
        {"kot = 🐈\n = 🐕\n", "line 2"},
        {"kot = 🐈\n\n# x\nkot = 🐱\n", "line 4: the picture \"kot\" is already listed"},
        {"kot =  \n", "line 1"},
    };
    for (const auto& c : cases) {
        try {
            ParsePictureMap(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const PictureMapError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace sentara::pack
