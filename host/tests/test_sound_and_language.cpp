// The host's words about the machine: no sound device, and Qt's own texts
// in Polish.
#include "polish_ui.h"
#include "sound_output.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>


namespace sentara::host {
namespace {

// A file standing in for a socket or a device node: the probe only asks
// whether the name is there.
void Touch(const QString& path)
{
    // Opening the file would fail if its folder were missing, as with the system server's folder,
    // which only this call creates.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(SoundOutput, FindsServerOrDevice)
{
    QTemporaryDir dir;
    const QString runtime = dir.filePath("run");
    const QString devices = dir.filePath("snd");
    QDir().mkpath(runtime);
    QDir().mkpath(devices);
    // Builds a new probe at each call, so a driver or address set by one case does not reach the
    // next.
    const auto probe = [&] {
        SoundProbe p;
        p.runtimeFolder = runtime;
        p.deviceFolder = devices;
        p.systemServerFolders = {dir.filePath("system-pulse")};
        return p;
    };
    // With both folders empty and nothing chosen there is no sound. This shows that each case
    // below succeeds through its own single change.
    EXPECT_FALSE(SoundOutputAvailable(probe()));

    struct Case {
        const char* what;
        std::function<void(SoundProbe&)> make;
    };
    // The first two rows change only the probe and touch no file; the others leave the probe alone
    // and create one file in a place it looks at.
    const Case cases[] = {
        {"chosen driver", [](SoundProbe& p) { p.chosenDriver = "pipewire"; }},
        {"server address", [](SoundProbe& p) { p.pulseServer = "tcp:host"; }},
        {"session server", [&](SoundProbe&) { Touch(runtime + "/pulse/native"); }},
        {"session pipewire", [&](SoundProbe&) { Touch(runtime + "/pipewire-0"); }},
        {"system server", [&](SoundProbe&) { Touch(dir.filePath("system-pulse/native")); }},
        {"playback device", [&](SoundProbe&) { Touch(devices + "/pcmC0D0p"); }},
    };
    for (const Case& c : cases) {
        // Clears the files of the previous case, since a socket left behind would let the next
        // case pass without its own.
        QDir(runtime).removeRecursively();
        QDir(devices).removeRecursively();
        QDir(dir.filePath("system-pulse")).removeRecursively();
        QDir().mkpath(runtime);
        QDir().mkpath(devices);
        SoundProbe p = probe();
        c.make(p);
        EXPECT_TRUE(SoundOutputAvailable(p)) << c.what;
    }
    // A capture device alone plays nothing.
    QDir(devices).removeRecursively();
    // Only the last letter differs from the playback device above. The final case left nothing but
    // its device file, so emptying that one folder was enough; a socket case placed last would
    // need clearing as well.
    Touch(devices + "/pcmC0D0c");
    EXPECT_FALSE(SoundOutputAvailable(probe()));
}

TEST(SoundOutput, SilentDriverAndNotice)
{
    const QByteArray before = qgetenv("SDL_AUDIODRIVER");
    // With the variable unset, the value "dummy" found later can only come from
    // PrepareSoundOutput.
    qunsetenv("SDL_AUDIODRIVER");
    QTemporaryDir dir;
    SoundProbe probe;
    probe.runtimeFolder = dir.path();
    probe.deviceFolder = dir.filePath("none");
    probe.systemServerFolders = {};
    const QString notice = PrepareSoundOutput(probe);
    EXPECT_EQ(notice, QStringLiteral("Nie znaleziono urządzenia dźwiękowego: ćwiczenie będzie działać bez dźwięku."));
    EXPECT_EQ(qgetenv("SDL_AUDIODRIVER"), "dummy");

    // The folders still hold no sound device, so the choice of a driver alone is what silences the
    // notice.
    probe.chosenDriver = QStringLiteral("alsa");
    EXPECT_TRUE(PrepareSoundOutput(probe).isEmpty());
    qputenv("SDL_AUDIODRIVER", before);
}

// Qt's standard buttons speak Polish once the translation is loaded.
TEST(PolishUi, QtButtonsPolish)
{
    // An empty result means success. This has to come before the button box is built, so that its
    // buttons get their texts from the loaded translation.
    ASSERT_TRUE(UsePolish(*QCoreApplication::instance()).isEmpty())
        << "install qt6-translations-l10n for Qt's Polish texts";
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    // The ampersand marks the keyboard shortcut, and a translation may put it before any letter,
    // so it is removed before comparing.
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), QStringLiteral("Anuluj"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Close)->text().remove('&'), QStringLiteral("Zamknij"));
    // QLocale() is the program's default locale, so the decimal comma shows that UsePolish changed
    // that as well as the texts.
    EXPECT_EQ(QLocale().toString(2.5, 'f', 1), QStringLiteral("2,5"));
    // The default locale holds for the whole process; later tests would otherwise format numbers
    // with a comma.
    QLocale::setDefault(QLocale::c());
}

} // namespace
} // namespace sentara::host
