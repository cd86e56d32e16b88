#include "cp1250.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace sentara::host {
namespace {

struct ByteCase {
    unsigned char byte;
    char16_t expected;
};

// The Polish letters, the bytes that differ from Latin-1, and the five
// bytes CP1250 leaves undefined.
constexpr ByteCase kBytes[] = {
    {'A', u'A'},     {0x7F, 0x007F},  {0xA5, u'Ą'},    {0xB9, u'ą'},    {0xC6, u'Ć'},    {0xE6, u'ć'},
    {0xCA, u'Ę'},    {0xEA, u'ę'},    {0xA3, u'Ł'},    {0xB3, u'ł'},    {0xD1, u'Ń'},    {0xF1, u'ń'},
    {0xD3, u'Ó'},    {0xF3, u'ó'},    {0x8C, u'Ś'},    {0x9C, u'ś'},    {0x8F, u'Ź'},    {0x9F, u'ź'},
    {0xAF, u'Ż'},    {0xBF, u'ż'},    {0x80, u'€'},    {0x84, u'„'},    {0x94, u'”'},    {0xA0, 0x00A0},
    {0xFF, u'˙'},    {0x81, 0xFFFD},  {0x83, 0xFFFD},  {0x88, 0xFFFD},  {0x90, 0xFFFD},  {0x98, 0xFFFD},
};

TEST(Cp1250, DecodesEveryByteOfTheTable)
{
    for (const ByteCase& c : kBytes) {
        const char text[] = {static_cast<char>(c.byte)};
        const QString decoded = FromCp1250(text, 1);
        ASSERT_EQ(decoded.size(), 1) << "byte " << int(c.byte);
        EXPECT_EQ(decoded.at(0).unicode(), c.expected) << "byte 0x" << std::hex << int(c.byte);
    }
}

TEST(Cp1250, DecodesAWholeText)
{
    EXPECT_EQ(FromCp1250("Przedmioty r\xF3\xBFne"), QStringLiteral("Przedmioty różne"));
    EXPECT_EQ(FromCp1250("MIN\xA5\xA3 CZAS"), QStringLiteral("MINĄŁ CZAS"));
}

TEST(Cp1250, AFixedFieldStopsAtItsTerminatorOrItsWidth)
{
    const char padded[8] = {'a', 'b', '\0', 'x', 'y', '\0', '\0', '\0'};
    EXPECT_EQ(FromCp1250(padded, sizeof padded), QStringLiteral("ab"));
    // A field filled to the last byte has no terminator: the width bounds it.
    const char full[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(FromCp1250(full, sizeof full), QStringLiteral("abcd"));
}

TEST(Cp1250, NullTextIsEmpty)
{
    EXPECT_TRUE(FromCp1250(nullptr).isEmpty());
    EXPECT_TRUE(FromCp1250(nullptr, 10).isEmpty());
}

} // namespace
} // namespace sentara::host
