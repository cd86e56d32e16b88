#include "results_relay.h"

#include <cstdio>

namespace sentara::host {
namespace {

// Only the user-interface thread calls modules, so no lock is needed.
std::vector<TrainingRecord>& Queue()
{
    static std::vector<TrainingRecord> queue;
    return queue;
}

} // namespace

void ReceiveResults(const TRN_RESULTS* results)
{
    if (results == nullptr) {
        std::fputs("orvalis-host: a module reported results without a record; ignored\n", stderr);
        return;
    }
    try {
        Queue().push_back(TrainingRecord::FromResults(*results));
    } catch (...) {
        // Nothing may unwind into the module's C code.
        std::fputs("orvalis-host: out of memory while copying training results\n", stderr);
    }
}

std::vector<TrainingRecord> TakeReceivedResults()
{
    std::vector<TrainingRecord> taken;
    taken.swap(Queue());
    return taken;
}

} // namespace sentara::host
