// The level and wavelength calibrations of a user channel against the simulated instrument: the tables
// reach the channel as singles, a refused point stops the writing before the commit, and a standard
// wavelength out of range holds Calculate back.

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <QImage>

#include "CCorrectLevelDlg.h"
#include "CCorrectWavelengthDlg.h"
#include "CNumericEditCtrl.h"
#include "Varo40Fixture.h"
#include "com/Variant.h"
#include "gdi/DeviceContext.h"
#include "gdi/Fonts.h"
#include "gdi/Objects.h"
#include "gdi/Pictures.h"
#include "gdi/Text.h"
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

// Where a picture holds ink: a pixel darker than mid-grey.
bool isInk(QRgb pixel) { return qGray(pixel) < 128; }

// The ink of the area, one '#' or '.' a pixel, row by row, cropped to the ink.
std::vector<std::string> inkOf(const QImage& picture, const QRect& area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(picture.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    std::vector<std::string> rows;
    for (int y = ink.top(); y <= ink.bottom() && !ink.isNull(); ++y) {
        std::string row;
        for (int x = ink.left(); x <= ink.right(); ++x)
            row += isInk(picture.pixel(x, y)) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// The text drawn black on white in a font of the face, size in pixels, weight and character set, as ink.
std::vector<std::string> textInk(const char* text, const char* face, int pixels, int weight, BYTE charset) {
    const HDC dc = gdi::createPageDC(200, 60, 96);
    LOGFONT font{};
    font.lfHeight = -pixels;
    font.lfWeight = weight;
    font.lfCharSet = charset;
    std::strcpy(font.lfFaceName, face);
    const HFONT handle = CreateFontIndirect(&font);
    const HGDIOBJ previous = SelectObject(dc, handle);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOut(dc, 10, 10, text, static_cast<int>(std::strlen(text)));
    const QImage picture = gdi::imageOfDC(dc);
    SelectObject(dc, previous);
    DeleteObject(handle);
    DeleteDC(dc);
    return inkOf(picture, picture.rect());
}

// Whether the ink appears somewhere in the picture with no other ink touching it.
bool showsInk(const QImage& picture, const std::vector<std::string>& ink) {
    if (ink.empty())
        return false;
    const int width = static_cast<int>(ink.front().size());
    const int height = static_cast<int>(ink.size());
    std::vector<std::vector<bool>> inked(static_cast<std::size_t>(picture.height()),
                                         std::vector<bool>(static_cast<std::size_t>(picture.width())));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            inked[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = isInk(picture.pixel(x, y));
    // The ink with a clear border of one pixel.
    auto wanted = [&](int dx, int dy) {
        return dx >= 0 && dy >= 0 && dx < width && dy < height &&
               ink[static_cast<std::size_t>(dy)][static_cast<std::size_t>(dx)] == '#';
    };
    for (int y = 1; y + height < picture.height(); ++y) {
        for (int x = 1; x + width < picture.width(); ++x) {
            bool same = true;
            for (int dy = -1; same && dy <= height; ++dy)
                for (int dx = -1; same && dx <= width; ++dx)
                    same = inked[static_cast<std::size_t>(y + dy)][static_cast<std::size_t>(x + dx)] == wanted(dx, dy);
            if (same)
                return true;
        }
    }
    return false;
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

// The graphs of both calibrations write their captions in the template's font, "MS UI Gothic" of 9 points
// (12 pixels on the screen), which the platform draws in IPAGothic: the wavelength axis' "(nm)" shows that
// font's letters, not those of the default GUI font.
TEST_F(UserCalibrationTest, TheCalibrationGraphsWriteTheirCaptionsInTheTemplatesFont) {
    QImage level;
    QImage wavelength;
    auto picture = [](QImage& image) {
        return [&image](HWND dialog) {
            image = gdi::renderWindow(GetDlgItem(dialog, CCorrectLevelDlg::IDC_GRAPH));
            return !image.isNull();
        };
    };
    m_operator.onDialog(CCorrectLevelDlg::IDD).call("picture the graph", picture(level)).click(IDCANCEL);
    m_operator.onDialog(CCorrectWavelengthDlg::IDD).call("picture the graph", picture(wavelength)).click(IDCANCEL);

    EXPECT_EQ(strategy().runLevelCalibration(kUserChannel, "ID"), IDCANCEL);
    EXPECT_EQ(strategy().runWavelengthCalibration(kUserChannel, "ID"), IDCANCEL);

    const std::vector<std::string> gothic = textInk("(nm)", "MS UI Gothic", 12, FW_NORMAL, SHIFTJIS_CHARSET);
    const std::vector<std::string> guiFont = textInk("(nm)", "MS Sans Serif", 12, FW_NORMAL, ANSI_CHARSET);
    ASSERT_NE(gothic, guiFont) << "the two faces must be told apart";
    for (const QImage* graph : {&level, &wavelength}) {
        ASSERT_FALSE(graph->isNull());
        EXPECT_TRUE(showsInk(*graph, gothic)) << "no \"(nm)\" in MS UI Gothic";
        EXPECT_FALSE(showsInk(*graph, guiFont));
    }
    EXPECT_TRUE(m_operator.problems().empty());
}
