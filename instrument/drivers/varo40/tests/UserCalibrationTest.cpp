// The level and wavelength calibrations of a user channel against the simulated instrument: the tables
// reach the channel as singles, a refused point stops the writing before the commit, and a standard
// wavelength out of range holds Calculate back.

#include <cmath>
#include <string>
#include <vector>

#include "CCorrectLevelDlg.h"
#include "CCorrectWavelengthDlg.h"
#include "CNumericEditCtrl.h"
#include "Varo40Fixture.h"
#include "com/Variant.h"
#include "instrumentkit/Fault.h"
#include "ui/ScriptedOperator.h"
#include "win32/Focus.h"
#include "win32/VirtualKeys.h"
#include "FrameworkIds.h"

using instrumentkit::Fault;

namespace {

using framework_ids::kSpectrumPoints;
constexpr int kUserChannel = 3;

class UserCalibrationTest : public Varo40Test {
protected:
    void SetUp() override {
        Varo40Test::SetUp();
        connectWithRom("1.10");
        auto lock = sim().lockModel();
        sim().model().measuringSeconds = 0.25;
    }

    // The commands that began with the prefix, in order.
    std::vector<std::string> commandsStarting(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& command : commands())
            if (command.rfind(prefix, 0) == 0)
                found.push_back(command);
        return found;
    }

    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};
};

ui::DialogScript::Action selectAll(int id) {
    return [id](HWND dialog) {
        SetFocus(GetDlgItem(dialog, id));
        SendMessage(GetDlgItem(dialog, id), EM_SETSEL, 0, -1);
        return true;
    };
}

}  // namespace

TEST_F(UserCalibrationTest, RefusedLevelPointStopsBeforeTheCommitAndCalculateAgainStoresEveryFactor) {
    strategy().setErrorVisible(false);
    // The instrument refuses point 57 once.
    sim().kit().injectFault(Fault::errorReply("ER10", "UCPS,1,03,057"));
    std::vector<std::string> afterRefusal;
    bool openAfterRefusal = false;
    m_operator.onDialog(CCorrectLevelDlg::IDD)
        .click(CCorrectLevelDlg::IDC_MEASURE)
        .click(IDOK)
        .call("read the commands",
              [&](HWND dialog) {
                  afterRefusal = commandsStarting("UCPS");
                  openAfterRefusal = IsWindow(dialog) != FALSE;
                  return true;
              })
        .click(IDOK)
        .click(IDCANCEL);

    EXPECT_EQ(strategy().runLevelCalibration(kUserChannel, "LAMP-A"), IDOK);

    ASSERT_EQ(afterRefusal.size(), 58u);
    EXPECT_EQ(afterRefusal.front().substr(0, 14), "UCPS,1,03,000,");
    EXPECT_EQ(afterRefusal.back().substr(0, 14), "UCPS,1,03,057,");
    EXPECT_TRUE(openAfterRefusal);
    const std::vector<std::string> all = commandsStarting("UCPS");
    ASSERT_EQ(all.size(), 58u + 401u + 2u);
    EXPECT_EQ(all[all.size() - 2], "UCPS,2,03,LAMP-A");
    EXPECT_EQ(all.back(), "UCPS,3");

    auto lock = sim().lockModel();
    const auto& channel = sim().model().channels[kUserChannel];
    EXPECT_EQ(channel.id, "LAMP-A");
    ASSERT_TRUE(channel.levels.has_value());
    // The untouched grid holds 0.001; the instrument measured 0.001 x (i + 1) as singles.
    for (int i = 0; i < kSpectrumPoints; ++i) {
        const double measured = static_cast<double>(0.001f * static_cast<float>(i + 1));
        ASSERT_EQ((*channel.levels)[static_cast<std::size_t>(i)], static_cast<float>(0.001 / measured)) << i;
    }
    EXPECT_TRUE(m_operator.problems().empty());
}

TEST_F(UserCalibrationTest, WavelengthTableReachesTheChannelAfterARefusedStandardValue) {
    {
        // One emission line: 1 at 500 nm, 3 at 501 nm, so its centre of gravity is 500.75 nm.
        auto lock = sim().lockModel();
        sim().model().nextSpectrum.assign(kSpectrumPoints, 0.0f);
        sim().model().nextSpectrum[120] = 1.0f;
        sim().model().nextSpectrum[121] = 3.0f;
    }
    const int standard = CCorrectWavelengthDlg::IDC_STANDARD[0];
    std::size_t writesWhileBlocked = 99;
    m_operator.onDialog(CCorrectWavelengthDlg::IDD)
        .click(CCorrectWavelengthDlg::IDC_MEASURE)
        .setText(CCorrectWavelengthDlg::IDC_BEGIN, "490")
        .setText(CCorrectWavelengthDlg::IDC_END, "510")
        .click(CCorrectWavelengthDlg::IDC_ADD)
        .call("select the standard", selectAll(standard))
        .type(standard, "900")
        .pressKey(VK_TAB)
        .click(IDOK)
        .call("count the writes", [&](HWND) { writesWhileBlocked = commandsStarting("UCPS").size(); return true; })
        .call("select the standard", selectAll(standard))
        .type(standard, "501")
        .click(IDOK)
        .click(IDCANCEL);

    EXPECT_EQ(strategy().runWavelengthCalibration(kUserChannel, "HG"), IDOK);

    EXPECT_EQ(writesWhileBlocked, 0u);
    const std::vector<CString> shown = messageBoxTexts();
    ASSERT_FALSE(shown.empty());
    for (const CString& text : shown) {
        EXPECT_NE(text.str().find("380.00"), std::string::npos) << text.str();
        EXPECT_NE(text.str().find("780.00"), std::string::npos) << text.str();
    }
    auto lock = sim().lockModel();
    const auto& channel = sim().model().channels[kUserChannel];
    EXPECT_EQ(channel.id, "HG");
    ASSERT_TRUE(channel.wavelengths.has_value());
    // Standard 501 for a centre of 500.75: every point corrected by +0.25 nm.
    for (int k = 0; k < kSpectrumPoints; ++k)
        ASSERT_EQ((*channel.wavelengths)[static_cast<std::size_t>(k)], static_cast<float>(380.25 + k)) << k;
    EXPECT_TRUE(m_operator.problems().empty());
}

TEST_F(UserCalibrationTest, TheTemplatesCreateTheSpectralGraphWithTheAxesOfEachCalibration) {
    struct Axis {
        float maximum = -1;
        BOOL automatic = TRUE;
        float wavelengthMinimum = -1;
    };
    // The second axis: dispids 17 (ScdItemMax) and 21 (AutoScdMax); the first axis' minimum, dispid 5.
    auto read = [](Axis& axis) {
        return [&axis](HWND dialog) {
            CWnd* graph = CWnd::FromHandle(GetDlgItem(dialog, CCorrectLevelDlg::IDC_GRAPH));
            if (graph == nullptr || graph->GetControlUnknown() == nullptr)
                return false;
            graph->GetProperty(17, VT_R4, &axis.maximum);
            graph->GetProperty(21, VT_BOOL, &axis.automatic);
            graph->GetProperty(5, VT_R4, &axis.wavelengthMinimum);
            return true;
        };
    };
    Axis level;
    Axis wavelength;
    m_operator.onDialog(CCorrectLevelDlg::IDD).call("read the graph", read(level)).click(IDCANCEL);
    m_operator.onDialog(CCorrectWavelengthDlg::IDD).call("read the graph", read(wavelength)).click(IDCANCEL);

    EXPECT_EQ(strategy().runLevelCalibration(kUserChannel, "ID"), IDCANCEL);
    EXPECT_EQ(strategy().runWavelengthCalibration(kUserChannel, "ID"), IDCANCEL);

    EXPECT_EQ(level.maximum, 0.003f);
    EXPECT_TRUE(level.automatic);
    EXPECT_EQ(level.wavelengthMinimum, 380.0f);
    EXPECT_EQ(wavelength.maximum, 100.0f);
    EXPECT_FALSE(wavelength.automatic);
    EXPECT_TRUE(m_operator.problems().empty());
    EXPECT_TRUE(commandsStarting("UCPS").empty());
}
