#pragma once
// The AV generator's shipped parameter database for tests, a sink that hands each notification to a
// function, and one-transaction writes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CDbTa.h"
#include "CParameterDatabase.h"
#include "CTaNotification.h"
#include "DatabaseDescription.h"

inline CSmartPtr<IBTDatabaseGroupNavigation> LoadGeneratorDatabase() {
    const char* source = std::getenv("LUMETRA_TEST_SOURCE_DIR");
    CSmartPtr<IBTDatabaseGroupNavigation> navigation;
    if (source == nullptr) {
        ADD_FAILURE() << "LUMETRA_TEST_SOURCE_DIR is not set";
        return navigation;
    }
    std::string error;
    navigation.Attach(CParameterDatabase::Load(
        std::string(source) + "/../../../../../../../data/pavex/database/AVGenerator.json", error));
    EXPECT_NE(navigation, nullptr) << error;
    return navigation;
}

// The current application as the component's host keeps it: one string, "CurrentApplication", which a
// test switches with SwitchApplication.
inline CSmartPtr<IBTDatabaseGroupNavigation> CreateApplicationsDatabase(const char* pszInitial) {
    CDatabaseDescription description;
    std::string error;
    CSmartPtr<IBTDatabaseGroupNavigation> navigation;
    const std::string text = std::string(R"({"name": "TestApplications", "parameters": [)") +
                             R"({"path": "CurrentApplication", "type": "string", "initial": ")" + pszInitial + R"("}]})";
    if (!ParseDatabaseDescription(text, description, error)) {
        ADD_FAILURE() << error;
        return navigation;
    }
    navigation.Attach(CParameterDatabase::Create(description, error));
    EXPECT_NE(navigation, nullptr) << error;
    return navigation;
}

class ForwardingSink : public CBTaNotificationSink {
public:
    explicit ForwardingSink(std::function<void(TaNotificationData*)> forward) : m_forward(std::move(forward)) {}

protected:
    void DoExecute(long, TaNotificationData* pData) override { m_forward(pData); }

private:
    std::function<void(TaNotificationData*)> m_forward;
};

// Writes the values in one transaction and returns after the sinks ran.
inline void Commit(IBTTransactionControl* pControl, const std::vector<std::pair<std::string, CParValue>>& values) {
    CDbTaWrite write{CSmartPtr<IBTTransactionControl>(pControl)};
    for (const auto& [path, value] : values) write->Write(path, value, 0);
    ASSERT_EQ(write.FinishSync(), S_OK);
}

inline void SwitchApplication(IBTDatabaseGroupNavigation* pApplications, const char* pszApplication) {
    Commit(pApplications->GetDatabase()->WriteControl(),
           {{"CurrentApplication", CParValue(std::string(pszApplication))}});
}

inline CParValue ReadValue(IBTDatabaseGroupNavigation* pNavigation, const std::string& path) {
    CDbTaRead read;
    EXPECT_EQ(read.Create(CSmartPtr<IBTTransactionControl>(pNavigation->GetDatabase()->ReadControl())), S_OK);
    CParValue value = read->Read(path).value;
    read.Finish();
    return value;
}
