// The bank and measurement type of a document: its file block, first-time notification of the two
// aspects, refusal of a conflicting value, and the mode text it puts in the main frame's status bar.

#include <string>
#include <vector>

#include "Bank.h"
#include "BankListSource.h"
#include "BankWatcher.h"
#include "CMainFrame.h"
#include "DocumentTestSupport.h"
#include "MainWindowDisplay.h"
#include "ModelTestSupport.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace bank_test_file {

namespace {

using namespace model_test;

// Records "<name>:<aspect>" for every call, in order.
class RecordingObserver : public BankObserver {
public:
    RecordingObserver(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void UpdateBank(CBankSubject*) override { m_log.push_back(m_name + ":1"); }
    void UpdateMeasurementType(CBankSubject*) override { m_log.push_back(m_name + ":2"); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

class BankTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        m_bank.Attach(&m_first);
        m_bank.Attach(&m_second);
    }

    Bank m_bank;
    std::vector<std::string> m_log;
    RecordingObserver m_first{m_log, "a"};
    RecordingObserver m_second{m_log, "b"};
};

TEST_F(BankTest, BlockIsBankTypeByteAndTwoReservedInts) {
    m_bank.SetMeasurementType(6);
    m_bank.SetBank(5);
    const Bytes block = stored([&](CArchive& ar) { m_bank.Serialize(ar, false); });
    EXPECT_EQ(block, hex("05000000"    // bank 5
                         "06"          // measurement type 6
                         "00000000"    // reserved
                         "00000000")); // reserved

    m_log.clear();
    Bank back;
    back.Attach(&m_first);
    load(block, [&](CArchive& ar) { back.Serialize(ar, false); });
    EXPECT_EQ(back.GetBank(), 5);
    EXPECT_EQ(back.GetMeasurementType(), 6);
    EXPECT_TRUE(m_log.empty()) << "loading notifies nobody";
}

TEST_F(BankTest, LoadingTakesOnlyKnownTypesAndKeepsCurrentValuesWhenAsked) {
    struct Case {
        const char* block;
        bool keepCurrent;
        int bank;
        int type;
    };
    // The bank starts with bank 2 and type 4.
    const Case cases[] = {
        {"05000000 06 00000000 00000000", false, 5, 6},
        {"00000000 00 00000000 00000000", false, 0, 0},  // a stored "not set" is taken as well
        {"05000000 07 00000000 00000000", false, 5, 4},  // type byte 7 is no measurement type
        {"05000000 ff 00000000 00000000", false, 5, 4},
        {"05000000 06 00000000 00000000", true, 2, 4},   // a template's values never replace the document's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        Bank bank;
        bank.SetMeasurementType(4);
        bank.SetBank(2);
        load(hex(c.block), [&](CArchive& ar) { bank.Serialize(ar, c.keepCurrent); });
        EXPECT_EQ(bank.HasBank() ? bank.GetBank() : 0, c.bank);
        EXPECT_EQ(bank.GetMeasurementType(), c.type);
    }
}

TEST_F(BankTest, TruncatedBlockEndsInAnArchiveException) {
    const Bytes block = hex("05000000 06 00000000 00000000");
    for (std::size_t length = 0; length < block.size(); ++length) {
        SCOPED_TRACE(length);
        Bank bank;
        EXPECT_EQ(loadCause(Bytes(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(length)),
                            [&](CArchive& ar) { bank.Serialize(ar, false); }),
                  CArchiveException::endOfFile);
    }
}

TEST_F(BankTest, FirstBankNotifiesAspectOneInAttachmentOrder) {
    EXPECT_TRUE(m_bank.SetBank(0));
    EXPECT_TRUE(m_log.empty()) << "bank 0 on an unset bank changes nothing";
    EXPECT_FALSE(m_bank.HasBank());

    EXPECT_TRUE(m_bank.SetBank(3));
    EXPECT_TRUE(m_bank.SetBank(3));
    EXPECT_EQ(m_log, (std::vector<std::string>{"a:1", "b:1"}));
    EXPECT_TRUE(messageTexts().empty());

    EXPECT_FALSE(m_bank.SetBank(2));
    EXPECT_EQ(m_bank.GetBank(), 3);
    EXPECT_EQ(messageTexts(), std::vector<CString>{text(11180)});
    EXPECT_EQ(m_log.size(), 2u);
}

TEST_F(BankTest, GetBankSetsBankOneOnce) {
    EXPECT_EQ(m_bank.GetBank(), 1);
    EXPECT_EQ(m_bank.GetBank(), 1);
    EXPECT_EQ(m_log, (std::vector<std::string>{"a:1", "b:1"}));
}

TEST_F(BankTest, FirstMeasurementTypeNotifiesAspectTwo) {
    // Type 0 is taken and notified but leaves the type unset, so a real type is still accepted.
    EXPECT_TRUE(m_bank.SetMeasurementType(0));
    EXPECT_TRUE(m_bank.SetMeasurementType(3));
    EXPECT_TRUE(m_bank.SetMeasurementType(3));
    EXPECT_EQ(m_log, (std::vector<std::string>{"a:2", "b:2", "a:2", "b:2"}));

    EXPECT_FALSE(m_bank.SetMeasurementType(2));
    EXPECT_EQ(m_bank.GetMeasurementType(), 3);
    EXPECT_EQ(messageTexts(), std::vector<CString>{text(11181)});
}

TEST_F(BankTest, AttachAndDetach) {
    m_bank.Attach(&m_first);  // attached twice: told twice
    m_bank.Notify(1);
    EXPECT_EQ(m_log, (std::vector<std::string>{"a:1", "b:1", "a:1"}));

    m_log.clear();
    m_bank.Detach(&m_first);  // removes both occurrences
    RecordingObserver stranger(m_log, "x");
    m_bank.Detach(&stranger);
    m_bank.Notify(2);
    m_bank.Notify(3);  // no such aspect
    m_bank.Notify(0);
    EXPECT_EQ(m_log, (std::vector<std::string>{"b:2"}));
}

TEST(BankName, PicksTheEntryOfTheLowestSetBit) {
    std::vector<ItemMap> banks(2);
    banks[0].id = 501;
    banks[0].name = "first";
    banks[1].id = 502;
    banks[1].name = "second";
    const std::vector<ItemMap> single(1, ItemMap{0, "", 0, 0});
    struct Case {
        const std::vector<ItemMap>* list;
        int bankValue;
        const char* name;
    };
    const Case cases[] = {
        {&banks, 0, "first"},
        {&banks, 256, "first"},  // bit 8 is beyond the eight bank bits
        {&banks, 1, "first"},
        {&banks, 6, "second"},   // lowest set bit 1
        {&banks, 4, "<3>"},
        {&single, 2, "<2>"},
        {&single, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bankValue);
        CString name = "old";
        Bank::PickBankName(*c.list, c.bankValue, name);
        EXPECT_EQ(name, c.name);
    }
}

TEST(Bank, NamesABankFromTheListOfItsMeasurementType) {
    std::vector<int> askedTypes;
    SetBankListSource([&askedTypes](int measurementType) {
        askedTypes.push_back(measurementType);
        return std::vector<ItemMap>{ItemMap{501, "White", 0, 0}, ItemMap{502, "Black", 0, 0}};
    });
    Bank bank;
    bank.SetMeasurementType(4);
    CString name;
    bank.GetBankName(2, name);
    EXPECT_EQ(name, "Black");
    EXPECT_EQ(askedTypes, std::vector<int>{4});

    // Without the instrument control there is no list: the entry number stands in for the name.
    SetBankListSource(nullptr);
    bank.GetBankName(2, name);
    EXPECT_EQ(name, "<2>");
}

class BankWatcherTest : public document_test::DocumentTest {
protected:
    // A frame of its own as the main window, on which nothing was shown yet.
    CMainFrame* NewMainFrame() {
        auto* frame = new CMainFrame;
        EXPECT_TRUE(frame->LoadFrame(0));
        app->m_pMainWnd = frame;
        return frame;
    }
};

TEST_F(BankWatcherTest, FirstBankShowsTheModeOfTheMeasurementType) {
    struct Case {
        int type;
        UINT textId;
    };
    const Case cases[] = {{2, 11730}, {3, 11731}, {4, 11732}, {5, 11733}, {6, 11734}, {0, 11515}, {1, 11515}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CMainFrame* frame = NewMainFrame();
        // A new frame shows the mode of no measurement.
        const CString created = frame->GetPaneText(CMainFrame::kPaneMode);
        Bank bank;
        BankWatcher watcher;
        bank.Attach(&watcher);
        bank.SetMeasurementType(c.type);
        EXPECT_EQ(frame->GetPaneText(CMainFrame::kPaneMode), created) << "the type alone is not shown";
        bank.SetBank(1);
        ASSERT_FALSE(text(c.textId).IsEmpty());
        EXPECT_EQ(frame->GetPaneText(CMainFrame::kPaneMode), text(c.textId));
        frame->DestroyWindow();
    }
    EXPECT_EQ(GetMainWindowDisplay(), nullptr) << "a destroyed frame is no longer the main window";
}

TEST_F(BankWatcherTest, OtherSubjectsAndAMissingFrameAreIgnored) {
    // What the frame showed when it was made stays.
    const CString created = main->GetPaneText(CMainFrame::kPaneMode);
    CBankSubject subject;
    BankWatcher watcher;
    subject.Attach(&watcher);
    subject.Notify(1);
    EXPECT_EQ(main->GetPaneText(CMainFrame::kPaneMode), created);

    app->m_pMainWnd = nullptr;
    Bank bank;
    bank.Attach(&watcher);
    bank.SetMeasurementType(4);
    bank.SetBank(2);
    EXPECT_EQ(main->GetPaneText(CMainFrame::kPaneMode), created);
}

TEST_F(BankWatcherTest, ModeTextThatCannotBeLoadedChangesNothing) {
    Bank bank;
    BankWatcher watcher;
    bank.Attach(&watcher);
    bank.SetMeasurementType(4);
    bank.SetBank(2);
    const CString shown = main->GetPaneText(CMainFrame::kPaneMode);
    ASSERT_FALSE(shown.IsEmpty());

    // Without the resource library no text loads.
    AfxSetResourceHandle(AfxGetInstanceHandle());
    main->ShowModeStatus(3);
    EXPECT_EQ(main->GetPaneText(CMainFrame::kPaneMode), shown);
}

}  // namespace

}  // namespace bank_test_file
