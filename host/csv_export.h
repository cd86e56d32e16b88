// A patient's trainings as a CSV file for a spreadsheet in Polish: UTF-8
// with a byte-order mark (so the spreadsheet does not guess another code
// page), Polish column names, fields separated by semicolons and decimal
// commas (a comma separates the decimals in Polish, so a Polish spreadsheet
// splits on semicolons), CRLF line ends, fields with a separator, quote or
// line break quoted as RFC 4180 does. The settings are in the panel's words.
#pragma once

#include "training_store.h"

#include <QString>

#include <vector>

namespace sentara::host {

// The whole CSV text, header line first, without the byte-order mark.
QString TrainingsToCsv(const QString& patientName, const std::vector<StoredTraining>& trainings);

// The bytes of the file: the byte-order mark, then the text in UTF-8.
QByteArray TrainingsCsvBytes(const QString& patientName, const std::vector<StoredTraining>& trainings);

// Writes the CSV to `path` through the checked writer: an existing file is
// replaced only when the new one was written completely. False with `error`
// set otherwise.
bool ExportTrainingsCsv(const QString& path, const QString& patientName,
                        const std::vector<StoredTraining>& trainings, QString& error);

// One CSV field. Text a spreadsheet would run as a formula (starting with
// =, +, - or @) gets a leading apostrophe so it opens as plain text.
QString CsvField(const QString& text);

} // namespace sentara::host
