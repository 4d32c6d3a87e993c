#pragma once
// A root with the SCPI parser management service, the test component activated with the test tree, and
// one client context; messages go in as bytes and responses come out as text.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ScpiTestComponent.h"
#include "ScpiTestTree.h"
#include "TempHome.h"
#include "generator/BtLogSink.h"
#include "generator/CBtRootObject.h"
#include "generator/scpi/ScpiServiceInstall.h"

namespace scpitest {

class ScpiServiceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        BtErrorLog().UseMemory();
        BtTraceLog().UseMemory();
        m_root.Attach(CBtRootObject::Create());
        ASSERT_EQ(BtInstallScpiParserManagement(static_cast<IBTInterfaceRegistration*>(m_root), &m_service), S_OK);
        m_component.Attach(ScpiTestComponent::Create());
        ASSERT_TRUE(m_component);
        ASSERT_EQ(m_component->Activate(m_service, TestTreeBytes()), S_OK);
        ASSERT_EQ(m_service->CreateClientContext(&m_context), S_OK);
    }
    void TearDown() override {
        m_context.Release();
        if (m_component) {
            EXPECT_EQ(m_component->Deactivate(), S_OK);
        }
        m_component.Release();
        BtRemoveScpiParserManagement(static_cast<IBTInterfaceRegistration*>(m_root));
        m_service.Release();
        m_root.Release();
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
    CSmartPtr<CBtRootObject> m_root;
    CSmartPtr<CScpiParserManagement> m_service;
    CSmartPtr<ScpiTestComponent> m_component;
    CSmartPtr<IBTScpiClientContext> m_context;
};

}  // namespace scpitest
