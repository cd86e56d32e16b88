// A patient's trainings as a CSV file (RFC 4180: comma-separated, fields with
// commas, quotes or line breaks quoted, CRLF line ends, UTF-8).
#pragma once

#include "training_store.h"

#include <QString>

#include <vector>

namespace sentara::host {

// The whole CSV text, header line first.
QString TrainingsToCsv(const QString& patientName, const std::vector<StoredTraining>& trainings);

// Writes the CSV to `path` atomically: an existing file is replaced only when
// the new one was written completely. False with `error` set otherwise.
bool ExportTrainingsCsv(const QString& path, const QString& patientName,
                        const std::vector<StoredTraining>& trainings, QString& error);

// One CSV field. Text a spreadsheet would run as a formula (starting with
// =, +, - or @) gets a leading apostrophe so it opens as plain text.
QString CsvField(const QString& text);

} // namespace sentara::host
