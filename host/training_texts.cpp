#include "training_texts.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace sentara::host {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("TrainingTexts", text);
}

} // namespace

bool HasTasks(const TrainingRecord& record)
{
    return record.Total > 0;
}

QString SettingValue(const QString& props, const QString& key)
{
    // Pairs are "KEY=VALUE" joined by "; "; a value never holds "; ".
    const QStringList pairs = props.split(QStringLiteral("; "), Qt::SkipEmptyParts);
    for (const QString& pair : pairs) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (equals > 0 && pair.left(equals) == key)
            return pair.mid(equals + 1).trimmed();
    }
    return {};
}

QString StartSettingText(const TrainingRecord& record, const QString& moduleIdent)
{
    const auto value = [&](const char* name) { return SettingValue(record.Props, moduleIdent + QLatin1String(name)); };
    if (value("CkKategoria") == QLatin1String("1")) {
        const QString set = value("CBKategoria");
        if (!set.isEmpty())
            return Tr("zestaw: %1").arg(set);
    }
    const QString level = value("EPoziom");
    if (!level.isEmpty())
        return Tr("poziom %1").arg(level);
    return QStringLiteral("—");
}

QString LevelText(std::int32_t level)
{
    return level == TrainingRecord::kNoLevel ? QStringLiteral("—") : QString::number(level);
}

QString DurationText(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds / 60) % 60;
    const QString rest = QStringLiteral("%1:%2").arg(hours > 0 ? QString::number(minutes).rightJustified(2, QLatin1Char('0'))
                                                               : QString::number(minutes))
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QStringLiteral("%1:%2").arg(hours).arg(rest) : rest;
}

qint64 ActiveSeconds(const TrainingRecord& record)
{
    return std::max<qint64>(0, SecondsFromDays(record.WorkTime) - SecondsFromDays(record.PauseTime));
}

qint64 PauseSeconds(const TrainingRecord& record)
{
    return std::max<qint64>(0, SecondsFromDays(record.PauseTime));
}

double PercentCorrect(const TrainingRecord& record)
{
    if (record.Total <= 0)
        return 0.0;
    return 100.0 * std::clamp(record.Correct, 0, record.Total) / record.Total;
}

QString DecimalText(double value, int decimals)
{
    return QLocale(QLocale::Polish, QLocale::Poland).toString(value, 'f', decimals);
}

QString StartText(const TrainingRecord& record)
{
    const QDateTime start = DateTimeFromDays(record.StartTime);
    return start.isValid() ? start.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
}

QString ScoreExplanation()
{
    return Tr("Wynik od −100 do 100: 100 – wszystkie odpowiedzi poprawne, 0 – połowa poprawnych, "
              "−100 – żadna poprawna. Poprawki i przekroczenia czasu przybliżają wynik do zera.");
}

QString NoTasksText()
{
    return Tr("bez zadań");
}

} // namespace sentara::host
