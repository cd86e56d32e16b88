// The level view the task choice draws from gives, at every position, the
// item stored there, with its sentence count. The levels below repeat
// sentence frames, which must not fold positions together.
#include "model/scenario_level_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sentara {
namespace {

// The two lists run in parallel, and the length of before alone sets how many sentences an item
// gets.
struct Sentences {
    std::vector<std::string> before;
    std::vector<std::string> after;
};

// Every sentence of the item gets the same answer, so two items can share a frame and still differ
// in picture or answer.
CCwSentara Item(const Sentences& s, const std::string& picture, const std::string& answer = "slowo")
{
    CCwSentara item(static_cast<int>(s.before.size()));
    item.pictureName = picture;
    for (std::size_t i = 0; i < s.before.size(); ++i) {
        item.SetBeforeText(static_cast<int>(i), s.before[i]);
        // A shorter after list leaves the remaining sentences with an empty after-text; entries
        // beyond the length of before are ignored.
        item.SetAfterText(static_cast<int>(i), i < s.after.size() ? s.after[i] : "");
        item.SetAnswer(static_cast<int>(i), answer);
    }
    return item;
}

CPoziom<CCwSentara> Level(const std::vector<CCwSentara>& items)
{
    CPoziom<CCwSentara> level;
    for (const CCwSentara& item : items)
        level.Add(item);
    return level;
}

// Checks a freshly built view against the level itself, position by position, then the two totals
// and the positions outside. The level must outlive the call's view, which is compared by address.
void ExpectSameAsTheLevel(const CPoziom<CCwSentara>& level)
{
    LevelView view;
    view.Build(level);
    // A failed ASSERT leaves only this helper, so a caller looping over cases still runs the
    // remaining ones.
    ASSERT_TRUE(view.IsOf(level));
    ASSERT_EQ(view.Count(), level.Count());
    int singles = 0;
    for (int i = 0; i < level.Count(); ++i) {
        // Addresses are compared, not contents: an item with the same frame from another position
        // would have the right sentence count and still be the wrong one.
        EXPECT_EQ(&view.ItemAt(i), &level.Items()[static_cast<std::size_t>(i)]) << "position " << i;
        EXPECT_EQ(view.SentenceCountAt(i), level.ItemAt(i).sentenceCount) << "position " << i;
        // Items without sentences count among the others, not the singles.
        singles += level.Items()[static_cast<std::size_t>(i)].sentenceCount == 1 ? 1 : 0;
    }
    EXPECT_EQ(view.singles(), singles);
    EXPECT_EQ(view.others(), level.Count() - singles);
    // Just below the range, just past it and well past it; each must give an empty item instead of
    // reading outside the level. For an empty level these are -1, 0 and 5.
    for (int outside : {-1, level.Count(), level.Count() + 5}) {
        EXPECT_EQ(view.ItemAt(outside).sentenceCount, 0) << outside;
        EXPECT_TRUE(view.ItemAt(outside).pictureName.empty()) << outside;
        EXPECT_EQ(view.SentenceCountAt(outside), 0) << outside;
    }
}

TEST(LevelView, EveryPositionGivesItsOwnItem)
{
    const Sentences a{{"Na stole stoi "}, {"."}};
    const Sentences b{{"W budzie mieszka "}, {"."}};
    const Sentences pair{{"Pije ", "W kubku jest "}, {".", "."}};
    // The cut-text case holds items whose joined texts are equal, such as "ab" + "c" and "a" +
    // "bc", so a comparison of joined texts would mix them up.
    const struct {
        const char* name;
        std::vector<CCwSentara> items;
    } cases[] = {
        {"no repeats", {Item(a, "1"), Item(b, "2"), Item(pair, "3")}},
        {"repeated frames stay apart",
         {Item(b, "1"), Item(a, "2"), Item(b, "3", "inne"), Item(pair, "4"), Item(a, "5"), Item(pair, "6"),
          Item(b, "7")}},
        {"texts cut at another place differ",
         {Item({{"ab"}, {"c"}}, "1"), Item({{"a"}, {"bc"}}, "2"), Item({{"a", "b"}, {"", ""}}, "3"),
          Item({{"ab"}, {""}}, "4"), Item({{"ab", ""}, {"", ""}}, "5"), Item({{"a"}, {"bc"}}, "6")}},
        {"same before-texts, other after-texts", {Item({{"x "}, {"."}}, "1"), Item({{"x "}, {"!"}}, "2")}},
        {"items without sentences", {Item({}, "1"), Item(a, "2"), Item({}, "3")}},
        {"empty level", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary level lives until the call returns, so the addresses taken inside stay
        // valid.
        ExpectSameAsTheLevel(Level(c.items));
    }
}

// A large level cycling through a few sentence lists, groups among them.
TEST(LevelView, ManyRepeatsInALargeLevel)
{
    std::vector<CCwSentara> items;
    for (int i = 0; i < 300; ++i) {
        // 7 and 11 share no factor, so the lists come in the order 0, 7, 3, 10, 6 and so on, and
        // each returns after 11 items.
        const int list = (i * 7) % 11;
        Sentences s{{"zdanie " + std::to_string(list) + " "}, {"."}};
        // Lists 0, 3, 6 and 9 become groups of two sentences, so singles and groups are
        // interleaved.
        if (list % 3 == 0)
            s = {{"pierwsze " + std::to_string(list), "drugie "}, {".", "?"}};
        items.push_back(Item(s, std::to_string(i)));
    }
    ExpectSameAsTheLevel(Level(items));
}

TEST(LevelView, BuildingAgainFollowsTheNewLevel)
{
    const Sentences a{{"a "}, {"."}};
    const Sentences b{{"b "}, {"."}};
    // Both levels are named objects because the view is checked against their items after each was
    // built.
    const CPoziom<CCwSentara> first = Level({Item(a, "1"), Item(a, "2"), Item(b, "3")});
    const CPoziom<CCwSentara> second = Level({Item(b, "1"), Item(a, "2")});
    LevelView view;
    view.Build(first);
    view.Build(second);
    EXPECT_FALSE(view.IsOf(first));
    EXPECT_TRUE(view.IsOf(second));
    EXPECT_EQ(&view.ItemAt(0), &second.Items()[0]);
    EXPECT_EQ(&view.ItemAt(1), &second.Items()[1]);
    EXPECT_EQ(view.Count(), 2);
    view.Forget();
    EXPECT_FALSE(view.IsOf(second));
}

// A drawn number becomes the position draw % count, for every number the
// random source gives and level sizes on both sides of its range; the
// numbers past it stand for a larger source.
TEST(LevelView, DrawnNumberGivesItsRemainder)
{
    // With 40009 items a draw up to 32767 is its own position, while 65535 wraps to 25526.
    for (const int count : {1, 2, 3, 7, 300, 1000, 32767, 32768, 40009}) {
        CPoziom<CCwSentara> level;
        for (int i = 0; i < count; ++i)
            level.Add(CCwSentara(1));
        LevelView view;
        view.Build(level);
        for (int draw = 0; draw <= 32767; ++draw)
            ASSERT_EQ(view.PositionOf(draw), draw % count) << "draw " << draw << " of " << count;
        for (const int draw : {32768, 65535, 1 << 24, 2147483646, 2147483647})
            ASSERT_EQ(view.PositionOf(draw), draw % count) << "draw " << draw << " of " << count;
    }
    // A view never built has no count to divide by, and gives position 0.
    EXPECT_EQ(LevelView().PositionOf(12345), 0);
}

} // namespace
} // namespace sentara
