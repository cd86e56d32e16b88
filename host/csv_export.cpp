/*
 * Turns stored trainings into a semicolon-separated table with Polish headings, one row per
 * training. Row formats the cells in the order of Header, TrainingsToCsv joins them into lines,
 * TrainingsCsvBytes encodes the text, and ExportTrainingsCsv passes the bytes to WriteFileChecked.
 * Free text goes through CsvField, while numbers and dates are written directly.
 */
#include "csv_export.h"

#include "checked_file.h"
#include "props_text.h"
#include "settings_words.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace sentara::host {
namespace {

// A semicolon, because the numbers use the comma as their decimal sign and are written without
// quotes.
const QChar kSeparator = QLatin1Char(';');

// A decimal number the Polish way: 4,25 rather than 4.25.
QString Number(double value)
{
    // Built once. Group separators are left out so that a large value stays one unbroken number;
    // the format gives up to ten significant digits and no trailing zeros.
    static const QLocale polish = [] {
        QLocale locale(QLocale::Polish);
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale;
    }();
    return polish.toString(value, 'g', 10);
}

QString YesNo(bool yes)
{
    return yes ? QStringLiteral("tak") : QStringLiteral("nie");
}

QString DateText(double days)
{
    const QDateTime moment = DateTimeFromDays(days);
    // A moment that cannot be shown as a date leaves the cell empty.
    return moment.isValid() ? moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

// The headings match the cells of Row by position alone, so a column has to be added, moved or
// removed in both lists.
QStringList Header()
{
    return {QStringLiteral("Pacjent"),
            QStringLiteral("Nr treningu"),
            QStringLiteral("Ćwiczenie"),
            QStringLiteral("Data i godzina"),
            QStringLiteral("Czas aktywny [s]"),
            QStringLiteral("Czas pauz [s]"),
            QStringLiteral("Najniższy poziom"),
            QStringLiteral("Ostatni poziom"),
            QStringLiteral("Poprawne"),
            QStringLiteral("Błędne"),
            QStringLiteral("Zadania"),
            QStringLiteral("Po czasie"),
            QStringLiteral("Pauzy"),
            QStringLiteral("Powtórzenia"),
            QStringLiteral("Poprawki"),
            QStringLiteral("Wynik (od -100 do 100)"),
            QStringLiteral("Reakcja najkrótsza [s]"),
            QStringLiteral("Reakcja najdłuższa [s]"),
            QStringLiteral("Reakcja średnia [s]"),
            QStringLiteral("Ukończony"),
            QStringLiteral("Przerwany klawiszem Esc"),
            QStringLiteral("Ustawienia")};
}

QStringList Row(const QString& patientName, const StoredTraining& training)
{
    const TrainingRecord& r = training.record;
    const bool noTasks = r.Total <= 0;
    // Cells that mean nothing without a task stay empty.
    const auto ifTasks = [noTasks](const QString& text) { return noTasks ? QString() : text; };
    // Pauses are taken off before the change to seconds, and a pause time longer than the work
    // time gives 0 instead of a negative duration.
    const qint64 active = std::max<qint64>(0, SecondsFromDays(r.WorkTime - r.PauseTime));
    // Numbers skip CsvField on purpose of their type: a score of -12,5 stays a number, where
    // CsvField would put an apostrophe before its minus and quote it for the comma. A training
    // counts as finished from 99 percent, and one without tasks gets its own wording instead of
    // yes or no.
    return {CsvField(patientName),
            QString::number(training.trainingNumber),
            CsvField(training.moduleIdent),
            DateText(r.StartTime),
            QString::number(active),
            QString::number(SecondsFromDays(r.PauseTime)),
            // An empty cell where the module recorded no level (its 100).
            ifTasks(r.hasLevelStart() ? QString::number(r.LevelStart) : QString()),
            ifTasks(r.LevelStop != TrainingRecord::kNoLevel ? QString::number(r.LevelStop) : QString()),
            QString::number(r.Correct),
            QString::number(r.Incorrect),
            QString::number(r.Total),
            QString::number(r.TimeExp),
            QString::number(r.Pauses),
            QString::number(r.Replays),
            QString::number(r.Corrections),
            ifTasks(Number(r.Score)),
            ifTasks(Number(r.MinReaction)),
            ifTasks(Number(r.MaxReaction)),
            ifTasks(Number(r.AvgReaction)),
            noTasks ? QStringLiteral("bez zadań") : YesNo(r.Percent >= 99.0),
            YesNo(r.UsrBreak),
            CsvField(SettingsInWords(ParseProps(r.Props)))};
}

} // namespace

QString CsvField(const QString& text)
{
    // Returned early because front() and back() below need at least one character.
    if (text.isEmpty())
        return text;
    QString value = text;
    // A spreadsheet may take a text starting with one of these signs for a formula; the apostrophe
    // makes "=1+1" into "'=1+1".
    if (QStringLiteral("=+-@").contains(value.front()))
        value.prepend(QLatin1Char('\''));
    // Tested after the apostrophe is added, so that it ends up inside the quotes. Commas are
    // quoted too, although the separator here is the semicolon.
    const bool quote = value.contains(kSeparator) || value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) ||
                       value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')) ||
                       value.front() == QLatin1Char(' ') || value.back() == QLatin1Char(' ');
    if (!quote)
        return value;
    // Inner quotes are doubled before the outer pair is added; the other order would double the
    // outer pair as well. The text a;"b" becomes "a;""b""".
    value.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + value + QLatin1Char('"');
}

QString TrainingsToCsv(const QString& patientName, const std::vector<StoredTraining>& trainings)
{
    const QString lineEnd = QStringLiteral("\r\n");
    // The heading line is written even when there are no trainings.
    QString csv = Header().join(kSeparator) + lineEnd;
    for (const StoredTraining& training : trainings)
        csv += Row(patientName, training).join(kSeparator) + lineEnd;
    return csv;
}

QByteArray TrainingsCsvBytes(const QString& patientName, const std::vector<StoredTraining>& trainings)
{
    // The three leading bytes are the UTF-8 byte order mark, by which spreadsheet programs can
    // recognise the encoding and show the Polish letters correctly.
    return QByteArrayLiteral("\xEF\xBB\xBF") + TrainingsToCsv(patientName, trainings).toUtf8();
}

bool ExportTrainingsCsv(const QString& path, const QString& patientName,
                        const std::vector<StoredTraining>& trainings, QString& error)
{
    return WriteFileChecked(path, TrainingsCsvBytes(patientName, trainings), error);
}

} // namespace sentara::host
