#include "csv_export.h"

#include "checked_file.h"

#include <QStringList>

namespace sentara::host {
namespace {

QString Number(double value)
{
    return QString::number(value, 'g', 10);
}

QString DateText(double days)
{
    const QDateTime moment = DateTimeFromDays(days);
    return moment.isValid() ? moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

QStringList Header()
{
    return {QStringLiteral("patient"), QStringLiteral("training"), QStringLiteral("module"),
            QStringLiteral("start"), QStringLiteral("work_seconds"), QStringLiteral("pause_seconds"),
            QStringLiteral("level_start"), QStringLiteral("level_stop"), QStringLiteral("correct"),
            QStringLiteral("incorrect"), QStringLiteral("total"), QStringLiteral("timed_out"),
            QStringLiteral("pauses"), QStringLiteral("replays"), QStringLiteral("corrections"),
            QStringLiteral("score"), QStringLiteral("min_reaction"), QStringLiteral("max_reaction"),
            QStringLiteral("avg_reaction"), QStringLiteral("percent"), QStringLiteral("ended_with_esc"),
            QStringLiteral("settings")};
}

QStringList Row(const QString& patientName, const StoredTraining& training)
{
    const TrainingRecord& r = training.record;
    return {CsvField(patientName),
            QString::number(training.trainingNumber),
            CsvField(training.moduleIdent),
            DateText(r.StartTime),
            QString::number(SecondsFromDays(r.WorkTime)),
            QString::number(SecondsFromDays(r.PauseTime)),
            // An empty cell where the module recorded no starting level.
            r.hasLevelStart() ? QString::number(r.LevelStart) : QString(),
            QString::number(r.LevelStop),
            QString::number(r.Correct),
            QString::number(r.Incorrect),
            QString::number(r.Total),
            QString::number(r.TimeExp),
            QString::number(r.Pauses),
            QString::number(r.Replays),
            QString::number(r.Corrections),
            Number(r.Score),
            Number(r.MinReaction),
            Number(r.MaxReaction),
            Number(r.AvgReaction),
            Number(r.Percent),
            r.UsrBreak ? QStringLiteral("1") : QStringLiteral("0"),
            CsvField(r.Props)};
}

} // namespace

QString CsvField(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString value = text;
    if (QStringLiteral("=+-@").contains(value.front()))
        value.prepend(QLatin1Char('\''));
    const bool quote = value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) ||
                       value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')) ||
                       value.front() == QLatin1Char(' ') || value.back() == QLatin1Char(' ');
    if (!quote)
        return value;
    value.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + value + QLatin1Char('"');
}

QString TrainingsToCsv(const QString& patientName, const std::vector<StoredTraining>& trainings)
{
    const QString lineEnd = QStringLiteral("\r\n");
    QString csv = Header().join(QLatin1Char(',')) + lineEnd;
    for (const StoredTraining& training : trainings)
        csv += Row(patientName, training).join(QLatin1Char(',')) + lineEnd;
    return csv;
}

bool ExportTrainingsCsv(const QString& path, const QString& patientName,
                        const std::vector<StoredTraining>& trainings, QString& error)
{
    return WriteFileChecked(path, TrainingsToCsv(patientName, trainings).toUtf8(), error);
}

} // namespace sentara::host
