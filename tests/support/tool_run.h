// Runs the `sentara` command-line tool (or another program of the build) as
// a separate program, the way a user would, and captures what it prints.
#pragma once

#include <string>
#include <vector>

namespace sentara::testing {

struct ToolRun {
    int status = -1;  // exit status; -1 when the program did not end normally
    std::string out;  // standard output, bytes as written
    std::string err;  // standard error
};

// Runs the `sentara` binary that lies next to the running test program (all
// programs of the build land in one folder). Fails the current test when the
// binary is missing or does not finish within a minute.
ToolRun RunSentara(const std::vector<std::string>& args);

// The same for the program `name` of the build folder, started in
// `workingFolder` (empty: the test's own).
ToolRun RunProgram(const std::string& name, const std::vector<std::string>& args,
                   const std::string& workingFolder = {});

} // namespace sentara::testing
