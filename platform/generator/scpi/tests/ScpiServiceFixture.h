#pragma once
// The test instrument with one client context; messages go in as bytes and responses come out as text.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ScpiTestInstrument.h"
#include "ScpiTestTree.h"
#include "TempHome.h"
#include "generator/BtLogSink.h"

namespace scpitest {

class ScpiServiceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_instrument.Start(), S_OK);
        ASSERT_EQ(m_service->CreateClientContext(&m_context), S_OK);
    }
    void TearDown() override {
        m_context.Release();
        EXPECT_EQ(m_instrument.Stop(), S_OK);
        BtErrorLog().UseFile();
        BtTraceLog().UseFile();
    }

    std::string send(std::string_view bytes) { return Exchange(m_context, bytes); }

    // The error numbers in the queue, oldest first, read with SYSTem:ERRor? until it answers 0.
    std::vector<int> errors() {
        std::vector<int> numbers;
        for (int i = 0; i < 40; ++i) {
            const std::string answer = send("SYST:ERR?\n");
            const int number = std::stoi(answer);
            if (number == 0) break;
            numbers.push_back(number);
        }
        return numbers;
    }

    testing_support::TempHome m_home{"pavex-scpi-test"};
    ScpiTestInstrument m_instrument;
    CSmartPtr<CBtRootObject>& m_root = m_instrument.m_root;
    CSmartPtr<CScpiParserManagement>& m_service = m_instrument.m_service;
    CSmartPtr<ScpiTestComponent>& m_component = m_instrument.m_component;
    CSmartPtr<IBTScpiClientContext> m_context;
};

}  // namespace scpitest
