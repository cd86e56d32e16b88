/*
 * Judges from environment variables, socket files and device nodes whether sound can play, and
 * switches to SDL's dummy driver when none is found. Each folder checked comes from the probe, so
 * a caller can point it elsewhere.
 */
#include "sound_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sentara::host {

SoundProbe SystemSoundProbe()
{
    SoundProbe probe;
    probe.chosenDriver = qEnvironmentVariable("SDL_AUDIODRIVER");
    probe.pulseServer = qEnvironmentVariable("PULSE_SERVER");
    probe.runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return probe;
}

bool SoundOutputAvailable(const SoundProbe& probe)
{
    if (!probe.chosenDriver.isEmpty() || !probe.pulseServer.isEmpty())
        return true;
    QStringList sockets;
    if (!probe.runtimeFolder.isEmpty()) {
        const QDir runtime(probe.runtimeFolder);
        sockets << runtime.filePath(QStringLiteral("pulse/native")) << runtime.filePath(QStringLiteral("pipewire-0"));
    }
    for (const QString& folder : probe.systemServerFolders)
        sockets << QDir(folder).filePath(QStringLiteral("native"));
    // An existing socket file is enough; no connection is tried here.
    for (const QString& socket : sockets) {
        if (QFileInfo::exists(socket))
            return true;
    }
    // Device nodes are listed only with QDir::System. The pattern takes pcmC0D0p but not the
    // capture node pcmC0D0c.
    const QStringList playback =
        QDir(probe.deviceFolder).entryList({QStringLiteral("pcmC*D*p")}, QDir::System | QDir::Files | QDir::Readable);
    return !playback.isEmpty();
}

QString PrepareSoundOutput(const SoundProbe& probe)
{
    if (SoundOutputAvailable(probe))
        return {};
    // Child processes started later inherit this. A probe taken afterwards finds a chosen driver,
    // so a second call gives no notice.
    qputenv("SDL_AUDIODRIVER", "dummy");
    return QCoreApplication::translate(
        "SoundOutput", "Nie znaleziono urządzenia dźwiękowego: ćwiczenie będzie działać bez dźwięku.");
}

} // namespace sentara::host
