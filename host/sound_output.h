// Whether the machine can play sound at all. Without a sound server or an
// ALSA playback device the audio libraries the modules use would each print
// their failure on the terminal; the host says once, in words, that the
// exercise runs without sound, and has the modules use the silent driver.
#pragma once

#include <QString>
#include <QStringList>

namespace sentara::host {

struct SoundProbe {
    // SDL_AUDIODRIVER as set by the user: a driver chosen on purpose.
    QString chosenDriver;
    // PULSE_SERVER: a sound server named on purpose.
    QString pulseServer;
    // XDG_RUNTIME_DIR, where the session's sound servers keep their sockets.
    QString runtimeFolder;
    // Folders of a system-wide sound server's socket.
    QStringList systemServerFolders = {QStringLiteral("/run/pulse"), QStringLiteral("/var/run/pulse")};
    // ALSA's device nodes (playback devices are pcmC<card>D<device>p).
    QString deviceFolder = QStringLiteral("/dev/snd");
};

// The probe of this process's environment and machine.
SoundProbe SystemSoundProbe();

// True when something may play sound (or a driver was chosen on purpose).
bool SoundOutputAvailable(const SoundProbe& probe);

// Without any sound output: sets SDL_AUDIODRIVER=dummy for the modules and
// returns the notice to show once, in Polish. Empty when sound may play.
QString PrepareSoundOutput(const SoundProbe& probe);

} // namespace sentara::host
