#pragma once
// The component activated on a root with the parser management service and one small test database that
// stands for every database partner: SCPI text goes in through a client context, answers and the error
// queue come out, and the database's values can be read and set beside it.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "ScpiComponentHost.h"
#include "ScpiTestComponent.h"
#include "TempHome.h"
#include "generator/BtLogSink.h"
#include "generator/database/CDbTa.h"
#include "generator/database/DbAccessResult.h"

namespace scpicomponent {

// One step of a command table: a setting leaves no answer and the value at path; a query (path null)
// answers expected; either leaves exactly the error number given (0: none) in the queue.
struct CommandCase {
    std::string message;
    const char* path;
    std::string expected;
    int error;
};

class ScpiComponentFixture : public ::testing::Test {
protected:
    // The test's database description.
    virtual std::string Description() const = 0;

    void SetUp() override {
        BtErrorLog().UseMemory();
        BtTraceLog().UseMemory();
        std::string error;
        ASSERT_TRUE(m_host.Start(Description(), error)) << error;
        ASSERT_EQ(m_service->CreateClientContext(&m_context), S_OK);
    }
    void TearDown() override {
        m_context.Release();
        m_host.Stop();
        BtErrorLog().UseFile();
        BtTraceLog().UseFile();
    }

    // One program message (the line feed is added); its response without the line feed.
    std::string send(std::string_view message) {
        std::string response = scpitest::Exchange(m_context, std::string(message) + "\n");
        if (!response.empty() && response.back() == '\n') response.pop_back();
        return response;
    }

    // The error numbers in the queue, oldest first, read with SYSTem:ERRor? until it answers 0.
    std::vector<int> errors() {
        std::vector<int> numbers;
        for (int i = 0; i < 40; ++i) {
            const int number = std::stoi(send("SYST:ERR?"));
            if (number == 0) break;
            numbers.push_back(number);
        }
        return numbers;
    }

    // The steps in order, each with its answer or value and its error number.
    void runCases(const std::vector<CommandCase>& cases) {
        for (const CommandCase& c : cases) {
            SCOPED_TRACE(c.message.substr(0, 60));
            const std::string answer = send(c.message);
            if (c.path == nullptr) {
                EXPECT_EQ(answer, c.expected);
            } else {
                EXPECT_EQ(answer, "");
                EXPECT_EQ(value(c.path), c.expected);
            }
            EXPECT_EQ(errors(), c.error == 0 ? std::vector<int>{} : std::vector<int>{c.error});
        }
    }

    // A value as the database holds it: a number in digits (a double with %g), a text as it is.
    std::string value(const std::string& path) {
        CSmartPtr<IBTDatabaseTransaction> transaction;
        EXPECT_EQ(m_control->CreateReadTransaction(&transaction), S_OK);
        try {
            const CParValue held = transaction->Read(path).value;
            if (const long* number = std::get_if<long>(&held)) return std::to_string(*number);
            if (const double* real = std::get_if<double>(&held)) {
                char text[32];
                std::snprintf(text, sizeof text, "%g", *real);
                return text;
            }
            if (const std::string* text = std::get_if<std::string>(&held)) return *text;
            if (const auto* bytes = std::get_if<std::vector<signed char>>(&held)) return std::to_string(bytes->size()) + " bytes";
        } catch (CDbAccessResult* refusal) {
            delete refusal;
        }
        return "?";
    }

    void put(const std::string& path, CParValue held) {
        CSmartPtr<IBTDatabaseTransaction> transaction;
        ASSERT_EQ(m_control->CreateWriteTransaction(&transaction), S_OK);
        transaction->Write(path, std::move(held), 0);
        ASSERT_EQ(transaction->Finish(true), S_OK);
    }

    testing_support::TempHome m_home{"pavex-scpi-commands"};
    ScpiComponentHost m_host;
    CSmartPtr<IBTDatabaseGroupNavigation>& m_database = m_host.m_database;
    CSmartPtr<IBTTransactionControl>& m_control = m_host.m_control;
    CSmartPtr<CBtLinkage>& m_linkage = m_host.m_linkage;
    CSmartPtr<CScpiParserManagement>& m_service = m_host.m_service;
    CSmartPtr<IBTScpiCommandHandler>& m_handler = m_host.m_handler;
    CBTPavexScpiParser*& m_component = m_host.m_component;
    CSmartPtr<IBTScpiClientContext> m_context;
};

}  // namespace scpicomponent
