// A second program on the same database: opens the store at the location
// given, adds (or finds) the patient and stores COUNT trainings, each in its
// own transaction. Tests start two of these at once. Exit status 0 when all
// went in, 1 with the store's message on standard error otherwise.
#include "training_store.h"

#include <QCoreApplication>

#include <cstdio>

using sentara::host::Patient;
using sentara::host::TrainingRecord;
using sentara::host::TrainingStore;

namespace {

int Fail(const TrainingStore& store)
{
    std::fprintf(stderr, "store_worker: %s\n", store.error().toUtf8().constData());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: store_worker LOCATION PATIENT COUNT\n", stderr);
        return 2;
    }
    TrainingStore store;
    if (!store.Open(arguments[1]))
        return Fail(store);
    std::optional<qint64> patient = store.AddPatient(arguments[2]);
    if (!patient) {
        // The other worker may have added the same patient first.
        for (const Patient& known : store.Patients()) {
            if (known.name == arguments[2])
                patient = known.id;
        }
    }
    if (!patient)
        return Fail(store);
    const int count = arguments[3].toInt();
    for (int i = 0; i < count; ++i) {
        TrainingRecord record;
        record.HostArg1 = static_cast<int>(QCoreApplication::applicationPid() % 100000);
        record.HostArg2 = i;
        record.Total = i;
        if (!store.AddTraining(*patient, QStringLiteral("Worker"), record))
            return Fail(store);
    }
    std::printf("stored %d\n", count);
    return 0;
}
