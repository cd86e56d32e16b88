/*
 * Keeps one database location as a line of text, works out which location a start uses, opens a
 * location as a store and compares two locations. RememberDatabase writes the text that
 * ChooseStartDatabase later hands to DatabaseLocation::Parse, so both depend on the same form: an
 * absolute path or the display() address, ended by one newline. No state is kept between calls. A
 * failure comes back as text in an error string, together with false, null or an empty location.
 */
#include "database_choice.h"

#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace sentara::host {
namespace {

// A line longer than this is no address a person typed or a dialog wrote.
constexpr qint64 kMaxChoiceBytes = 4096;

} // namespace

QString DatabaseChoicePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("database.txt"));
}

bool RememberDatabase(const QString& choiceFile, const DatabaseLocation& location, QString& error)
{
    // A relative file path would mean another file from another folder.
    const QString text = location.isPostgreSql() ? location.display() : QFileInfo(location.path).absoluteFilePath();
    const QString folder = QFileInfo(choiceFile).absolutePath();
    std::string why;
    // mkpath also succeeds when the folder is already there, so the first save and later ones take
    // the same way.
    if (!QDir().mkpath(folder)) {
        why = "nie można utworzyć folderu " + folder.toStdString();
    } else if (WriteFileAtomically(QFile::encodeName(choiceFile).toStdString(), (text + QLatin1Char('\n')).toStdString(),
                                   &why)) {
        return true;
    }
    error = QStringLiteral("Nie udało się zapamiętać wyboru bazy w pliku %1 (%2); przy następnym "
                           "uruchomieniu program otworzy poprzednio zapamiętaną bazę.")
                .arg(choiceFile, QString::fromStdString(why));
    return false;
}

StartDatabase ChooseStartDatabase(const QString& commandLine, const QString& choiceFile, const QString& defaultPath)
{
    StartDatabase start;
    if (!commandLine.isEmpty()) {
        start.source = StartDatabase::Source::CommandLine;
        // Clearing the location keeps the rule that an error goes with an empty one, whatever
        // Parse had filled in before it failed.
        if (!DatabaseLocation::Parse(commandLine, start.location, start.error))
            start.location = {};
        return start;
    }
    QFile file(choiceFile);
    // A missing file is no error: the source stays Default.
    if (!file.exists()) {
        start.location = DatabaseLocation::File(defaultPath);
        return start;
    }
    start.source = StartDatabase::Source::Remembered;
    const auto refuse = [&](const QString& why) {
        start.error = QStringLiteral("Zapamiętanego wyboru bazy (plik %1) nie można użyć: %2.").arg(choiceFile, why);
        start.location = {};
        return start;
    };
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    // The size is tested before readAll, so an oversized file is never loaded; exactly 4096 bytes
    // still pass.
    if (file.size() > kMaxChoiceBytes)
        return refuse(QStringLiteral("plik jest za duży"));
    // Trimming drops the newline RememberDatabase appends, so the line break test below sees inner
    // breaks only: "a\n" is accepted, "a\nb" refused.
    const QString text = QString::fromUtf8(file.readAll()).trimmed();
    if (text.isEmpty())
        return refuse(QStringLiteral("plik jest pusty"));
    if (text.contains(QLatin1Char('\n')))
        return refuse(QStringLiteral("plik ma więcej niż jeden wiersz"));
    QString error;
    if (!DatabaseLocation::Parse(text, start.location, error))
        return refuse(QStringLiteral("„%1” nie jest ścieżką pliku ani adresem serwera "
                                     "postgresql://UŻYTKOWNIK@SERWER[:PORT]/BAZA bez hasła")
                          .arg(text));
    return start;
}

std::unique_ptr<TrainingStore> OpenDatabase(const DatabaseLocation& location, QString& error)
{
    auto store = std::make_unique<TrainingStore>();
    // A file needs its folder; a server needs nothing here.
    const QString folder = location.isPostgreSql() ? QString() : QFileInfo(location.path).absolutePath();
    if (!folder.isEmpty() && !QDir().mkpath(folder)) {
        error = QStringLiteral("Nie można utworzyć folderu %1.").arg(folder);
        return nullptr;
    }
    if (!store->Open(location)) {
        error = store->error();
        return nullptr;
    }
    return store;
}

bool SameDatabase(const DatabaseLocation& a, const DatabaseLocation& b)
{
    if (a.isPostgreSql() != b.isPostgreSql())
        return false;
    // Servers are compared by address text without resolving names, so a host name and its IP
    // address count as different databases.
    if (a.isPostgreSql())
        return a.display() == b.display();
    const QFileInfo first(a.path);
    const QFileInfo second(b.path);
    // canonicalFilePath is empty for a file that does not exist, so two different missing files
    // would compare as equal; those are compared by absolute path instead.
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

} // namespace sentara::host
