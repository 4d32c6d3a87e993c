// Commands through the sink: dispatch by id, INSTrument:SELect on a small database, and each non-zero
// outcome reported once with the header as typed.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CIecSink.h"
#include "ScpiPartners.h"
#include "generator/BtLogSink.h"
#include "generator/BtQueryInterface.h"
#include "generator/database/CParameterDatabase.h"
#include "generator/database/DatabaseDescription.h"
#include "generator/scpi/CScpiOutputBuffer.h"

namespace {

// An error queue that keeps what the sink reports, in order, and answers with a result the test
// chooses. It is reference counted like any COM object, so it is created with new and held by a
// smart pointer.
class RecordingErrorQueue final : public IBTScpiErrorQueue, public com::RefCounted {
public:
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        return BtAnswerQueryInterface(riid, ppv, {{IID_IBTScpiErrorQueue, static_cast<IBTScpiErrorQueue*>(this)}});
    }
    COM_REFCOUNT_METHODS()
    HRESULT ReportError(LONG lCode, BSTR bsDevDepInfo) override {
        // The text is copied into a string of its own, so a test can still read it after the
        // caller has freed the BSTR.
        m_reports.emplace_back(lCode, CBtString(com::bstrView(bsDevDepInfo)).ToUtf8());
        return m_result;
    }
    std::vector<std::pair<LONG, std::string>> m_reports;
    // Returned after the report has been stored, so a report that is made to fail can still be
    // counted.
    HRESULT m_result = S_OK;
};

const char* const kSinkDescription = R"({
  "name": "ScpiSinkTest",
  "parameters": [
    {"path": "DBRemoteGroup:CurrentApplication", "type": "string", "initial": "AV PLAYER"}
  ]
})";

// Drives the sink directly by command id, without the parser engine or a component around it. No
// partner is bound in SetUp; a test that needs the database binds it itself.
class CIecSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        BtErrorLog().UseMemory();
        CDatabaseDescription description;
        std::string error;
        ASSERT_TRUE(ParseDatabaseDescription(kSinkDescription, description, error)) << error;
        m_database.Attach(CParameterDatabase::Create(description, error));
        ASSERT_NE(m_database, nullptr) << error;
        m_queue.Attach(new RecordingErrorQueue());
        m_sink.SetErrorQueue(m_queue);
        m_sink.Init(nullptr, nullptr);
        m_buffer.Attach(CScpiOutputBuffer::Create());
        // The buffer writes into m_answer for the whole test, which lets run() read each answer
        // from there.
        m_buffer->Attach(&m_answer);
    }
    void TearDown() override {
        // m_answer is declared after m_buffer and so is destroyed before it; detaching first keeps
        // the buffer from referring to a string that is gone.
        m_buffer->Detach();
        m_sink.Release();
        // The bound partners are not held by the fixture and would outlast it. Without this step a
        // later test that expects no partner could find the database still bound.
        ReleaseScpiPartners();
        BtErrorLog().UseFile();
    }

    // One command: its answer.
    std::string run(ULONG id, bool bQuery, std::vector<BT_SCPI_PARAMETER> parameters = {}, const char16_t* header = u"HDR") {
        // Emptied before each command, so an empty result means that this command wrote nothing.
        m_answer.clear();
        LONG suffixes[kScpiSuffixCount] = {};
        const CBtString devDepInfo(header);
        // S_OK is demanded of every command sent through here, refused ones included; a refusal is
        // seen in the error queue.
        EXPECT_EQ(m_sink.Execute(id, bQuery ? VARIANT_TRUE : VARIANT_FALSE, suffixes,
                                 static_cast<ULONG>(parameters.size()), parameters.data(), devDepInfo, m_buffer),
                  S_OK);
        return m_answer;
    }
    // The application is chosen by the mnemonic's number alone; the text buffer stays empty.
    static BT_SCPI_PARAMETER application(ULONG id) {
        BT_SCPI_PARAMETER parameter{};
        parameter.eParamType = eBT_SCPI_PARAMTYPE_CHAR;
        parameter.udwSubServiceID = id;
        return parameter;
    }

    CSmartPtr<IBTDatabaseGroupNavigation> m_database;
    CSmartPtr<RecordingErrorQueue> m_queue;
    CSmartPtr<CScpiOutputBuffer> m_buffer;
    std::string m_answer;
    CIecSink m_sink;
};

TEST_F(CIecSinkTest, InstrumentSelectSetsAndAnswersTheCurrentApplication) {
    ASSERT_TRUE(BindScpiPartner(eInstrumentPartner, m_database));
    struct Case {
        ULONG mnemonic;
        const char* answer;
    };
    const Case cases[] = {{53, "AVG"}, {52, "AVPL"}, {54, "TSPL"}};  // AVGenerator, AVPLayer, TSPLayer
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(run(54, false, {application(c.mnemonic)}), "");
        // The setting and its query have different ids, 54 and 162. The answer has no line feed
        // here, unlike one that comes through a client context.
        EXPECT_EQ(run(162, true), c.answer);
    }
    // Another mnemonic is refused and changes nothing.
    EXPECT_EQ(run(54, false, {application(21)}, u"INST:SEL ON"), "");
    // TSPL is the last application the loop selected, so reading it back shows that the refused
    // setting left the database alone.
    EXPECT_EQ(run(162, true), "TSPL");
    // A single report also proves that none of the valid settings and queries before it was
    // reported as an error.
    ASSERT_EQ(m_queue->m_reports.size(), 1u);
    EXPECT_EQ(m_queue->m_reports[0], (std::pair<LONG, std::string>(-100, "INST:SEL ON")));
}

TEST_F(CIecSinkTest, EachNonZeroOutcomeIsReportedOnce) {
    // No partner: INSTrument:SELect cannot reach the database.
    run(54, false, {application(53)}, u"INST:SEL AVG");
    // Queries that need a parameter, and ids beyond the tree.
    for (ULONG id : {66u, 67u, 137u, 138u, 161u, 169u, 170u}) run(id, true, {}, u"Q");
    // Settings of query ids.
    run(56, false, {}, u"S");
    std::vector<LONG> codes;
    for (const auto& [code, text] : m_queue->m_reports) codes.push_back(code);
    // One setting without a partner, seven queries and one setting of a query id make nine
    // commands, and each has to leave exactly one -100.
    EXPECT_EQ(codes, std::vector<LONG>(9, -100));
    EXPECT_EQ(m_queue->m_reports[0].second, "INST:SEL AVG");
}

TEST_F(CIecSinkTest, AFailedReportIsRecordedAndExecutionGoesOn) {
    m_queue->m_result = E_FAIL;
    EXPECT_EQ(run(170, true), "");
    // The queue was asked once although it failed: the report is not tried again, and the failure
    // goes to the error log instead.
    EXPECT_EQ(m_queue->m_reports.size(), 1u);
    bool bRecorded = false;
    for (const std::string& line : BtErrorLog().GetLines()) bRecorded = bRecorded || line.find("hr == S_OK") != std::string::npos;
    EXPECT_TRUE(bRecorded);
}

}  // namespace
