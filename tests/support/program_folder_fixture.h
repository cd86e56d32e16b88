// A test with a program folder of its own (a fresh temporary folder, removed
// afterwards) and a fake clock standing at 2026-12-31 12:00, both installed
// for the test's length: what the module writes beside the running program,
// such as its log, lands there.
#pragma once

#include "platform/clock.h"
#include "platform/program_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace sentara::testing {

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "sentara_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        SetProgramFolder(dir_);
        SetClock(&clock_);
    }
    void TearDown() override
    {
        SetClock(nullptr);
        SetProgramFolder({});
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // The module's log folder in the program folder.
    std::filesystem::path LogFolderPath() const { return dir_ / "Log" / "orv_Sentara"; }

    std::filesystem::path dir_;
    FakeClock clock_;
};

} // namespace sentara::testing
