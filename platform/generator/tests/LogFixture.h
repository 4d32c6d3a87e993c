#pragma once
// Tests read the error log and the trace from memory, in a private PAVEX_HOME.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generator/BtLogSink.h"
#include "TempHome.h"

namespace generatortest {

class LogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        BtErrorLog().UseMemory();
        BtTraceLog().UseMemory();
    }
    void TearDown() override {
        BtErrorLog().UseFile();
        BtTraceLog().UseFile();
    }

    static std::vector<std::string> errorLines() { return BtErrorLog().GetLines(); }
    static std::vector<std::string> traceLines() { return BtTraceLog().GetLines(); }

    testing_support::TempHome m_home{"pavex-test"};
};

// The part of a log line after its time stamp.
inline std::string withoutTime(const std::string& line) {
    const auto space = line.find(' ');
    return space == std::string::npos ? line : line.substr(space + 1);
}

}  // namespace generatortest
