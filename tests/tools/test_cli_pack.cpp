// sentara pack, run as a separate program: the material a therapist edits
// in UTF-8 goes into the archive as the module reads it, and --tts speaks in
// a private folder. A stand-in for espeak-ng on PATH writes a fixed sound
// and notes where it was asked to write, so no real synthesiser is needed.
#include "platform/text.h"
#include "resources/archive.h"
#include "resources/archive_fixture.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>

namespace sentara {
namespace {

using namespace sentara::testing;
namespace fs = std::filesystem;

const char* const kMaterial = "# Własny materiał\nPOZIOM 1\nPOJEDYNCZE 1 kot / Kot\n1. Na kanapie śpi kot.\n";

// Sets an environment variable for the programs a test starts.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A mono 16-bit wave at 22,050 Hz, what the pack's recordings are.
Bytes PackWave()
{
    const std::uint32_t samples = 2205;
    Bytes out = BytesOf("RIFF");
    AppendInt32(out, 36 + samples * 2);
    const Bytes fmt = BytesOf("WAVEfmt ");
    out.insert(out.end(), fmt.begin(), fmt.end());
    AppendInt32(out, 16);
    out.insert(out.end(), {1, 0, 1, 0});
    AppendInt32(out, 22050);
    AppendInt32(out, 44100);
    out.insert(out.end(), {2, 0, 16, 0});
    const Bytes data = BytesOf("data");
    out.insert(out.end(), data.begin(), data.end());
    AppendInt32(out, samples * 2);
    out.resize(out.size() + samples * 2, 0);
    return out;
}

class CliPackTest : public ::testing::Test {
protected:
    std::string Source() const { return (work / "src").string(); }
    std::string Out() const { return (work / "out.dat").string(); }
    void Material(const std::string& bytes) { WriteBytes(work / "src" / "material.txt", BytesOf(bytes)); }
    std::string Entry(const char* cp1250Name)
    {
        RESDATFILE archive(Out());
        std::vector<std::uint8_t> bytes;
        if (!archive.ReadEntry(archive.FindEntry(cp1250Name), bytes))
            return "(none)";
        return std::string(bytes.begin(), bytes.end());
    }

    // Puts a stand-in "espeak-ng" first on PATH; every call appends the
    // mode and the path of the folder it writes into to synth.log.
    void FakeSynthesiser()
    {
        WriteBytes(work / "bin" / "sound.wav", PackWave());
        const std::string script = "#!/bin/sh\n"
                                   "while [ $# -gt 0 ]; do [ \"$1\" = -w ] && wav=\"$2\"; shift; done\n"
                                   "dir=$(dirname \"$wav\")\n"
                                   "echo \"$(stat -c %a \"$dir\") $dir\" >> '" +
                                   (work / "synth.log").string() + "'\n" + "cp '" +
                                   (work / "bin" / "sound.wav").string() + "' \"$wav\"\n";
        WriteBytes(work / "bin" / "espeak-ng", BytesOf(script));
        chmod((work / "bin" / "espeak-ng").c_str(), 0755);
        path_.emplace("PATH", (work / "bin").string() + ":" + std::getenv("PATH"));
    }
    std::vector<std::string> SynthesiserCalls()
    {
        std::vector<std::string> lines;
        std::ifstream in(work / "synth.log");
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    TempFolder work;
    std::optional<ScopedEnv> path_;
};

// material.txt is the material in every mode, with or without a BOM and
// with Windows line ends; the archive holds it as the module reads it.
TEST_F(CliPackTest, Utf8MaterialGoesInAsTheModulesEntry)
{
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"plain", kMaterial},
        {"with a byte-order mark", std::string("\xEF\xBB\xBF") + kMaterial},
        {"with CR LF", "POZIOM 1\r\nPOJEDYNCZE 1 żółw\r\n1. Idzie żółw.\r\n"},
    };
    for (const auto& c : cases) {
        Material(c.bytes);
        const ToolRun run = RunSentara({"pack", Source(), Out()});
        ASSERT_EQ(run.status, 0) << c.what << run.err;
        std::string expected = c.bytes.starts_with("\xEF\xBB\xBF") ? c.bytes.substr(3) : c.bytes;
        EXPECT_EQ(Entry("orv_Sentaraekst.txt"), Utf8ToCp1250(expected)) << c.what;
        EXPECT_EQ(Entry("material.txt"), "(none)") << c.what;
        EXPECT_EQ(run.out, "packed 1 entry into " + Out() + "\n") << c.what;
    }
}

TEST_F(CliPackTest, ACharacterWindows1250LacksIsRefusedWithLineAndColumn)
{
    FakeSynthesiser();
    Material("POZIOM 1\nPOJEDYNCZE 1 kot\n1. Na kanapie śpi 🐈.\n");
    for (const bool speak : {false, true}) {
        std::vector<std::string> args = {"pack", Source(), Out()};
        if (speak)
            args.insert(args.begin() + 1, "--tts");
        const ToolRun run = RunSentara(args);
        EXPECT_EQ(run.status, 2) << speak;
        EXPECT_NE(run.err.find("material.txt: line 3, column 19: the character U+1F408"), std::string::npos)
            << run.err;
        EXPECT_FALSE(fs::exists(Out()));
    }
    EXPECT_TRUE(SynthesiserCalls().empty());
}

TEST_F(CliPackTest, MaterialMistakesAreReportedWithTheirLines)
{
    Material("POZIOM 1\nCWICZENIE 2 pies\n1. W budzie mieszka pies.\nPOJEDYNCZE 1 kot\n1. Śpi kot.\n");
    const ToolRun run = RunSentara({"pack", Source(), Out()});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("sentara: pack: material.txt line 4: error: this POJEDYNCZE line is read as "
                           "sentence 2 of the CWICZENIE 2 on line 2"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("sentara: pack: the material has 1 error (above)"), std::string::npos) << run.err;
    // Written all the same: the therapist may want to try it.
    EXPECT_EQ(run.out, "packed 1 entry into " + Out() + "\n");
    EXPECT_TRUE(fs::exists(Out()));

    // Warnings alone leave 0.
    Material("POZIOM 1\nPOJEDYNCZE 1 kot\n1. Śpi kot.\nPojedyncze 1 x\n");
    const ToolRun warned = RunSentara({"pack", Source(), Out()});
    EXPECT_EQ(warned.status, 0) << warned.err;
    EXPECT_NE(warned.err.find(": warning: "), std::string::npos) << warned.err;
    EXPECT_EQ(warned.err.find("the material has"), std::string::npos) << warned.err;

    WriteBytes(work / "src" / "orv_Sentaraekst.txt", BytesOf("POZIOM 1\n"));
    const ToolRun both = RunSentara({"pack", Source(), Out()});
    EXPECT_EQ(both.status, 2);
    EXPECT_NE(both.err.find("keep only one of them"), std::string::npos) << both.err;
}

// Speaking takes long; an archive that cannot be written must be known
// before it starts.
TEST_F(CliPackTest, AnUnwritableArchiveIsRefusedBeforeSpeaking)
{
    FakeSynthesiser();
    Material(kMaterial);
    const ToolRun run = RunSentara({"pack", "--tts", Source(), (work / "no" / "such" / "out.dat").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("out.dat"), std::string::npos) << run.err;
    EXPECT_TRUE(SynthesiserCalls().empty());
}

// The synthesiser writes into a folder of a fresh name that only this user
// may enter, gone after the run; the summary counts what it was asked.
TEST_F(CliPackTest, SpeakingHappensInAPrivateFolder)
{
    FakeSynthesiser();
    fs::create_directories(work / "tmp");
    const ScopedEnv tmp("TMPDIR", (work / "tmp").string());
    Material(kMaterial);
    const ToolRun run = RunSentara({"pack", "--tts", Source(), Out()});
    ASSERT_EQ(run.status, 0) << run.err;

    const std::vector<std::string> calls = SynthesiserCalls();
    ASSERT_FALSE(calls.empty());
    const std::regex privateFolder("700 " + (work / "tmp").string() + "/sentara-tts-[A-Za-z0-9]{6}");
    for (const std::string& call : calls)
        EXPECT_TRUE(std::regex_match(call, privateFolder)) << call;
    EXPECT_TRUE(fs::is_empty(work / "tmp"));

    std::smatch spoke;
    ASSERT_TRUE(std::regex_search(run.err, spoke, std::regex("spoke ([0-9]+) texts"))) << run.err;
    EXPECT_EQ(std::stoul(spoke[1]), calls.size()) << run.err;
    EXPECT_NE(Entry(Utf8ToCp1250("wav\\Na kanapie śpi kot_(Caly).wav").c_str()), "(none)");
}

} // namespace
} // namespace sentara
