#pragma once
// A document of measurements on the demonstration instrument, made and saved by the program's script runner
// off the screen, for the tests of the program on a screen: the program itself writes it as a person's
// session would have.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ScreenDriver.h"

namespace shell_test {

// `samples` measurements into all samples, then the script lines of `beforeSave`, saved as `document`; the
// script is written to `script`. True when the runner ended well (its output is reported otherwise). The
// runner works in the data folder of LUMETRA_HOME, which no other program may be using meanwhile.
inline bool makeMeasuredDocument(const std::filesystem::path& script, const std::filesystem::path& document, int samples,
                                 const std::string& beforeSave = {}) {
    {
        std::ofstream out(script);
        out << "ConnectInstrument 0 => -1\nOpenFile \"\" => -1\nSelectSampleList \"TREE_ALLSAMPLE\" => -1\n";
        for (int i = 0; i < samples; ++i) out << "Measure => -1\n";
        out << beforeSave << "SaveFileAs \"" << document.string() << "\" => -1\nCloseFile => -1\n";
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string previous = platform ? platform : "";
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The sanitized program takes up to about 3 s a measurement on a loaded machine.
    const testing_support::ToolResult made = testing_support::runTool(
        {LUMETRA_PROGRAM, "--script", script.string()}, std::chrono::seconds(300 + 3 * samples));
    if (platform) ::setenv("QT_QPA_PLATFORM", previous.c_str(), 1);
    else ::unsetenv("QT_QPA_PLATFORM");
    EXPECT_EQ(made.status, 0) << made.output;
    return made.status == 0;
}

}  // namespace shell_test
