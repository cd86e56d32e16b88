// The results procedure the host registers with every module.
//
// ResultsCallback carries no context pointer, so the procedure is a plain
// function that copies each record into a process-wide queue. The host
// takes the queue after ShowExerForm returns: the callback itself runs while
// the module closes its window and must not show anything or block.
#pragma once

#include "training_record.h"

#include "sentara/plugin.h"

#include <vector>

namespace sentara::host {

// The procedure to pass to SetCallbackFunction.
void ReceiveResults(const TRN_RESULTS* results);

// Everything received since the last call, oldest first.
std::vector<TrainingRecord> TakeReceivedResults();

} // namespace sentara::host
