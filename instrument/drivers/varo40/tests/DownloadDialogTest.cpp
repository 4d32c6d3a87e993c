// The download dialog against the simulated instrument: what it shows of the record and of the chosen
// slot, and what OK writes.

#include <cstdio>
#include <string>

#include "Varo40Fixture.h"
#include "instrumentkit/Fault.h"
#include "mfc/CWnd.h"
#include "ui/ScriptedOperator.h"

namespace {

using instrumentkit::Fault;

constexpr UINT kDownload = 8001;
constexpr int kDownloadValues[3] = {8003, 8004, 8005};
constexpr int kSlotValues[3] = {8014, 8015, 8016};
constexpr int kNumber = 8017;
constexpr int kName = 6246;

std::string textOf(HWND dialog, int id) {
    CString text;
    CWnd::FromHandle(dialog)->GetDlgItemText(id, text);
    return text.GetString();
}

std::vector<std::string> textsOf(HWND dialog, const int (&ids)[3]) {
    return {textOf(dialog, ids[0]), textOf(dialog, ids[1]), textOf(dialog, ids[2])};
}

DataPack colorimetricPack(double x, double y, double z) {
    DataPack pack;
    pack.format.setType(2, 3);
    pack.data.push_back({});
    pack.data.front().values = {x, y, z};
    return pack;
}

DataPack spectralPack(const std::vector<double>& values, const CString& name) {
    DataPack pack;
    pack.format.setType(3, 401);
    pack.format.setWaveLength(1, 380, 780);
    pack.format.setOutput(1);
    pack.data.push_back({});
    pack.data.front().values = values;
    pack.name = name;
    return pack;
}

class DownloadDialogTest : public Varo40Test {
protected:
    void SetUp() override {
        Varo40Test::SetUp();
        connectWithRom("1.10");
        strategy().setApplicationObserver(2);
    }

    void storeTarget(int slot, const varo40sim::StoredRecord& record) {
        auto lock = sim().lockModel();
        sim().model().targets[slot] = record;
    }
    std::vector<std::string> writes() const {
        std::vector<std::string> found;
        for (const std::string& command : commands())
            if (command.starts_with("TGDS"))
                found.push_back(command);
        return found;
    }

    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};
};

}  // namespace

TEST_F(DownloadDialogTest, ASpectrumGoesPointByPointThenItsNameIntoAnEmptySlotWithoutAsking) {
    std::vector<double> values(401, 0.5);
    values[0] = 1.0;
    DataPack pack = spectralPack(values, "Lamp of the long bench");
    std::string title;
    m_operator.onDialog(kDownload)
        .call("title", [&title](HWND d) { CString t; CWnd::FromHandle(d)->GetWindowText(t); title = t.GetString(); return true; })
        .setText(kNumber, "5")
        .type(kName, "LAMP1")
        .click(IDOK);

    EXPECT_EQ(strategy().downloadTargetData(pack), 0);

    EXPECT_EQ(title, "Download Target Data[Lamp of the long bench]");
    const std::vector<std::string> sent = writes();
    ASSERT_EQ(sent.size(), 402u);
    for (int point = 0; point <= 400; ++point) {
        char prefix[32];
        std::snprintf(prefix, sizeof prefix, "TGDS,1,0,05,%03d,", point);
        ASSERT_TRUE(sent[static_cast<std::size_t>(point)].starts_with(prefix)) << sent[static_cast<std::size_t>(point)];
    }
    EXPECT_EQ(sent.front(), "TGDS,1,0,05,000,3F800000");  // 1.0 as single-precision bits
    EXPECT_EQ(sent.back(), "TGDS,0,3,05,LAMP1");
    EXPECT_TRUE(m_operator.messageBoxTexts().empty());
    EXPECT_TRUE(m_operator.problems().empty());
}

TEST_F(DownloadDialogTest, TristimulusValuesAreWrittenInEightCharacters) {
    DataPack pack = colorimetricPack(123456.7, 98.765, 0.5);
    m_operator.onDialog(kDownload).setText(kNumber, "1").click(IDOK);

    EXPECT_EQ(strategy().downloadTargetData(pack), 0);

    EXPECT_EQ(writes(), (std::vector<std::string>{"TGDS,0,1,01,01,123456.7,   98.77,    0.50", "TGDS,0,3,01,"}));
}

TEST_F(DownloadDialogTest, AnOccupiedSlotIsOverwrittenOnlyAfterTheQuestion) {
    varo40sim::StoredRecord spectrum;
    spectrum.spectrum = std::vector<float>(varo40sim::kPoints, 1.0f);
    // Black targets: a spectrum of zeros, whose chromaticity cannot be computed (its x and y show as
    // "------"), and X, Y, Z of 0, which read as no values at all.
    varo40sim::StoredRecord blackSpectrum;
    blackSpectrum.spectrum = std::vector<float>(varo40sim::kPoints, 0.0f);
    blackSpectrum.name = "BLACK";
    varo40sim::StoredRecord blackXyz;
    blackXyz.xyz[1] = {0.0, 0.0, 0.0};
    blackXyz.name = "BLACK";
    struct Case {
        const char* what;
        const varo40sim::StoredRecord& stored;
        int answer;
        std::vector<INT_PTR> ends;
        std::size_t writes;
    };
    const Case cases[] = {
        {"a spectrum, kept", spectrum, IDCANCEL, {IDCANCEL}, 0},
        {"a spectrum, replaced", spectrum, IDOK, {IDOK}, 2},
        {"a black spectrum, kept", blackSpectrum, IDCANCEL, {IDCANCEL}, 0},
        {"a black spectrum, replaced", blackSpectrum, IDOK, {IDOK}, 2},
        {"black X, Y, Z, kept", blackXyz, IDCANCEL, {IDCANCEL}, 0},
        {"black X, Y, Z, replaced", blackXyz, IDOK, {IDOK}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeTarget(3, c.stored);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        op.answerMessageBox("Are you sure to overwrite existing Target data?", c.answer);
        op.onDialog(kDownload).setText(kNumber, "3").click(IDOK).click(IDCANCEL);
        sim().kit().clearTranscript();
        DataPack pack = colorimetricPack(1.0, 2.0, 3.0);

        EXPECT_EQ(strategy().downloadTargetData(pack), 0);

        EXPECT_EQ(op.messageBoxTexts(), (std::vector<std::string>{"Are you sure to overwrite existing Target data?"}));
        EXPECT_EQ(op.results(kDownload), c.ends);
        EXPECT_EQ(writes().size(), c.writes);
    }
}

TEST_F(DownloadDialogTest, ARefusedNameKeepsTheDialogOpen) {
    struct Case {
        const char* what;
        const char* name;
        const char* refusedCommand;   // answered ER10 by the instrument
        std::vector<std::string> writes;
        const char* message;
    };
    const Case cases[] = {
        {"the instrument refuses it", "NEW", "TGDS,0,3,01,NEW",
         {"TGDS,0,1,01,01,    1.00,    2.00,    3.00", "TGDS,0,3,01,NEW"}, "ER10 : Over Error"},
        // A comma would start another field of the command.
        {"the field check refuses it", "A,B", nullptr, {},
         "The name cannot be stored: it holds a character the instrument does not take."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        op.onDialog(kDownload).type(kName, c.name).click(IDOK).click(IDCANCEL);
        {
            auto lock = sim().lockModel();
            sim().model().targets.clear();
        }
        if (c.refusedCommand != nullptr)
            sim().kit().injectFault(Fault::errorReply("ER10", c.refusedCommand));
        sim().kit().clearTranscript();
        DataPack pack = colorimetricPack(1.0, 2.0, 3.0);

        EXPECT_EQ(strategy().downloadTargetData(pack), 0);

        EXPECT_EQ(op.results(kDownload), (std::vector<INT_PTR>{IDCANCEL}));
        EXPECT_EQ(writes(), c.writes);
        EXPECT_EQ(op.messageBoxTexts(), (std::vector<std::string>{c.message}));
    }
}

TEST_F(DownloadDialogTest, UnderThe10DegreeObserverStoredTristimulusValuesShowNoLv) {
    strategy().setApplicationObserver(10);
    varo40sim::StoredRecord stored;
    stored.xyz[11] = {94.811, 100.0, 107.304};
    stored.name = "D65";
    storeTarget(1, stored);
    std::vector<std::string> slot1;
    std::string name1;
    std::vector<std::string> slot2;
    std::string name2;
    std::vector<std::string> record;
    m_operator.onDialog(kDownload)
        .call("slot 1", [&](HWND d) { slot1 = textsOf(d, kSlotValues); name1 = textOf(d, kName); return true; })
        .setText(kNumber, "2")
        .call("slot 2", [&](HWND d) {
            slot2 = textsOf(d, kSlotValues);
            name2 = textOf(d, kName);
            record = textsOf(d, kDownloadValues);
            return true;
        })
        .click(IDCANCEL);
    DataPack pack = colorimetricPack(95.047, 100.0, 108.883);

    EXPECT_EQ(strategy().downloadTargetData(pack), 0);

    // x = X / (X + Y + Z), y = Y / (X + Y + Z) of the stored 10 degree values.
    EXPECT_EQ(slot1, (std::vector<std::string>{"------", "0.3138", "0.3310"}));
    EXPECT_EQ(name1, "D65");
    EXPECT_EQ(slot2, (std::vector<std::string>{"------", "------", "------"}));
    EXPECT_EQ(name2, "");
    EXPECT_EQ(record[0], "------");
    EXPECT_TRUE(writes().empty());
}

TEST_F(DownloadDialogTest, ATargetNumberOutsideTheSlotsIsRefusedAtOk) {
    m_operator.onDialog(kDownload).setText(kNumber, "25").click(IDOK).click(IDCANCEL);
    DataPack pack = colorimetricPack(1.0, 2.0, 3.0);

    EXPECT_EQ(strategy().downloadTargetData(pack), 0);

    ASSERT_EQ(m_operator.messageBoxTexts().size(), 1u);
    EXPECT_NE(m_operator.messageBoxTexts().front().find("20"), std::string::npos);
    EXPECT_EQ(m_operator.results(kDownload), (std::vector<INT_PTR>{IDCANCEL}));
    EXPECT_TRUE(writes().empty());
}
