/*
 * Writes the seed files of eight fuzz targets, with one function and one folder for each. A
 * function makes its Folder, which empties the directory, adds valid inputs and then damaged or
 * extreme ones, and the count is printed when the Folder goes out of scope. Pictures and waves
 * come from the builders in media_seeds; the other inputs are byte strings put together by the
 * small helpers ahead of their function. Those layouts are a contract with the targets that read
 * them, so a helper and its target must change together.
 */
#include "seeds/target_seeds.h"

#include "seeds/media_seeds.h"
#include "seeds/seed_folder.h"
#include "sentara/plugin.h"

#include <turbojpeg.h>

#include <QImage>

#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

namespace sentara::fuzz {
namespace {

using Raw = std::vector<std::uint8_t>;

// Tells its count when the target's seeds are written.
class Folder : public SeedFolder {
public:
    using SeedFolder::SeedFolder;
    // Runs while the base part is still alive, so the count can be read. It also runs when a
    // failed Add unwinds the function, and then tells the files written up to that point.
    ~Folder() { Report(); }
};

Raw Cut(Raw bytes, std::size_t size)
{
    // The minimum keeps resize from growing the vector: asking for 30 bytes of a 10-byte image
    // returns the 10 bytes without zero padding.
    bytes.resize(std::min(size, bytes.size()));
    return bytes;
}

void JpegSeeds(const std::filesystem::path& out)
{
    Folder seeds(out, "fuzz_jpeg");
    // The sizes matter with the subsampling: 4:2:0 codes blocks of 16 x 16 pixels, so 17 x 9 needs
    // two blocks across, the second with one real column, and one block down that is only partly
    // filled.
    const struct {
        const char* name;
        int width, height, subsampling;
        bool progressive;
    } cases[] = {
        {"444.jpg", 16, 16, TJSAMP_444, false}, {"422.jpg", 24, 8, TJSAMP_422, false},
        {"420.jpg", 17, 9, TJSAMP_420, false},  {"gray.jpg", 8, 8, TJSAMP_GRAY, false},
        {"progressive.jpg", 32, 16, TJSAMP_420, true}, {"one_pixel.jpg", 1, 1, TJSAMP_444, false},
    };
    for (const auto& c : cases)
        seeds.Add(c.name, GradientJpeg(c.width, c.height, c.subsampling, c.progressive));
    const Raw whole = GradientJpeg(16, 16, TJSAMP_420, false);
    seeds.Add("cut_in_scan.jpg", Cut(whole, whole.size() * 2 / 3));
    seeds.Add("header_only.jpg", Cut(whole, 20));
    seeds.Add("not_a_jpeg", std::string_view("GIF89a\x01\x00\x01\x00"));
}

void BitmapSeeds(const std::filesystem::path& out)
{
    Folder seeds(out, "fuzz_bitmap");
    const struct {
        const char* name;
        QImage::Format format;
    } cases[] = {
        {"rgb32.bmp", QImage::Format_RGB32}, {"rgb888.bmp", QImage::Format_RGB888},
        {"indexed8.bmp", QImage::Format_Indexed8}, {"mono.bmp", QImage::Format_Mono},
        {"argb32.bmp", QImage::Format_ARGB32},
    };
    // Bitmap rows are padded to four bytes and a width of 13 makes that padding necessary: 13
    // bytes become 16 at 8 bits a pixel, and 2 become 4 at 1 bit.
    for (const auto& c : cases)
        seeds.Add(c.name, GradientBitmap(13, 7, c.format));
    seeds.Add("rle8.bmp", RunLengthBitmap(8));
    seeds.Add("rle4.bmp", RunLengthBitmap(4));
    const Raw whole = GradientBitmap(8, 8, QImage::Format_RGB32);
    seeds.Add("cut_pixels.bmp", Cut(whole, whole.size() / 2));
    // The 14-byte file header and 16 of the 40 bytes of the info header, which ends the seed just
    // after the bits per pixel.
    seeds.Add("header_only.bmp", Cut(whole, 30));
    seeds.Add("magic_only.bmp", std::string_view("BM"));
}

void WaveSeeds(const std::filesystem::path& out)
{
    Folder seeds(out, "fuzz_wave");
    WaveShape pcm16;
    seeds.Add("pcm16_mono.wav", WaveImage(pcm16));
    WaveShape pcm8;
    pcm8.channels = 2;
    pcm8.bits = 8;
    pcm8.rate = 22050;
    seeds.Add("pcm8_stereo.wav", WaveImage(pcm8));
    WaveShape pcm24;
    pcm24.bits = 24;
    pcm24.rate = 44100;
    seeds.Add("pcm24.wav", WaveImage(pcm24));
    WaveShape floats;
    floats.format = 3;
    floats.bits = 32;
    seeds.Add("float32.wav", WaveImage(floats));
    WaveShape alaw;
    alaw.format = 6;
    alaw.bits = 8;
    seeds.Add("alaw.wav", WaveImage(alaw));
    // Copied from the A-law shape, so only the format code differs; a change to `alaw` above
    // changes this seed as well.
    WaveShape mulaw = alaw;
    mulaw.format = 7;
    seeds.Add("mulaw.wav", WaveImage(mulaw));
    // IMA ADPCM: 256-byte blocks of 505 samples, told in the extra bytes.
    WaveShape ima;
    ima.format = 0x11;
    ima.bits = 4;
    // Has to be set by hand, since channels * bits / 8 is 0 here. A frame then stands for one
    // block, and two frames make 512 data bytes.
    ima.blockAlign = 256;
    ima.frames = 2;
    // Two little-endian numbers: 2, the count of extra bytes that follow, and 0x01F9 = 505 samples
    // a block. The 4-byte block header carries the first sample and the other 252 bytes hold two
    // each: 1 + 504.
    ima.extra = {2, 0, 0xF9, 0x01};
    seeds.Add("ima_adpcm.wav", WaveImage(ima));
    // A header that claims far more data than the file holds.
    WaveShape claims = pcm16;
    // Only the size in the data chunk changes; the RIFF size still states the 128 data bytes that
    // are there.
    claims.dataSizeField = 0x7FFFFFF0;
    seeds.Add("claims_more.wav", WaveImage(claims));
    // The length is given because the text contains zero bytes: a view made from the pointer alone
    // would end after five bytes.
    seeds.Add("riff_only.wav", std::string_view("RIFF\x24\x00\x00\x00WAVEfmt ", 16));
}

// Switches, pace, then the level, training time, reaction time, minimum
// of tasks, the two thresholds and the repetitions, cut at zero bytes.
std::string SettingsInput(unsigned char switches, signed char pace, std::initializer_list<std::string_view> texts)
{
    // These two bytes are told by position, not by a separator, because a pace of 0 is itself a
    // zero byte.
    std::string input{char(switches), char(pace)};
    for (const std::string_view text : texts) {
        // The zero goes ahead of each text, so an empty one keeps its place: "60", "", "60"
        // becomes 60, two zero bytes, 60. Leaving a text out would shift all later fields.
        input += '\0';
        input += text;
    }
    return input;
}

void SettingsSeeds(const std::filesystem::path& out)
{
    Folder seeds(out, "fuzz_settings");
    seeds.Add("defaults", SettingsInput(1, 1, {"1", "30", "60", "", "60", "80", "1"}));
    seeds.Add("all_on", SettingsInput(15, 2, {"22", "5", "10", "7", "0", "100", "3"}));
    seeds.Add("blanks_signs", SettingsInput(3, 0, {" 12 ", "+7", "-3", "\t4\n", "60", "80", " 2"}));
    seeds.Add("not_numbers", SettingsInput(7, 5, {"1x", "", "abc", "9", "60", "80", "zero"}));
    // The lowest and highest 32-bit integers, then a number one past the highest. The pace of -1
    // is stored as the byte 0xFF.
    seeds.Add("limits", SettingsInput(15, -1, {"-2147483648", "2147483647", "2147483648", "0", "-0", "99", "4"}));
    // The second threshold is spelt with the letter O, so the field that is no number comes after
    // five that are numbers or blank.
    seeds.Add("late_failure", SettingsInput(1, 1, {"3", "30", "60", "", "60", "8O", "1"}));
}

void PackMaterialSeeds(const std::filesystem::path& out, const std::string& utf8Material)
{
    Folder seeds(out, "fuzz_pack_material");
    // Takes the names "sample_0" and on. The names below must differ from these, because Add
    // overwrites a file of the same name and still counts it.
    AddInChunksOfLines(seeds, utf8Material);
    seeds.Add("bom", std::string_view("\xEF\xBB\xBFPOZIOM 1\nPOJEDYNCZE 1 żółw\n1. Tu jest żółw.\n"));
    seeds.Add("crlf", std::string_view("POZIOM 1\r\nPOJEDYNCZE 1 kot\r\n1. Kot – „mruczy”…\r\n"));
    // Valid UTF-8, but the Japanese characters have no code in CP1250.
    seeds.Add("not_cp1250", std::string_view("POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot 日本.\n"));
    // A lead byte followed by a line feed instead of a continuation byte, and a surrogate written
    // as three bytes.
    seeds.Add("malformed", std::string_view("POZIOM 1\nPOJEDYNCZE 1 k\xC4\n1. \xED\xA0\x80 x.\n"));
}

std::string ResultsInput(const TRN_RESULTS& numbers, unsigned char usrBreak, std::string_view script,
                         std::string_view props, double percent)
{
    // Copies the raw memory of the fields laid out before Script, in this machine's byte order.
    // Moving, adding or resizing a field there changes the input format, and the seeds have to be
    // made again.
    std::string input(reinterpret_cast<const char*>(&numbers), offsetof(TRN_RESULTS, Script));
    input += char(usrBreak);
    input += script;
    input += '\0';
    input += props;
    input += '\0';
    // The eight bytes of the double come last and may contain zeros, so they are told by their
    // place after the second separator.
    input.append(reinterpret_cast<const char*>(&percent), sizeof percent);
    return input;
}

void ResultsRecordSeeds(const std::filesystem::path& out)
{
    Folder seeds(out, "fuzz_results_record");
    TRN_RESULTS r{};
    r.StartTime = 46000.5;
    r.WorkTime = 0.01;
    r.PauseTime = 0.001;
    r.HostArg1 = 1;
    r.HostArg2 = 2;
    r.LevelStart = 1;
    r.LevelStop = 3;
    // Kept consistent in the ordinary record: 8 correct and 2 incorrect make the total of 10.
    r.Correct = 8;
    r.Incorrect = 2;
    r.Total = 10;
    r.Score = 60;
    r.MinReaction = 1;
    r.MaxReaction = 9;
    r.AvgReaction = 3.5f;
    // The props text in CP1250: "Poziom" with an acute o and a Polish l.
    seeds.Add("training", ResultsInput(r, 0, "", "SentaraCkEkran=0; SentaraEPoziom=1; Pozi\xF3m=\xB3; ", 99.0));
    seeds.Add("broken_off", ResultsInput(r, 1, "skrypt", "", 0.0));
    TRN_RESULTS odd{};
    odd.StartTime = -1e308;
    // Infinity in IEEE arithmetic, next to a start time close to the lowest finite double.
    odd.WorkTime = 1.0 / 0.0;
    odd.LevelStart = 100;
    odd.MinReaction = 60;
    odd.Score = -100;
    // A break byte that is neither 0 nor 1, text bytes outside ASCII, and a negative zero, whose
    // sign bit makes its bytes differ from those of 0.0.
    seeds.Add("extremes", ResultsInput(odd, 255, "\x80\x81\x98\xFF", "\x01\x7F", -0.0));
    seeds.Add("empty", std::string_view());
}

// One value of a stored row: a type byte (0 integer, 1 real, 2 text,
// 3 blob) and the value; texts and blobs are a length byte and the bytes.
void AppendInteger(std::string& row, std::int64_t value)
{
    // The type byte, then eight bytes in this machine's order, so an integer takes nine bytes
    // whatever its value.
    row += '\0';
    row.append(reinterpret_cast<const char*>(&value), sizeof value);
}
void AppendReal(std::string& row, double value)
{
    row += '\1';
    row.append(reinterpret_cast<const char*>(&value), sizeof value);
}
void AppendPiece(std::string& row, char type, std::string_view text)
{
    row += type;
    // Length and content share the limit of 255, the largest count one byte can state. A text of
    // 300 bytes is stored as the length 255 and its first 255 bytes; an empty one is the type and
    // a zero length.
    row += char(std::min<std::size_t>(text.size(), 255));
    row += text.substr(0, 255);
}

// The columns after patient_id, in the order of the target: training_no,
// module_ident, stored_at, start_time, work_time, pause_time, the eleven
// integers, the four reals, script, props, percent, usr_break.
std::string StoredRow(std::int64_t number, std::string_view ident, double start, std::string_view props,
                      std::string_view intruder)
{
    std::string row;
    AppendInteger(row, number);
    AppendPiece(row, '\2', ident);
    AppendPiece(row, '\2', "2026-12-31T10:00:00Z");
    AppendReal(row, start);
    AppendReal(row, 0.01);
    AppendReal(row, 0.0);
    // Eleven integer columns holding 0, 3, 6 and on to 30. The count must stay in step with the
    // column list above, or every later value lands in the wrong column.
    for (int i = 0; i < 11; ++i) {
        // A non-empty `intruder` takes the place of the fifth integer as a blob. The row keeps its
        // number of columns and only the type of that one is unexpected.
        if (i == 4 && !intruder.empty())
            AppendPiece(row, '\3', intruder);
        else
            AppendInteger(row, i * 3);
    }
    for (const double value : {60.0, 1.0, 9.0, 3.5})
        AppendReal(row, value);
    AppendPiece(row, '\2', "");
    AppendPiece(row, '\2', props);
    AppendReal(row, 99.0);
    AppendInteger(row, 0);
    return row;
}

void StoredTrainingSeeds(const std::filesystem::path& out)
{
    Folder seeds(out, "fuzz_stored_training");
    seeds.Add("plain", StoredRow(1, "Sentara", 46022.4, "SentaraEPoziom=1; ", ""));
    seeds.Add("polish", StoredRow(7, "Sentara", 46022.9, "Poziom=żółw; ", ""));
    seeds.Add("blob_in_number", StoredRow(2, "", 1e300, "", "\xFF\xFE"));
    seeds.Add("far_dates", StoredRow(-5, "x", -7e5, "a=b; ", ""));
}

// Keys and values in turn, cut at zero bytes, CP1250.
std::string PropsInput(std::initializer_list<std::string_view> pieces)
{
    std::string input;
    // A flag instead of a test for empty `input`: with an empty first piece that test would drop
    // the separator, and "", "v" would read as the single piece "v".
    bool first = true;
    for (const std::string_view piece : pieces) {
        if (!first)
            input += '\0';
        input += piece;
        first = false;
    }
    // No zero byte closes the input, so one at the end means that the last piece is empty, as for
    // a key with an empty value.
    return input;
}

void PropsTextSeeds(const std::filesystem::path& out)
{
    Folder seeds(out, "fuzz_props_text");
    seeds.Add("panel", PropsInput({"SentaraCBSzybkosc", "normalne", "SentaraCkEkran", "0", "SentaraEPoziom", "1",
                                   "SentaraRGTryb", "-1", "SentaraUDPoziom", "22"}));
    // The category list in CP1250: "Przedmioty r\xF3\xBFne".
    seeds.Add("polish", PropsInput({"SentaraCBKategoria", "Przedmioty r\xF3\xBFne", "SentaraEPoziom", ""}));
    seeds.Add("free_text", PropsInput({"SentaraCBLiczbaPowtorzen", "3;", "E", "a=b", "K", " x "}));
    // Keys and values that contain the marks of the joined "key=value; " text: outer blanks, an
    // equals sign and a semicolon.
    seeds.Add("ambiguous", PropsInput({" spaced ", "v", "a=b", "c", "k", "one; two"}));
    seeds.Add("text", std::string_view("K1=V1; K2=V2;K3=; =x; ;; K4=v;"));
}

} // namespace

void WriteMediaAndHostSeeds(const std::filesystem::path& out, const std::string& utf8Material)
{
    // The calls do not depend on each other, as each fills its own folder under `out`. An
    // exception from one skips those after it and leaves the folders already written in place.
    JpegSeeds(out);
    BitmapSeeds(out);
    WaveSeeds(out);
    SettingsSeeds(out);
    PackMaterialSeeds(out, utf8Material);
    ResultsRecordSeeds(out);
    StoredTrainingSeeds(out);
    PropsTextSeeds(out);
}

} // namespace sentara::fuzz
