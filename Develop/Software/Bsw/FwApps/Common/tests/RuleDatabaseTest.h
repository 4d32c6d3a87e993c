#pragma once
// The harness of the rule tests: a parameter database made from a small description that binds the
// rules' reference names. Each case is one write transaction on a fresh database, after the writes that
// make its starting state; then the values it expects are read back.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CDbParEnumScalar.h"
#include "CDbParNumScalar.h"
#include "CDbParStringScalar.h"
#include "CParameterDatabase.h"
#include "DatabaseDescription.h"
#include "DbAccessResult.h"

namespace ruletest {

// One write: a number, an enumeration value, whether an enumeration value may be chosen, or a text.
struct Write {
    enum Kind { Number, Enum, Validity, Text } kind;
    const char* path;
    double value = 0;
    long validIndex = 0;
    std::string text = {};
};
inline Write num(const char* path, double value) {
    return {Write::Number, path, value};
}
inline Write en(const char* path, long value) {
    return {Write::Enum, path, static_cast<double>(value)};
}
inline Write validity(const char* path, long index, bool valid) {
    return {Write::Validity, path, valid ? 1.0 : 0.0, index};
}
inline Write text(const char* path, std::string value) {
    return {Write::Text, path, 0, 0, std::move(value)};
}

// What a parameter holds afterwards (numbers and enumeration values alike), or a text.
struct Expect {
    const char* path;
    double value;
};
struct ExpectText {
    const char* path;
    std::string text;
};

struct Case {
    const char* name;
    std::vector<Write> before;  // one transaction, committed first
    std::vector<Write> writes;  // the case's transaction
    std::vector<Expect> expected = {};
    std::vector<ExpectText> texts = {};
};

class RuleDatabaseTest : public ::testing::Test {
protected:
    explicit RuleDatabaseTest(const char* description) : m_description(description) {}
    void TearDown() override { m_navigation.Release(); }

    void Open() {
        m_navigation.Release();  // a database's name is taken while it lives
        CDatabaseDescription description;
        std::string error;
        ASSERT_TRUE(ParseDatabaseDescription(m_description, description, error)) << error;
        m_navigation.Attach(CParameterDatabase::Create(description, error));
        ASSERT_NE(m_navigation, nullptr) << error;
    }
    // Commits the writes in one transaction; the refusal, if any.
    std::unique_ptr<CDbAccessResult> Commit(const std::vector<Write>& writes) {
        if (writes.empty()) return nullptr;
        try {
            CDbTaWrite write(m_navigation->GetDatabase()->WriteControl());
            for (const Write& w : writes) {
                const CBtString path(w.path);
                if (w.kind == Write::Number) {
                    CDbParNumScalar<double>(write, path, 0).SetVal(w.value);
                } else if (w.kind == Write::Enum) {
                    CDbParEnumScalar(write, path, 0).SetVal(static_cast<long>(w.value));
                } else if (w.kind == Write::Validity) {
                    CDbParEnumScalar(write, path, 0).SetValidity(w.validIndex, w.value != 0);
                } else {
                    CDbParStringScalar(write, path, 0).SetVal(w.text.c_str());
                }
            }
            write.FinishSync();
        } catch (CDbAccessResult* result) {
            return std::unique_ptr<CDbAccessResult>(result);
        }
        return nullptr;
    }
    // Enumerations read as their value.
    double Read(const char* path) { return CDbParNumScalar<double>(m_navigation, CBtString(path), 0).Val(); }
    std::string ReadText(const char* path) {
        return CDbParStringScalar(m_navigation, CBtString(path), 0).Val().ToUtf8();
    }
    bool Valid(const char* path, long index) { return CDbParEnumScalar(m_navigation, CBtString(path), 0).Validity(index); }

    // Called between the starting writes and the case's own.
    virtual void BeforeCase() {}

    void Run(const Case& c) {
        SCOPED_TRACE(c.name);
        Open();
        ASSERT_NE(m_navigation, nullptr);
        auto refusal = Commit(c.before);
        ASSERT_EQ(refusal, nullptr) << "refused before the case: reason " << refusal->GetAcceptance().GetErrorReason();
        BeforeCase();
        refusal = Commit(c.writes);
        ASSERT_EQ(refusal, nullptr) << "refused: reason " << refusal->GetAcceptance().GetErrorReason();
        for (const Expect& e : c.expected) {
            SCOPED_TRACE(e.path);
            const double value = Read(e.path);
            EXPECT_FALSE(std::isnan(value));
            EXPECT_DOUBLE_EQ(value, e.value);
        }
        for (const ExpectText& e : c.texts) {
            SCOPED_TRACE(e.path);
            EXPECT_EQ(ReadText(e.path), e.text);
        }
    }

    std::string m_description;
    CSmartPtr<IBTDatabaseGroupNavigation> m_navigation;
};

}  // namespace ruletest
