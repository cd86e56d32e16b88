// Inputs the fuzz targets found faults with, kept as plain cases.
#include "resources/archive.h"
#include "resources/archive_fixture.h"
#include "resources/memistream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace sentara {
namespace {

using namespace sentara::testing;

// A line length that leaves no limit (npos, or any length that does not fit
// a signed size) must still end each line at its line feed; once the line
// feed was taken as part of the line.
TEST(FuzzRegressions, UnlimitedLineLengthStillEndsLinesAtLineFeeds)
{
    TempFolder folder;
    WriteBytes(folder / "a.dat", ArchiveBytes({
                                     {"ab.txt", BytesOf("a\nb")},
                                     {"feeds.txt", BytesOf("\n\nc\n")},
                                     {"one.txt", BytesOf("abc")},
                                 }));
    RESDATFILE archive(folder / "a.dat");
    const struct {
        const char* entry;
        std::vector<std::string> lines;
    } cases[] = {
        {"ab.txt", {"a", "b"}},
        {"feeds.txt", {"", "", "c"}},
        {"one.txt", {"abc"}},
    };
    const std::size_t lengths[] = {
        std::string::npos,
        std::string::npos - 1,
        std::size_t(std::numeric_limits<std::ptrdiff_t>::max()) + 1,
    };
    for (const auto& c : cases) {
        for (const std::size_t length : lengths) {
            memistream stream(archive, c.entry, false);
            std::vector<std::string> lines;
            std::string line;
            while (stream.getline(line, length))
                lines.push_back(line);
            EXPECT_EQ(lines, c.lines) << c.entry << " read with length " << length;
        }
    }
}

} // namespace
} // namespace sentara
