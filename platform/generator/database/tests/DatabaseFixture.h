/*
 * Supplies the descriptions, creation helper, refusal catcher and recording sink that the database
 * tests share. A test parses a description into a live database with CreateTestDatabase, advises a
 * CRecordingSink on it, and wraps accesses expected to fail in RefusalOf. The sink's vectors are
 * filled by notifications and read directly by the tests, so a test should finish synchronously
 * before looking at them.
 */
#pragma once
// A small database for the tests, with a recording sink.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CParameterDatabase.h"
#include "CTaNotification.h"
#include "DbAccessResult.h"

// The first alias has an empty target, so DBRemoteGroup:Setup:Count leads to Setup:Count in this
// same database. The second leads to another database: Player:Position becomes Play:Position in
// TestPlayer, which a test must create before using it.
inline const char* const kGeneratorDescription = R"({
  "name": "TestGenerator",
  "parameters": [
    {"path": "Setup:Frequency", "type": "double", "unit": "Hz", "min": 0, "max": 1e6, "default": 1000, "incr": 10, "initial": 1000},
    {"path": "Setup:Level", "type": "double", "unit": "V", "min": -1, "max": 1, "initial": 0.5},
    {"path": "Setup:Count", "type": "int32", "min": 0, "max": 100, "initial": 7},
    {"path": "Setup:Counter", "type": "int32", "initial": 0},
    {"path": "Setup:Mode", "type": "enum", "values": ["Off", "On", "Auto"], "initial": "On"},
    {"path": "Setup:Output", "type": "enum", "initial": -4, "values": [
      {"text": "Available", "value": -2}, {"text": "Lit", "value": -3}, {"text": "NotAvailable", "value": -4}]},
    {"path": "Setup:Locked", "type": "double", "initial": 3, "enable": 6},
    {"path": "Setup:Name", "type": "string", "initial": "first",
     "specials": [{"id": 1, "text": "none", "state": 2}]},
    {"path": "Setup:Files", "type": "stringArray", "initial": ["a.avs", "b.avs"]},
    {"path": "Setup:Bytes", "type": "int8Array", "initial": [1, -2, 3]}
  ],
  "aliases": [
    {"group": "DBRemoteGroup:", "target": ""},
    {"group": "Player:", "target": "Play:", "database": "TestPlayer"}
  ]
})";

inline const char* const kPlayerDescription = R"({
  "name": "TestPlayer",
  "parameters": [
    {"path": "Play:Position", "type": "double", "unit": "s", "min": 0, "max": 3600, "initial": 0}
  ]
})";

// The refusal an access throws, or null when it throws none.
template <class Access>
std::unique_ptr<CDbAccessResult> RefusalOf(Access&& access) {
    // The exception is a heap object thrown by pointer, so the catcher must take ownership.
    // Exceptions of other types pass through.
    try {
        access();
    } catch (CDbAccessResult* result) {
        return std::unique_ptr<CDbAccessResult>(result);
    }
    return nullptr;
}

// Failures are recorded with EXPECT, which does not stop the test, so the result can be null.
inline CSmartPtr<IBTDatabaseGroupNavigation> CreateTestDatabase(const char* json) {
    CDatabaseDescription description;
    std::string error;
    EXPECT_TRUE(ParseDatabaseDescription(json, description, error)) << error;
    CSmartPtr<IBTDatabaseGroupNavigation> navigation;
    navigation.Attach(CParameterDatabase::Create(description, error));
    EXPECT_NE(navigation, nullptr) << error;
    return navigation;
}

// Records the changes of each notification, and the value of one double parameter as the notification's
// own transaction reads it.
class CRecordingSink : public CBTaNotificationSink {
public:
    // With an empty watched path, m_watchedValues stays empty.
    explicit CRecordingSink(std::string watched = {}) : m_watched(std::move(watched)) {}
    STDMETHODIMP Execute(long /*clientCookie*/, TaNotificationData* data) override;

    // Execute holds this while it fills both vectors.
    std::mutex m_mutex;
    std::vector<std::vector<CChangedPath>> m_notifications;
    std::vector<long> m_watchedValues;

private:
    std::string m_watched;
};
