// Fuzz target: the host's reading of a stored training row
// (TrainingStore::Trainings), and the history export made from it.
//
// The input gives the values of one row of the trainings table: for every
// column after patient_id a type byte (integer, real, text or blob) and the
// value, as a damaged or foreign database may hold them (SQLite keeps any
// type in any column). For every input the row comes back as one training
// without an error; integers that fit their field, and texts that are
// well-formed UTF-8, come back unchanged; the dates and durations the CSV
// export derives from it are made without a fault, and start and end of
// the CSV text are as for any other training.
#include "csv_export.h"
#include "training_store.h"
#include "support/fuzz_support.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <cstring>
#include <limits>

namespace sentara::fuzz {
namespace {

using host::StoredTraining;
using host::TrainingStore;

const char* const kColumns[] = {
    "training_no", "module_ident", "stored_at", "start_time", "work_time", "pause_time",
    "host_arg1", "host_arg2", "level_start", "level_stop", "correct", "incorrect", "total",
    "time_exp", "pauses", "replays", "corrections", "score", "min_reaction", "max_reaction",
    "avg_reaction", "script", "props", "percent", "usr_break",
};
constexpr std::size_t kColumnCount = std::size(kColumns);

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    QVariant NextValue()
    {
        switch (Byte() % 4) {
        case 0: {
            qint64 value = 0;
            Copy(&value, sizeof value);
            return QVariant::fromValue(value);
        }
        case 1: {
            double value = 0;
            Copy(&value, sizeof value);
            return value;
        }
        case 2:
            return QString::fromUtf8(Piece());
        default:
            return Piece();
        }
    }

private:
    std::uint8_t Byte()
    {
        return bytes_.empty() ? 0 : Take(1)[0];
    }
    std::span<const std::uint8_t> Take(std::size_t n)
    {
        n = std::min(n, bytes_.size());
        const auto piece = bytes_.first(n);
        bytes_ = bytes_.subspan(n);
        return piece;
    }
    void Copy(void* target, std::size_t n)
    {
        const auto piece = Take(n);
        std::memcpy(target, piece.data(), piece.size());
    }
    QByteArray Piece()
    {
        const auto piece = Take(Byte());
        return QByteArray(reinterpret_cast<const char*>(piece.data()), qsizetype(piece.size()));
    }

    std::span<const std::uint8_t> bytes_;
};

struct Store {
    TrainingStore store;
    qint64 patient = 0;
};

Store& OpenStore()
{
    static int argc = 1;
    static char name[] = "fuzz_stored_training";
    static char* argv[] = {name, nullptr};
    // Both live to the end of the process and are never destroyed: static
    // destructors would tear the application down before the store's
    // database connection, which then needs it.
    static QCoreApplication* application = new QCoreApplication(argc, argv);  // loads the SQL driver
    static Store* opened = new Store;
    (void)application;
    if (opened->patient == 0) {
        FUZZ_CHECK(opened->store.Open(QStringLiteral(":memory:")));
        opened->patient = opened->store.AddPatient(QStringLiteral("Pacjent")).value_or(0);
        FUZZ_CHECK(opened->patient > 0);
    }
    return *opened;
}

// The store's own connection: an in-memory database is seen by it alone.
QSqlDatabase StoreConnection()
{
    for (const QString& name : QSqlDatabase::connectionNames())
        if (name.startsWith(QStringLiteral("orvalis-store-")))
            return QSqlDatabase::database(name);
    Fail(__FILE__, __LINE__, "the store has no connection");
}

// Writes the row; false when SQLite refuses it (a NOT NULL column given a
// NaN, which SQLite stores as NULL).
bool WriteRow(qint64 patient, const std::vector<QVariant>& values)
{
    QSqlQuery query(StoreConnection());
    FUZZ_CHECK(query.exec(QStringLiteral("DELETE FROM trainings")));
    QString sql = QStringLiteral("INSERT INTO trainings(patient_id");
    for (const char* column : kColumns)
        sql += QStringLiteral(", ") + QLatin1String(column);
    sql += QStringLiteral(") VALUES (?") + QStringLiteral(", ?").repeated(kColumnCount) + QStringLiteral(")");
    FUZZ_CHECK(query.prepare(sql));
    query.addBindValue(patient);
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

bool IntegerFits(const QVariant& value)
{
    if (value.typeId() != QMetaType::LongLong)
        return false;
    const qint64 v = value.toLongLong();
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

bool WellFormedText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString && !value.toString().contains(QChar::ReplacementCharacter);
}

void CheckValues(const StoredTraining& t, const std::vector<QVariant>& values)
{
    const std::pair<std::size_t, std::int32_t> integers[] = {
        {0, t.trainingNumber}, {6, t.record.HostArg1}, {7, t.record.HostArg2}, {8, t.record.LevelStart},
        {9, t.record.LevelStop}, {10, t.record.Correct}, {11, t.record.Incorrect}, {12, t.record.Total},
        {13, t.record.TimeExp}, {14, t.record.Pauses}, {15, t.record.Replays}, {16, t.record.Corrections},
    };
    for (const auto& [column, field] : integers)
        if (IntegerFits(values[column]))
            FUZZ_CHECK(field == values[column].toLongLong());
    const std::pair<std::size_t, const QString*> texts[] = {
        {1, &t.moduleIdent}, {21, &t.record.Script}, {22, &t.record.Props}};
    for (const auto& [column, field] : texts)
        if (WellFormedText(values[column]))
            FUZZ_CHECK(*field == values[column].toString());
}

void CheckDays(double days)
{
    const QDateTime moment = host::DateTimeFromDays(days);
    // Within a few thousand years the conversion goes back to the same time.
    if (std::isfinite(days) && std::abs(days) < 1e6)
        FUZZ_CHECK(moment.isValid() && std::abs(host::DaysFromDateTime(moment) - days) < 1e-8);
    host::SecondsFromDays(days);
}

} // namespace
} // namespace sentara::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sentara;
    using namespace sentara::fuzz;
    Store& s = OpenStore();
    Reader reader({data, size});
    std::vector<QVariant> values;
    for (std::size_t i = 0; i < kColumnCount; ++i)
        values.push_back(reader.NextValue());
    if (!WriteRow(s.patient, values))
        return -1;

    const std::vector<host::StoredTraining> trainings = s.store.Trainings(s.patient);
    FUZZ_CHECK(s.store.error().isEmpty() && trainings.size() == 1);
    CheckValues(trainings[0], values);
    for (const double days : {trainings[0].record.StartTime, trainings[0].record.WorkTime,
                              trainings[0].record.PauseTime})
        CheckDays(days);
    const QString csv = host::TrainingsToCsv(QStringLiteral("Pacjent"), trainings);
    FUZZ_CHECK(csv.startsWith(QStringLiteral("Pacjent;")) && csv.endsWith(QStringLiteral("\r\n")));
    return 0;
}
