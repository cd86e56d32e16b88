// sentara-window-shots OUTDIR [WIDTHxHEIGHT]
//
// Runs short trainings of the exercise window on a small generated pack and
// saves a PNG of each screen worth looking at: a task with the plain gap,
// with the first-letter hint, with the first-syllable hint, a group of
// sentences, the judgement, the complete sentence, the pause summary and
// the closing message. Without a size it runs itself once for 1024x768 and
// once for 1920x1080: the screen size is fixed when the application starts.
// The ticks are made here, one per step, on a clock that only moves then.
#include "platform/runtime_folder.h"
#include "bitmap_file.h"
#include "exercise/exercise_states.h"
#include "exercise/exercise_window.h"
#include "pictures.h"
#include "platform/files.h"
#include "private_temp_folder.h"
#include "platform/clock.h"
#include "platform/sound_device.h"
#include "platform/text.h"
#include "resources/archive_writer.h"
#include "settings/panel_assignment.h"
#include "settings/sentara_panel_form.h"
#include "shot_program.h"
#include "standard_resources.h"
#include "toolkit/timer.h"
#include "toolkit/virtual_keys.h"
#include "wave_sound.h"

#include <QApplication>
#include <QPixmap>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace sentara;
using namespace sentara::literals;
namespace fs = std::filesystem;

const char* const kMaterial =
    "POZIOM 1\n"
    "POJEDYNCZE 1 kot / Kot\n"
    "1. Na kanapie śpi kot.\n"
    "POJEDYNCZE 1 herbata / Herbata\n"
    "1. Rano piję gorącą herbatę.\n"
    "POJEDYNCZE 1 samochód / Samochód\n"
    "1. Tata myje w garażu samochód.\n"
    "POJEDYNCZE 1 pies / Pies\n"
    "1. W budzie mieszka pies.\n"
    "POJEDYNCZE 1 jabłko / Jabłko\n"
    "1. Dziecko je czerwone jabłko.\n"
    "POJEDYNCZE 1 dom / Dom\n"
    "1. Na wsi stoi dom.\n"
    "POZIOM 2\n"
    "POJEDYNCZE 1 kot / Kot\n"
    "1. Na kanapie śpi kot.\n"
    "CWICZENIE 3 marchewka / Marchewka\n"
    "1. Królik chrupie marchewkę.\n"
    "2. Na grządce rośnie marchewka.\n"
    "3. Do zupy babcia dodaje marchewkę.\n";

struct PictureRecipe {
    const char* name;
    const char* emoji;
};
const PictureRecipe kPictures[] = {
    {"kot", "🐈"}, {"herbata", "🍵"}, {"samochód", "🚗"}, {"marchewka", "🥕"},
    {"pies", "🐕"}, {"jabłko", "🍎"}, {"dom", "🏠"}};

std::vector<std::uint8_t> Silence(double seconds)
{
    pack::WaveSound sound;
    sound.samples.assign(static_cast<std::size_t>(seconds * sound.sampleRate), 0);
    return pack::EncodeWav(sound);
}

fs::path WriteArchive(const fs::path& folder)
{
    std::vector<ArchiveEntry> entries;
    const std::string material = Utf8ToCp1250(kMaterial);
    entries.push_back({"orv_Sentaraekst.txt", std::vector<std::uint8_t>(material.begin(), material.end())});
    for (const PictureRecipe& recipe : kPictures) {
        const QString name = QString::fromUtf8(recipe.name);
        const QString emoji = QString::fromUtf8(recipe.emoji);
        const QImage image = pack::EmojiAvailable(emoji) ? pack::DrawEmojiPicture(emoji, name)
                                                         : pack::DrawWordCard(name);
        entries.push_back({"fot\\"_cp + Utf8ToCp1250(recipe.name) + ".jpg", pack::EncodeJpeg(image)});
    }
    for (const pack::StandardSound& sound : pack::StandardSounds())
        entries.push_back({sound.entryName, Silence(0.2)});
    for (const pack::StandardBitmap& bitmap : pack::StandardBitmaps())
        entries.push_back({bitmap.entryName, pack::EncodeBmp24(bitmap.image)});
    const fs::path path = folder / "orv_Sentara.dat";
    sentara::WriteArchive(entries, path);
    return path;
}

// One training of the window, stepped by a script inside its modal loop.
class Session {
public:
    Session(const fs::path& archive, const fs::path& out, std::string size)
        : out_(out), size_(std::move(size)), scoped_(clock_)
    {
        SetSoundDevice(sound_.get());
        form_ = MakeOffscreenSettingsForm();
        window_ = std::make_unique<TSentaraFormMain>(nullptr, archive, [](const std::string&) {});
        window_->TimerSec->SetInterval(0);
    }
    ~Session()
    {
        window_.reset();
        SetSoundDevice(nullptr);
    }

    bool Set(const char* key, const char* value)
    {
        if (auto error = ApplyPanelSetting(*form_, key, value)) {
            std::fprintf(stderr, "sentara-window-shots: %s\n", error->c_str());
            return false;
        }
        return true;
    }

    void Run(const std::function<void(Session&)>& script)
    {
        window_->SetSettingsForm(form_.get());
        QMetaObject::invokeMethod(
            qApp,
            [this, script] {
                script(*this);
                for (int i = 0; i < 2 && Running(); ++i)
                    tk::PressKey(window_.get(), tk::vk::Escape);
                for (int i = 0; i < 20 && Running(); ++i)
                    Tick();
            },
            Qt::QueuedConnection);
        window_->ShowModal();
    }

    bool Running() const { return window_->Visible() && window_->ModalResult() == tk::mrNone; }
    void Tick()
    {
        clock_.AdvanceSeconds(1);
        if (window_->TimerSec->Enabled())
            window_->TimerSec->Fire();
    }
    bool TickUntil(int state)
    {
        for (int i = 0; i < 200 && Running(); ++i) {
            if (window_->State() == state)
                return true;
            Tick();
        }
        return false;
    }
    // The first task whose picture name holds `word` (others are skipped
    // with numeric-pad +), one tick into it so the status texts show.
    bool TaskWith(const char* word)
    {
        if (!TickUntil(kAnswering))
            return false;
        for (int i = 0; i < 20; ++i) {
            if (Cp1250ToUtf8(window_->scenario().task.Item().pictureName).find(word) != std::string::npos)
                break;
            Press(tk::vk::Add);
        }
        Tick();
        return window_->State() == kAnswering;
    }
    void Press(int key) { tk::PressKey(window_.get(), key); }

    bool Shot(const std::string& name)
    {
        if (!shots::SaveWidgetPicture(window_->Widget(), out_ / (name + "_" + size_ + ".png"), "sentara-window-shots")) {
            ok_ = false;
            return false;
        }
        return true;
    }
    bool ok() const { return ok_; }

private:
    fs::path out_;
    std::string size_;
    FakeClock clock_;
    ScopedClock scoped_;
    std::unique_ptr<SoundDevice> sound_ = MakeNullSoundDevice();
    std::unique_ptr<TSentaraPanelForm> form_;
    std::unique_ptr<TSentaraFormMain> window_;
    bool ok_ = true;
};

bool ShootAll(const fs::path& archive, const fs::path& out, const std::string& size)
{
    bool ok = true;
    auto fail = [&](const char* what) {
        std::fprintf(stderr, "sentara-window-shots: %s did not come\n", what);
        ok = false;
    };

    // Plain gap, then a wrong answer: the judgement and the right answer.
    {
        Session s(archive, out, size);
        ok = s.Set("SentaraCkLitera", "0") && s.Set("Sentara19", "1") && ok;
        s.Run([&](Session& d) {
            if (!d.TaskWith("kot"))
                return fail("the first task");
            d.Shot("task_gap");
            d.Press('N');
            d.Tick();
            d.Shot("judgement_wrong");
            if (!d.TickUntil(kShowAnswer))
                return fail("the right answer");
            d.Shot("answer_after_wrong");
        });
        ok = s.ok() && ok;
    }
    // First letter, a correct answer, a pause, the closing message.
    {
        Session s(archive, out, size);
        s.Run([&](Session& d) {
            if (!d.TaskWith("samochód"))
                return fail("the first task");
            d.Shot("task_first_letter");
            d.Press(tk::vk::Return);
            d.Tick();
            d.Shot("judgement_correct_complete_sentence");
            if (!d.TickUntil(kAnswering))
                return fail("the second task");
            d.Press(tk::vk::Pause);
            d.Shot("pause_summary");
            d.Press(tk::vk::Pause);
            d.Press(tk::vk::Escape);
            d.Shot("closing_message");
        });
        ok = s.ok() && ok;
    }
    // First syllable, single sentences and then a group with the example.
    {
        Session s(archive, out, size);
        ok = s.Set("SentaraCkLitera", "0") && s.Set("Sentara16", "1") && ok;
        s.Run([&](Session& d) {
            if (!d.TaskWith("herbata"))
                return fail("the first task");
            d.Shot("task_first_syllable");
        });
        ok = s.ok() && ok;
    }
    {
        Session s(archive, out, size);
        ok = s.Set("SentaraRBGrupy", "1") && s.Set("SentaraEPoziom", "2") && s.Set("Sentara17", "1") &&
             s.Set("SentaraCkPrezentacjaSluchowaZdan", "1") && ok;
        s.Run([&](Session& d) {
            if (!d.TaskWith("marchewka"))
                return fail("the group task");
            d.Shot("task_group_example");
            d.Press(tk::vk::Return);
            d.Tick();
            d.Shot("group_complete");
        });
        ok = s.ok() && ok;
    }
    // Independent work: "DALEJ".
    {
        Session s(archive, out, size);
        ok = s.Set("SentaraRBSamodzielny", "1") && ok;
        s.Run([&](Session& d) {
            if (!d.TickUntil(kAnswering))
                return fail("the independent task");
            d.Shot("task_independent");
        });
        ok = s.ok() && ok;
    }
    return ok;
}

// The offscreen platform reads its screen from a small configuration file,
// made new in the private temporary folder.
fs::path ScreenConfig(const fs::path& folder, int width, int height)
{
    const fs::path path = folder / ("screen-" + std::to_string(width) + "x" + std::to_string(height) + ".json");
    const std::string text = "{ \"screens\": [ { \"name\": \"shots\", \"x\": 0, \"y\": 0, \"width\": " +
                             std::to_string(width) + ", \"height\": " + std::to_string(height) +
                             ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n";
    if (!WriteNewFile(path, text))
        throw std::runtime_error("cannot write " + path.string());
    return path;
}

// Runs this program again with the arguments as they are, no shell between
// (a folder name holding "$(...)" or quotes is only a name). Its exit status,
// or -1 when it could not be started or did not end normally.
int RunSelf(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ);
    if (started != 0) {
        std::fprintf(stderr, "sentara-window-shots: cannot start itself again: %s\n", std::strerror(started));
        return -1;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// "1024x768" with nothing before or after the two numbers.
bool ParseSize(const char* text, int& width, int& height)
{
    int consumed = 0;
    return std::sscanf(text, "%dx%d%n", &width, &height, &consumed) == 2 && text[consumed] == '\0' &&
           width >= 320 && height >= 240 && width <= 16384 && height <= 16384;
}

int Usage(const char* problem)
{
    std::fprintf(stderr, "sentara-window-shots: %s\nusage: sentara-window-shots OUTDIR [WIDTHxHEIGHT]\n", problem);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt wants a runtime folder; without one it warns on every start.
    sentara::EnsureRuntimeFolder();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::printf("usage: sentara-window-shots OUTDIR [WIDTHxHEIGHT]\n");
        return 0;
    }
    for (const std::string& arg : args)
        if (arg.size() > 1 && arg[0] == '-')
            return Usage(("unknown option " + arg).c_str());
    if (args.size() != 1 && args.size() != 2)
        return Usage(args.empty() ? "missing OUTDIR" : "too many arguments");
    int width = 0;
    int height = 0;
    if (args.size() == 2 && !ParseSize(args[1].c_str(), width, height))
        return Usage(("not a size: " + args[1]).c_str());

    const fs::path out = args[0];
    if (!shots::MakeOutputFolder(out, "sentara-window-shots"))
        return 2;

    if (args.size() == 1) {
        // The screen size is fixed when the application starts: one run per size.
        int failures = 0;
        for (const char* size : {"1024x768", "1920x1080"})
            failures += RunSelf({argv[0], out.string(), size}) != 0;
        return failures == 0 ? 0 : 1;
    }

    bool ok = false;
    try {
        const pack::PrivateTempFolder temp("sentara-window-shots");
        const std::string platform = "offscreen:configfile=" + ScreenConfig(temp.path(), width, height).string();
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        QApplication app(argc, argv);
        ok = ShootAll(WriteArchive(temp.path()), out, args[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sentara-window-shots: %s\n", e.what());
    }
    return ok ? 0 : 1;
}
