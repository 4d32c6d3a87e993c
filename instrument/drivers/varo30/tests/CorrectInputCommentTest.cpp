// The tag and comment dialog of a calibration: the tag is the moment it opened, in UTC, shown in local time;
// the comment is at most 32 characters.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CCorrectInputCommentDlg.h"
#include "TimeZoneScope.h"
#include "ZeltVaro30.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/ResourceHandle.h"
#include "ui/ScriptedOperator.h"
#include "win32/Clock.h"
#include "win32/Module.h"
#include "win32/Window.h"
#include "DialogItemText.h"

using testing_support::TimeZoneScope;
using zeltvaro30::CCorrectInputCommentDlg;

namespace {

constexpr const char* kZone = "Europe/Berlin";
// 1 January 2000, 23:59:58 UTC (Python: datetime(2000, 1, 1, 23, 59, 58, tzinfo=timezone.utc).timestamp()
// == 946771198), two seconds before midnight.
constexpr LONGLONG kBeforeMidnight = 946771198LL * 1000;
// The same moment as an OLE date: 36526 days after 30 December 1899, and 86398 of the day's 86400 seconds.
constexpr double kBeforeMidnightDate = 36526.0 + 86398.0 / 86400.0;

class CorrectInputCommentTest : public testing::Test {
protected:
    void SetUp() override {
        if (!TimeZoneScope::installed(kZone))
            GTEST_SKIP() << "tzdata is not installed";
        m_zone.emplace(kZone);
        m_clock.setWallTime(kBeforeMidnight);
        AfxClearMessageBoxRecords();
    }
    void TearDown() override { EXPECT_TRUE(m_operator.problems().empty()); }

    // The dialog of the driver library, as its calibration dialogs run it.
    INT_PTR run(CCorrectInputCommentDlg& dialog) {
        CResourceScope driver(moduleOfAddress(reinterpret_cast<const void*>(&ZeltVaro30::getInstance)));
        return dialog.DoModal();
    }

    ui::DialogScript::Action note(int id) {
        return [this, id](HWND dialog) {
            m_notes.push_back(testing_support::dialogItemText(dialog, id));
            return true;
        };
    }

    std::optional<TimeZoneScope> m_zone;
    win32::ManualClock m_clock;
    win32::ScopedClock m_clockInstalled{m_clock};
    ui::ScriptedOperator m_operator;
    ui::ScopedOperator m_installed{m_operator};
    std::vector<std::string> m_notes;
};

}  // namespace

TEST_F(CorrectInputCommentTest, TagTimesAreShownInLocalTimeWithItsSummerTime) {
    // Central European Time is UTC+1, its summer time UTC+2.
    const std::string winter = CCorrectInputCommentDlg::formatTagTime(36526.5).str();  // 1 January 2000 12:00
    const std::string summer = CCorrectInputCommentDlg::formatTagTime(36708.5).str();  // 1 July 2000 12:00
    EXPECT_NE(winter.find("13:00:00"), std::string::npos) << winter;
    EXPECT_NE(winter.find("2000"), std::string::npos) << winter;
    EXPECT_NE(summer.find("14:00:00"), std::string::npos) << summer;
    // No date at all shows nothing.
    EXPECT_EQ(CCorrectInputCommentDlg::formatTagTime(1.0e9), "");
}

TEST_F(CorrectInputCommentTest, TheTagIsTheMomentOfOpeningEvenAfterMidnight) {
    CCorrectInputCommentDlg dialog("Level Calibration");
    m_operator.onDialog(CCorrectInputCommentDlg::IDD)
        .call("look", note(CCorrectInputCommentDlg::IDC_TAG))
        .call("look", [this](HWND dialog) {
            char caption[64] = {};
            GetWindowText(dialog, caption, sizeof caption);
            m_notes.push_back(caption);
            return true;
        })
        .call("a minute passes", [this](HWND) {
            m_clock.advance(60 * 1000);
            return true;
        })
        .click(IDOK);

    EXPECT_EQ(run(dialog), IDOK);

    EXPECT_DOUBLE_EQ(dialog.getTagTime(), kBeforeMidnightDate);
    ASSERT_EQ(m_notes.size(), 2u);
    // Berlin is already in the next day.
    EXPECT_NE(m_notes[0].find("00:59:58"), std::string::npos) << m_notes[0];
    EXPECT_EQ(m_notes[0], CCorrectInputCommentDlg::formatTagTime(dialog.getTagTime()).str());
    EXPECT_EQ(m_notes[1], "Level Calibration");
    EXPECT_EQ(dialog.getComment(), "");
}

TEST_F(CorrectInputCommentTest, TheCommentTakesAtMost32Characters) {
    const std::string typed33 = "Reference lamp A, lab 3, 2nd run!";
    ASSERT_EQ(typed33.size(), 33u);
    const std::string refused = AfxFormatFrameworkText(AFX_IDP_PARSE_STRING_SIZE, "32").str();

    // Typed, the 33rd character does not go in.
    CCorrectInputCommentDlg typed("Wavelength Calibration");
    m_operator.onDialog(CCorrectInputCommentDlg::IDD).setText(CCorrectInputCommentDlg::IDC_COMMENT, typed33).click(IDOK);
    EXPECT_EQ(run(typed), IDOK);
    EXPECT_EQ(typed.getComment(), typed33.substr(0, 32));

    // Put there by other means, it is refused on OK and the dialog stays open.
    CCorrectInputCommentDlg pasted("Wavelength Calibration");
    m_operator.onDialog(CCorrectInputCommentDlg::IDD)
        .call("33 characters", [&](HWND dialog) {
            return SetWindowText(GetDlgItem(dialog, CCorrectInputCommentDlg::IDC_COMMENT), typed33.c_str()) != FALSE;
        })
        .click(IDOK)
        .call("look", note(CCorrectInputCommentDlg::IDC_COMMENT))
        .click(IDCANCEL);
    EXPECT_EQ(run(pasted), IDCANCEL);
    std::vector<std::string> boxes;
    for (const auto& record : AfxGetMessageBoxRecords())
        boxes.push_back(record.text.str());
    EXPECT_EQ(boxes, std::vector<std::string>{refused});
    EXPECT_EQ(m_notes, std::vector<std::string>{typed33});
}
