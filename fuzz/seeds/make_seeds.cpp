// Writes the seed corpus of every fuzz target:
//
//   make_seeds <material.txt> <archive or "-"> <output folder>
//
// <output folder>/<target>/ receives files made from the sample pack (the
// sample material, converted to CP1250, and the built archive when there is
// one) and small hand-made cases, among them damaged ones. Without a built
// archive, a small one is written with the names the sample material asks
// for, so the archive target still starts from a realistic directory.
#include "model/material_loader.h"
#include "model/resource_names.h"
#include "platform/text.h"
#include "resources/archive.h"
#include "resources/archive_writer.h"
#include "seeds/seed_folder.h"
#include "seeds/target_seeds.h"
#include "support/fuzz_support.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace sentara::fuzz {
namespace {

using namespace sentara::literals;
using namespace std::string_view_literals;
using Raw = std::vector<std::uint8_t>;

// Entries other than the material keep this many bytes in a seed: their
// content is not parsed by the reader, and short seeds run faster.
constexpr std::size_t kKeptEntryBytes = 48;

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void AppendInt32(Raw& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(std::uint8_t(value >> shift));
}

// One directory record by hand, for archives the writer refuses to make.
void AppendRecord(Raw& out, std::string_view name, std::int32_t offset, std::int32_t size, std::uint32_t kind)
{
    AppendInt32(out, 0);
    out.insert(out.end(), name.begin(), name.end());
    out.push_back(0);
    AppendInt32(out, std::uint32_t(offset));
    AppendInt32(out, std::uint32_t(size));
    AppendInt32(out, kind);
}

std::vector<CPoziom<CCwSentara>> LoadLevels(const std::string& cp1250Material)
{
    MemoryFile file;
    file.Write(ArchiveImage({{std::string(kMaterialEntry), Bytes(cp1250Material)}}));
    const RESDATFILE archive(file.path());
    std::vector<CPoziom<CCwSentara>> levels;
    LoadMaterial(archive, levels, {});
    return levels;
}

Raw Placeholder(std::string_view name)
{
    const std::string lower = LowerCp1250(name);
    switch (KindFromExtension(lower)) {
    case kKindJpeg:
        return {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00};
    case kKindWave:
        return Bytes("RIFF\x24\x00\x00\x00WAVEfmt "sv);
    case kKindBitmap:
        return Bytes("BM\x46\x00\x00\x00"sv);
    default:
        return Bytes(name);
    }
}

// The entries a pack of this material holds: the material itself, every
// picture and recording it names, and the fixed bitmaps and sounds.
std::vector<ArchiveEntry> EntriesForMaterial(const std::string& cp1250Material)
{
    std::set<std::string> seen;
    std::vector<ArchiveEntry> entries;
    auto add = [&](const std::string& name) {
        if (!name.empty() && name.find('\0') == std::string::npos && seen.insert(LowerCp1250(name)).second)
            entries.push_back({name, Placeholder(name)});
    };
    entries.push_back({std::string(kMaterialEntry), Bytes(cp1250Material)});
    seen.insert(LowerCp1250(kMaterialEntry));
    add("std\\_głośnik.bmp"_cp);
    for (int segment = 0; segment < 4; ++segment)
        add("std\\clock_" + std::to_string(segment) + "_00.bmp");
    add("_ping_dobrze.wav");
    add("prawidłowe wykonanie.wav"_cp);
    for (const CPoziom<CCwSentara>& level : LoadLevels(cp1250Material)) {
        for (const CCwSentara& item : level.Items()) {
            add(PictureNames(item).second);
            for (int i = 0; i < item.sentenceCount; ++i) {
                add(CutOffRecordingNames(item, i).second);
                add(WholeRecordingNames(item, i).second);
            }
        }
    }
    return entries;
}

// The built pack with every entry but the material cut short.
std::vector<ArchiveEntry> EntriesOfPack(const std::filesystem::path& path)
{
    const RESDATFILE pack(path);
    if (pack.status() != 0 || !pack.problem().empty())
        throw std::runtime_error("the sample pack " + path.string() + " does not open cleanly");
    std::vector<ArchiveEntry> entries;
    for (std::size_t i = 0; i < pack.directory().size(); ++i) {
        ArchiveEntry entry{pack.directory()[i].name, {}};
        if (!pack.ReadEntry(int(i), entry.data))
            throw std::runtime_error("the sample pack entry " + Cp1250ToUtf8(entry.name) + " cannot be read");
        if (entry.name != kMaterialEntry && entry.data.size() > kKeptEntryBytes)
            entry.data.resize(kKeptEntryBytes);
        entries.push_back(std::move(entry));
    }
    return entries;
}

void ArchiveSeeds(SeedFolder& seeds, const std::vector<ArchiveEntry>& sample)
{
    seeds.Add("sample_pack.dat", ArchiveImage(sample));
    seeds.Add("small.dat", ArchiveImage({
                               {"orv_Sentaraekst.txt", Bytes("POZIOM 1\nPOJEDYNCZE 1 kot\n1. Tu jest kot.\n")},
                               {"FOT\\Żółw.JPG"_cp, Placeholder("x.jpg")},
                               {"wav\\Śliwka_(Caly).wav"_cp, Placeholder("x.wav")},
                               {"a", {}},
                               {"ab", Bytes("line one\r\nline two\n\nlast")},
                           }));
    seeds.Add("empty.dat", std::string_view());
    seeds.Add("short_count.dat", std::string_view("\x01\x00", 2));
    seeds.Add("no_records.dat", std::string_view("\x00\x00\x00\x00", 4));

    // Damaged directories: a count larger than the records, a negative
    // count, a name without its zero byte, data outside the file, kinds
    // with upper bytes set and the "from the extension" kind.
    Raw more;
    AppendInt32(more, 5);
    AppendRecord(more, "only.txt", 0, 4, 1);
    seeds.Add("count_too_large.dat", more);

    Raw negative;
    AppendInt32(negative, 0xFFFFFFFF);
    AppendRecord(negative, "a.txt", 0, 4, 1);
    seeds.Add("negative_count.dat", negative);

    Raw open;
    AppendInt32(open, 1);
    AppendInt32(open, 0);
    const std::string_view name = "name-without-terminator";
    open.insert(open.end(), name.begin(), name.end());
    seeds.Add("unterminated_name.dat", open);

    Raw ranges;
    AppendInt32(ranges, 5);
    AppendRecord(ranges, "past_end.wav", 40, 1 << 20, 3);
    AppendRecord(ranges, "negative_offset.bmp", -1, 4, 4);
    AppendRecord(ranges, "negative_size.txt", 0, -4, 1);
    AppendRecord(ranges, "Picture.JPEG", 0, 8, 0xFFFFFF00 | kKindUnstated);
    AppendRecord(ranges, "kind_bytes.png", 0, 8, 0x12345600 | kKindUnstated);
    seeds.Add("bad_ranges.dat", ranges);

    // The end of the 256 KiB window: 1028 records of 255 bytes fill it
    // exactly. The count asks for one record more, which lies whole past the
    // window in a file that goes on; in the second file the last record in
    // the window is one byte too long to end inside it.
    constexpr int kFilling = 1028;
    for (const bool cut : {false, true}) {
        Raw full;
        AppendInt32(full, kFilling + 1);
        for (int r = 0; r <= kFilling; ++r) {
            std::string name = std::to_string(10000 + r) + ".txt";
            name.append(238 - name.size() + (cut && r == kFilling - 1 ? 1 : 0), 'n');
            AppendRecord(full, name, 0, 16, 1);
        }
        seeds.Add(cut ? "window_cut.dat" : "window_exact.dat", full);
    }

    // Names equal after lower-casing, and overlapping data.
    Raw twins;
    AppendInt32(twins, 3);
    AppendRecord(twins, "Ą.txt"_cp, 0, 12, 1);
    AppendRecord(twins, "ą.txt"_cp, 4, 12, 1);
    AppendRecord(twins, "ą.TXT"_cp, 0, 0, 1);
    seeds.Add("twin_names.dat", twins);
}

void MaterialSeeds(SeedFolder& seeds, const std::string& cp1250Material)
{
    seeds.Add("sample_material.txt", cp1250Material);
    const std::pair<const char*, const char*> cases[] = {
        {"example.txt",
         "POZIOM 1\nCWICZENIE 2 mama w kuchni / Mama gotuje\n1. Mama kroi chleb.\n2. Mama pije herbatę!\n"},
        {"count_cut.txt", "POZIOM 1\nCWICZENIE 7 a\n1. x a.\n2. x b.\n3. x c.\n4. x d.\nPOZIOM 2\n"},
        {"single.txt", "POZIOM 1\nPOJEDYNCZE 3 kot / Kot\n3, Tu jest kot?\n"},
        {"gap_inside.txt", "POZIOM OKRESLENIA\nPOJEDYNCZE 1 suknia\n1. Ta ... jest czerwona. sukienka\n"},
        {"two_slashes.txt", "KATEGORIA x\nPOJEDYNCZE 1 a b / c / d e f g h i j k l\nzdanie, słowo kot\n"},
        {"crlf_no_final_lf.txt", "POZIOM 1\r\nPOJEDYNCZE 1 kot\r\n1. Kot.\r\nPOZIOM"},
        {"damaged.txt",
         "CWICZENIE 1 before_level\n1. x y.\nPOZIOM 1\nCWICZENIE x bad\nCWICZENIE 0 none\n"
         "CWICZENIE +2 p\n1.\n\t\nPOJEDYNCZE 2147483648 big\nCWICZENIE 2 ends\n1. a b.\n"},
        {"tabs_and_controls.txt", "POZIOM\t1\nPOJEDYNCZE\t1\tkot\x01\t/\tKot\n\x02 1.\tpani_domu(!)\n"},
    };
    for (const auto& [name, text] : cases)
        seeds.Add(name, Utf8ToCp1250(text));
    // Twenty level lines, so the four highest difficulty levels are reached.
    std::string levels;
    for (int i = 0; i < 22; ++i)
        levels += "POZIOM " + std::to_string(i + 1) + "\nPOJEDYNCZE 1 p\n1. Ala ... ma. kota\n";
    seeds.Add("all_levels.txt", levels);
}

void HintSeeds(SeedFolder& seeds, const std::vector<CPoziom<CCwSentara>>& levels)
{
    const char* const words[] = {
        "mama", "kot", "chleb", "herbata", "szkoła", "auto", "krzesło", "ogórek", "dżem", "marchewka",
        "Chleb", "czapka", "Dźwig", "kot?", "kot.!", "pani_domu", "mama.", "Q", "x1y", "ŹDŹBŁO", "",
    };
    int n = 0;
    for (const char* word : words)
        seeds.Add("word_" + std::to_string(n++), Utf8ToCp1250(word));
    // Answers of the sample with their sentence texts, as the task screen
    // gets them: answer, before-text and after-text split by zero bytes.
    std::set<std::string> seen;
    for (const CPoziom<CCwSentara>& level : levels) {
        for (const CCwSentara& item : level.Items()) {
            for (int i = 0; i < item.sentenceCount; ++i) {
                const std::string seed = item.answers[std::size_t(i)] + '\0' + item.beforeTexts[std::size_t(i)] +
                                         '\0' + item.afterTexts[std::size_t(i)];
                if (seen.insert(item.answers[std::size_t(i)]).second)
                    seeds.Add("sample_" + std::to_string(n++), seed);
            }
        }
    }
}

void Cp1250Seeds(SeedFolder& seeds, const std::string& utf8Material)
{
    std::string everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte += char(b);
    seeds.Add("every_byte", everyByte);
    seeds.Add("polish_utf8", std::string_view("Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ „cytat” – … €"));
    // Malformed UTF-8: a stray continuation, a cut sequence, an overlong
    // form, a surrogate, a code point past U+10FFFF, invalid lead bytes.
    seeds.Add("malformed_utf8", std::string_view("a\x80" "b\xC4" "c\xC0\xAF" "d\xED\xA0\x80" "e\xF4\x90\x80\x80"
                                                 "f\xFF\xFE" "g\xE2\x82"));
    seeds.Add("outside_cp1250", std::string_view("日本 ж 😀 ß µ ÿ"));
    // The sample material line by line in UTF-8, a few lines per seed.
    AddInChunksOfLines(seeds, utf8Material);
}

int Run(const std::filesystem::path& materialPath, const std::string& archiveArg, const std::filesystem::path& out)
{
    QuietPlatform();
    const std::string utf8Material = ReadFile(materialPath);
    const std::string cp1250Material = Utf8ToCp1250(utf8Material);
    bool havePack = archiveArg != "-" && std::filesystem::is_regular_file(archiveArg);

    SeedFolder archive(out, "fuzz_archive"), material(out, "fuzz_material"), hints(out, "fuzz_hints"),
        cp1250(out, "fuzz_cp1250");
    std::vector<ArchiveEntry> sample;
    if (havePack) {
        try {
            sample = EntriesOfPack(archiveArg);
        } catch (const std::exception& error) {
            // A pack that is being rebuilt right now, say: the seeds do not need it.
            std::cout << "make_seeds: " << error.what() << "; using the sample material instead\n";
            havePack = false;
        }
    }
    if (!havePack)
        sample = EntriesForMaterial(cp1250Material);
    ArchiveSeeds(archive, sample);
    MaterialSeeds(material, cp1250Material);
    HintSeeds(hints, LoadLevels(cp1250Material));
    Cp1250Seeds(cp1250, utf8Material);

    std::cout << "make_seeds: archive seeds from " << (havePack ? archiveArg : "the sample material (no built pack)")
              << "\n";
    for (const SeedFolder* folder : {&archive, &material, &hints, &cp1250})
        folder->Report();
    WriteMediaAndHostSeeds(out, utf8Material);
    return 0;
}

} // namespace
} // namespace sentara::fuzz

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: make_seeds <material.txt> <archive or -> <output folder>\n";
        return 2;
    }
    try {
        return sentara::fuzz::Run(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "make_seeds: " << error.what() << "\n";
        return 1;
    }
}
