/*
 * Turns a stored training into the Polish texts of one table row, with the column titles and the
 * small formatters behind them. TrainingRowTexts takes the record inside a StoredTraining, asks
 * HasNoTasks once, and passes single fields through the level, duration, date and number helpers.
 * Times arrive as fractions of days and are turned into seconds or a date only here. The functions
 * keep no state, so they need no call order.
 */
#include "training_texts.h"

#include "props_text.h"
#include "settings_words.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace sentara::host {
namespace {

QString Tr(const char* text)
{
    // Without an installed translation for this context, Qt returns the source text, so the Polish
    // wording is also the fallback.
    return QCoreApplication::translate("TrainingTexts", text);
}

const QString kDash = QStringLiteral("—");

} // namespace

bool HasNoTasks(const TrainingRecord& record)
{
    return record.Total <= 0;
}

QStringList TrainingColumnTitles()
{
    // The order must match TrainingColumn and the list in TrainingRowTexts; nothing ties the three
    // together at compile time.
    return {Tr("Nr"),           Tr("Data"),         Tr("Początek"),  Tr("Najniższy poziom"),
            Tr("Ostatni poziom"), Tr("Czas aktywny"), Tr("Pauzy"),     Tr("Ukończony"),
            Tr("Poprawne"),     Tr("Błędne"),       Tr("Po czasie"), Tr("Wynik"),
            Tr("Reakcja min / śr. / maks. [s]")};
}

QString ScoreExplanation()
{
    return Tr("Wynik od −100 do 100: 100 – wszystkie odpowiedzi poprawne, 0 – połowa poprawnych,\n"
              "−100 – żadna poprawna. Przekroczenia czasu reakcji i poprawki zbliżają wynik do zera.\n"
              "To średnia z bloków zadań (jeden blok na przejście poziomu).");
}

QString LevelText(int level)
{
    return level == TrainingRecord::kNoLevel || level <= 0 ? kDash : QString::number(level);
}

QString DurationText(double days)
{
    const qint64 seconds = std::max<qint64>(0, SecondsFromDays(days));
    const qint64 hours = seconds / 3600;
    // Minutes are padded only when hours precede them: 754 s gives "12:34", 3725 s gives "02:05"
    // here and "1:02:05" below.
    const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                          .arg(hours > 0 ? (seconds / 60) % 60 : seconds / 60, hours > 0 ? 2 : 1, 10,
                                               QLatin1Char('0'))
                                          .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QStringLiteral("%1:%2").arg(hours).arg(minutesAndSeconds) : minutesAndSeconds;
}

double ActiveDays(const TrainingRecord& record)
{
    return std::max(0.0, record.WorkTime - record.PauseTime);
}

QString SecondsText(double seconds)
{
    return QLocale(QLocale::Polish).toString(seconds, 'f', 1);
}

QString DateText(double days)
{
    const QDateTime moment = DateTimeFromDays(days);
    return moment.isValid() ? moment.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

double PercentCorrect(const TrainingRecord& record)
{
    // The 100.0 comes first so the division is done in floating point: 3 of 4 gives 75, not 0.
    return record.Total > 0 ? 100.0 * record.Correct / record.Total : 0.0;
}

QString DecimalText(double value, int decimals)
{
    return QLocale(QLocale::Polish).toString(value, 'f', decimals);
}

QString NoTasksText()
{
    return Tr("bez zadań");
}

QStringList TrainingRowTexts(const StoredTraining& training)
{
    const TrainingRecord& r = training.record;
    const bool none = HasNoTasks(r);
    const QString reactions =
        none ? kDash
             : QStringLiteral("%1 / %2 / %3")
                   .arg(SecondsText(r.MinReaction), SecondsText(r.AvgReaction), SecondsText(r.MaxReaction));
    // Without tasks, levels, completion, score and reactions are replaced, while times and answer
    // counts still show. Completed means Percent of at least 99, so 98.5 reads "nie".
    return {QString::number(training.trainingNumber),
            DateText(r.StartTime),
            StartChoiceText(ParseProps(r.Props)),
            none ? kDash : LevelText(r.LevelStart),
            none ? kDash : LevelText(r.LevelStop),
            DurationText(ActiveDays(r)),
            DurationText(r.PauseTime),
            none ? NoTasksText() : (r.Percent >= 99.0 ? Tr("tak") : Tr("nie")),
            QString::number(r.Correct),
            QString::number(r.Incorrect),
            QString::number(r.TimeExp),
            none ? kDash : DecimalText(static_cast<double>(r.Score), 1),
            reactions};
}

} // namespace sentara::host
