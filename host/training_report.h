// A patient's trainings as a PDF report: name, period, a table of the
// trainings and the progress chart, on A4 pages.
#pragma once

#include "training_store.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace sentara::host {

// The report as PDF bytes.
QByteArray TrainingReportPdf(const QString& patientName, const std::vector<StoredTraining>& trainings);

// Writes the report to `path`, replacing an earlier file only when the new
// one is complete. False with `error` set (in Polish) otherwise.
bool WriteTrainingReport(const QString& path, const QString& patientName,
                         const std::vector<StoredTraining>& trainings, QString& error);

} // namespace sentara::host
