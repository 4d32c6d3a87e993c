// The spectral display with the scripted operator against the simulated body and the reflectance graph
// control: the profiles from the instrument or the profile file, their centroid wavelengths, Write, and
// measurements as grid columns and graph curves.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CDisplaySpectralDlg.h"
#include "COptionalCalibrationVaro20Dlg.h"
#include "Varo20Fixture.h"
#include "com/ClassRegistry.h"
#include "com/Dispatch.h"
#include "com/ui/OleInterfaces.h"
#include "gdi/tests/GdiTestSupport.h"
#include "grid/CGXGridWnd.h"
#include "instrumentkit/Fault.h"
#include "mfc/ResourceHandle.h"
#include "win32/Dialogs.h"
#include "win32/Module.h"
#include "win32/Window.h"

using instrumentkit::Fault;

namespace {

constexpr UINT kOptions = 1101;
constexpr int kSpectralButton = 1120;
constexpr UINT kSpectral = 2601;
constexpr int kMeasureButton = 2602;
constexpr int kGrid = 2603;
constexpr int kEntry = 2604;
constexpr int kWrite = 2610;
constexpr int kClear = 2613;
constexpr int kGraph = 4036;

constexpr int kChannels = 40;
constexpr int kPoints = 81;

CGXGridWnd& gridOf(HWND dialog) {
    return *dynamic_cast<CGXGridWnd*>(CWnd::FromHandle(GetDlgItem(dialog, kGrid)));
}

std::string cell(HWND dialog, ROWCOL row, ROWCOL col) { return gridOf(dialog).GetValueRowCol(row, col).str(); }

double number(HWND dialog, ROWCOL row, ROWCOL col) { return std::stod(cell(dialog, row, col)); }

void press(HWND dialog, int id) {
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

bool isItemEnabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

bool visible(HWND dialog, int id) { return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE; }

// The reflectance graph the dialog holds, as the control its window belongs to; null while it has none.
IDispatch* graphOf(HWND dialog) {
    const HWND window = GetDlgItem(dialog, kGraph);
    CWnd* control = window != nullptr ? CWnd::FromHandlePermanent(window) : nullptr;
    return control != nullptr ? control->GetIDispatch(FALSE) : nullptr;
}

float graphReal(HWND dialog, const char* name) {
    VARIANT value;
    VariantInit(&value);
    com::invokeByName(graphOf(dialog), name, DISPATCH_PROPERTYGET, nullptr, 0, &value);
    return value.vt == VT_R4 ? value.fltVal : -1.0f;
}

// The smallest box (right and bottom exclusive) of the pixels of one colour in the graph's picture.
struct Box {
    int left = 1 << 20;
    int top = 1 << 20;
    int right = 0;
    int bottom = 0;
    bool empty() const { return right <= left; }
};

// The graph drawn as a container draws it, 640 x 480: the boxes of the plot area, the sample's blue and the
// target's green.
struct GraphPicture {
    Box plot;
    Box sample;
    Box target;
};

GraphPicture drawGraph(HWND dialog, const std::string& name) {
    com::ComPtr<IViewObject> view;
    graphOf(dialog)->QueryInterface(IID_IViewObject, view.putVoid());
    gdi_test::Canvas canvas(640, 480);
    const RECTL bounds{0, 0, 640, 480};
    view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, canvas.dc(), &bounds, nullptr, nullptr, 0);
    canvas.keep(name);
    const QImage image = gdi::imageOfBitmap(canvas.bitmap());
    GraphPicture picture;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const COLORREF c = RGB(qRed(p), qGreen(p), qBlue(p));
            Box* box = c == 0xC0C0C0 ? &picture.plot : c == 0xFF0000 ? &picture.sample : c == 0x00FF00 ? &picture.target : nullptr;
            if (box == nullptr) continue;
            box->left = std::min(box->left, x);
            box->top = std::min(box->top, y);
            box->right = std::max(box->right, x + 1);
            box->bottom = std::max(box->bottom, y + 1);
        }
    return picture;
}

// A profile file of `lines` lines, line n the profile of channel n: value k of it n + k / 100.
std::string writeProfileFile(const std::string& name, int lines) {
    const std::string path = programFolder() + name;
    std::ofstream file(path, std::ios::trunc);
    for (int n = 1; n <= lines; ++n) {
        for (int k = 0; k < kPoints; ++k) {
            char text[32];
            std::snprintf(text, sizeof text, "%s%d.%02d", k == 0 ? "" : ",", n, k);
            file << text;
        }
        file << "\n";
    }
    return path;
}

// A profile file of 40 lines written with 17 significant digits ("%.17g"), 66,835 bytes: value k of line n
// is 0.0123 + (81 (n - 1) + k) x 73 / 13000000, so that the first reads 0.0123.
std::string writeSeventeenDigitProfileFile(const std::string& name) {
    const std::string path = programFolder() + name;
    std::ofstream file(path, std::ios::trunc | std::ios::binary);
    const double step = 73.0 / 13e6;
    for (int n = 1; n <= kChannels; ++n) {
        for (int k = 0; k < kPoints; ++k) {
            char text[40];
            std::snprintf(text, sizeof text, "%s%.17g", k == 0 ? "" : ",", 0.0123 + step * (81 * (n - 1) + k));
            file << text;
        }
        file << "\n";
    }
    return path;
}

}  // namespace

class Varo20SpectralDisplayTest : public Varo20Test {
protected:
    void SetUp() override {
        Varo20Test::SetUp();
        connectOne();
        auto lock = body().lockModel();
        body().model().measuringSeconds = 0;
        body().model().xyz = {95.5, 100.25, 108.75};
    }
    void TearDown() override {
        for (const std::string& path : m_files)
            std::remove(path.c_str());
        Varo20Test::TearDown();
    }
    void setArea(int area) { strategy().getSetupStatus()->setMeasurementArea(area); }
    // Every profile of the angle flat at 1 (sum 81, centroid 580 nm).
    void flatProfiles(int angle) {
        auto lock = body().lockModel();
        for (auto& profile : body().model().profiles[static_cast<std::size_t>(angle)])
            profile.fill(1.0);
    }
    INT_PTR runDialog(int source) {
        // The dialogs' templates and texts are the driver library's own.
        CResourceScope resources(moduleOfAddress(reinterpret_cast<const void*>(&zeltvaro20::chooseValueFormat)));
        zeltvaro20::CDisplaySpectralDlg dialog;
        dialog.setSensor(&strategy());
        dialog.setProfileSource(source);
        return dialog.DoModal();
    }
    // Flat profiles (sum 81), range factors of 8.1e9 (81 once range 3 has divided them), and channel values
    // 25 but for channel 1 at 5, channel 20 at 50 and channel 40 below 0: in percent 10, 100, 0, the rest 50.
    void measuredLight(int range) {
        flatProfiles(0);
        auto lock = body().lockModel();
        varo20sim::Varo20Model& m = body().model();
        m.rangeNumber = range;
        m.rangeFactors.fill(8.1e9);
        m.channelValues.fill(25.0);
        m.channelValues[0] = 5.0;
        m.channelValues[19] = 50.0;
        m.channelValues[39] = -3.0;
    }
    void profileFile(const std::string& name, int lines) { m_files.push_back(writeProfileFile(name, lines)); }
    void keepFile(const std::string& path) { m_files.push_back(path); }

private:
    std::vector<std::string> m_files;
};

TEST_F(Varo20SpectralDisplayTest, InstrumentProfilesGiveTheCentroidsOfTheWavelengthColumn) {
    setArea(22);  // angle digit 1
    {
        auto lock = body().lockModel();
        auto& profiles = body().model().profiles[1];
        profiles[0].fill(2.5);  // flat
        profiles[1][4] = 3.0;   // 400 nm alone
        profiles[2][80] = 1.0;  // 780 nm alone
        profiles[3][0] = 1.0;   // 380 and 480 nm weighing 1 : 3, 455 nm
        profiles[3][20] = 3.0;
        // channel 5 and the rest: nothing
    }
    std::vector<std::string> centroids;
    std::vector<std::string> headers;
    std::vector<int> widths;
    person().onDialog(kSpectral).call("look", [&](HWND d) {
        for (ROWCOL row = 4; row <= 8; ++row)
            centroids.push_back(cell(d, row, 1));
        headers = {cell(d, 1, 0), cell(d, 2, 0), cell(d, 3, 0), cell(d, 4, 0), cell(d, 43, 0), cell(d, 44, 0),
                   cell(d, 0, 1), cell(d, 0, 2)};
        CGXGridWnd& grid = gridOf(d);
        widths = {grid.GetColWidth(0), grid.GetColWidth(1), grid.GetColWidth(2), grid.GetColWidth(103),
                  static_cast<int>(grid.GetRowCount()), static_cast<int>(grid.GetColCount())};
        return !visible(d, kWrite);
    }).click(IDOK);

    EXPECT_EQ(runDialog(0), IDOK);

    EXPECT_EQ(centroids, (std::vector<std::string>{"580", "400", "780", "455", "------"}));
    EXPECT_EQ(headers, (std::vector<std::string>{"Lv", "x", "y", "1", "40", "Max", "(nm)", "Entry"}));
    EXPECT_EQ(widths, (std::vector<int>{40, 40, 50, 50, 44, 103}));
    const std::vector<std::string> sent = commands();
    ASSERT_EQ(sent.size(), 40u * 9u);
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 10),
              (std::vector<std::string>{"spr,1,01", "cnt", "cnt", "cnt", "cnt", "cnt", "cnt", "cnt", "cnt",
                                        "spr,1,02"}));
    EXPECT_EQ(sent.back(), "cnt");
}

TEST_F(Varo20SpectralDisplayTest, ARefusedProfileReadEndsTheDialogWithItsFailure) {
    setArea(24);  // angle digit 2
    body().kit().injectFault(Fault::errorReply("ER15", "spr,2,03"));

    const INT_PTR result = runDialog(0);

    EXPECT_NE(result, IDOK);
    EXPECT_NE(result, IDCANCEL);
    EXPECT_NE(result, 0);
    const std::vector<std::string> sent = commands();
    EXPECT_EQ(sent.back(), "spr,2,03");  // nothing after the refusal
    EXPECT_EQ(person().results(kSpectral), (std::vector<INT_PTR>{result}));
}

TEST_F(Varo20SpectralDisplayTest, AShortProfileFileOpensWithoutWrite) {
    setArea(22);
    profileFile("Profile02.csv", 39);
    bool writeOffered = true;
    std::string lastCentroid;
    std::string firstCentroid;
    person().onDialog(kOptions).click(kSpectralButton).click(IDCANCEL);
    person().onDialog(kSpectral).call("look", [&](HWND d) {
        writeOffered = visible(d, kWrite);
        firstCentroid = cell(d, 4, 1);
        lastCentroid = cell(d, 43, 1);
        return true;
    }).click(IDOK);

    EXPECT_EQ(strategy().doInstrumentOption(), 0);

    EXPECT_EQ(person().results(kSpectral), (std::vector<INT_PTR>{IDOK}));
    EXPECT_FALSE(writeOffered);
    EXPECT_EQ(lastCentroid, "------");  // the row the file did not supply weighs nothing
    EXPECT_FALSE(firstCentroid.empty());
    EXPECT_NE(firstCentroid, "------");
}

TEST_F(Varo20SpectralDisplayTest, WriteSendsEveryChannelOfAFullFileInCNotation) {
    CommaLocale comma;
    setArea(24);  // "Profile10.csv", angle digit 2
    profileFile("Profile10.csv", 40);
    bool writeOffered = false;
    person().onDialog(kOptions).click(kSpectralButton).click(IDCANCEL);
    person().onDialog(kSpectral).call("write", [&](HWND d) {
        writeOffered = visible(d, kWrite);
        forget();
        return true;
    }).click(kWrite).click(IDOK);

    EXPECT_EQ(strategy().doInstrumentOption(), 0);

    EXPECT_TRUE(writeOffered);
    const std::vector<std::string> sent = commands();
    ASSERT_EQ(sent.size(), 40u * 27u);
    // Channel 1: its values 1.00, 1.01, ... 1.80, three a command, each sixteen wide.
    EXPECT_EQ(sent[0], "sps,2,01,        1.000000,        1.010000,        1.020000");
    EXPECT_EQ(sent[1], "cnt,        1.030000,        1.040000,        1.050000");
    EXPECT_EQ(sent[26], "cnt,        1.780000,        1.790000,        1.800000");
    EXPECT_EQ(sent[27].substr(0, 8), "sps,2,02");
    // The body took every profile as the file holds it.
    auto lock = body().lockModel();
    const auto& profiles = body().model().profiles[2];
    EXPECT_DOUBLE_EQ(profiles[0][80], 1.80);
    EXPECT_DOUBLE_EQ(profiles[39][0], 40.00);
    EXPECT_DOUBLE_EQ(profiles[39][57], 40.57);
}

TEST_F(Varo20SpectralDisplayTest, AProfileFileOfSeventeenDigitNumbersIsReadWhateverItsSize) {
    setArea(24);  // "Profile10.csv", angle digit 2
    const std::string path = writeSeventeenDigitProfileFile("Profile10.csv");
    keepFile(path);
    ASSERT_EQ(std::filesystem::file_size(path), 66835u);  // more than 64 KiB
    bool writeOffered = false;
    std::string firstCentroid;
    person().onDialog(kOptions).click(kSpectralButton).click(IDCANCEL);
    person().onDialog(kSpectral).call("write", [&](HWND d) {
        writeOffered = visible(d, kWrite);
        firstCentroid = cell(d, 4, 1);
        forget();
        return true;
    }).click(kWrite).click(IDOK);

    EXPECT_EQ(strategy().doInstrumentOption(), 0);

    EXPECT_TRUE(writeOffered);
    EXPECT_NE(firstCentroid, "------");
    EXPECT_TRUE(messageBoxTexts().empty());
    const std::vector<std::string> sent = commands();
    ASSERT_EQ(sent.size(), 40u * 27u);
    EXPECT_EQ(sent[0].substr(0, 26), "sps,2,01,        0.012300,");
    auto lock = body().lockModel();
    EXPECT_DOUBLE_EQ(body().model().profiles[2][0][0], 0.0123);
}

TEST_F(Varo20SpectralDisplayTest, ProfilesLargerThanAnyAreSaidToBeSoWhileLinesPastTheFortiethAreNotRead) {
    setArea(24);
    const std::string tooLarge = "The profile file Profile10.csv was not read: its first 40 lines hold more than 4 MB.";
    struct Case {
        const char* what;
        bool padFirstLine;  // else a 41st line as long is added
        std::vector<std::string> messages;
        bool writeOffered;
    };
    const Case cases[] = {
        {"the first line padded with zeros past 4 MiB", true, {tooLarge}, false},
        {"a 41st line longer than 4 MiB", false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        const std::string path = writeProfileFile("Profile10.csv", 40);
        keepFile(path);
        std::string text;
        {
            std::ifstream in(path, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        const std::string padding(4 * 1024 * 1024 + 1, '0');
        if (c.padFirstLine)
            text.insert(text.find(','), padding);  // "1.00" becomes 1.000...0
        else
            text += padding + "\n";
        std::ofstream(path, std::ios::trunc | std::ios::binary) << text;
        bool writeOffered = !c.writeOffered;
        std::string firstCentroid;
        person().onDialog(kOptions).click(kSpectralButton).click(IDCANCEL);
        person().onDialog(kSpectral).call("look", [&](HWND d) {
            writeOffered = visible(d, kWrite);
            firstCentroid = cell(d, 4, 1);
            return true;
        }).click(IDOK);

        EXPECT_EQ(strategy().doInstrumentOption(), 0);

        EXPECT_EQ(messageBoxTexts(), c.messages);
        EXPECT_EQ(writeOffered, c.writeOffered);
        EXPECT_EQ(firstCentroid == "------", c.padFirstLine);
    }
    EXPECT_EQ(person().results(kSpectral), (std::vector<INT_PTR>{IDOK, IDOK}));
}

TEST_F(Varo20SpectralDisplayTest, AMeasurementFillsAColumnAndDrawsThePercentagesOverTheCentroids) {
    struct Case {
        int range;
        double storedMax;  // 50 x 8.1e9 / divisor / 81, times 1000
    };
    const Case cases[] = {{1, 500.0}, {2, 5000.0}, {3, 50000.0}, {4, 500000.0}, {7, 5000000.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        measuredLight(c.range);
        std::vector<double> column;
        GraphPicture picture;
        float top = 0.0f;
        person().onDialog(kSpectral).call("measure", [&](HWND d) {
            forget();
            press(d, kMeasureButton);
            for (const ROWCOL row : {1u, 2u, 3u, 4u, 5u, 23u, 43u, 44u})
                column.push_back(number(d, row, 3));
            top = graphReal(d, "ScdItemMax");
            picture = drawGraph(d, "varo20-spectral-measurement-" + std::to_string(c.range));
            return isItemEnabled(d, kEntry) && cell(d, 4, 4).empty();
        }).click(IDOK);

        EXPECT_EQ(runDialog(0), IDOK);

        ASSERT_EQ(column.size(), 8u);
        EXPECT_DOUBLE_EQ(column[0], 100.25);               // Lv = Y
        EXPECT_NEAR(column[1], 95.5 / 304.5, 1e-9);        // x
        EXPECT_NEAR(column[2], 100.25 / 304.5, 1e-9);      // y
        EXPECT_NEAR(column[3], 10.0, 1e-9);
        EXPECT_NEAR(column[4], 50.0, 1e-9);
        EXPECT_NEAR(column[5], 100.0, 1e-9);
        EXPECT_EQ(column[6], 0.0);
        EXPECT_NEAR(column[7], c.storedMax, c.storedMax * 1e-9);
        char range[16];
        std::snprintf(range, sizeof range, "rtr,%d", c.range);
        EXPECT_EQ(commands(), (std::vector<std::string>{"MES,1", "MDR,3", "gnr", range, "cnt", "adr,0", "cnt"}));
        // The percentages 0 to 100 scale the graph to 150 (half decades of 100, one above the data). Every
        // channel's centroid is 580 nm, on the axis from 360 to 740: the curve is one upright line there from
        // 0 % at the plot's bottom to 100 %, two thirds up, in the active sample's blue; no target.
        EXPECT_FLOAT_EQ(top, 150.0f);
        ASSERT_FALSE(picture.plot.empty());
        ASSERT_FALSE(picture.sample.empty());
        const double plotWidth = picture.plot.right - picture.plot.left;
        const double plotHeight = picture.plot.bottom - picture.plot.top;
        EXPECT_NEAR((picture.sample.left + picture.sample.right) / 2.0,
                    picture.plot.left + plotWidth * (580.0 - 360.0) / 380.0, 3.0);
        EXPECT_LE(picture.sample.right - picture.sample.left, 4);
        EXPECT_NEAR(picture.sample.bottom, picture.plot.bottom, 2.0);
        EXPECT_NEAR(picture.sample.top, picture.plot.bottom - plotHeight * 100.0 / 150.0, 3.0);
        EXPECT_TRUE(picture.target.empty());
    }
}

TEST_F(Varo20SpectralDisplayTest, AFullGridAsksToClearAndClearKeepsTheEntry) {
    measuredLight(3);
    std::string lastColumn;
    std::string afterFull;
    std::string entryAfterClear;
    std::string firstAfterClear;
    std::string secondAfterClear;
    std::size_t exchangesOfTheRefusal = 1;
    GraphPicture afterClear;
    person().onDialog(kSpectral).call("fill the grid", [&](HWND d) {
        press(d, kMeasureButton);
        press(d, kEntry);
        for (int i = 1; i < 101; ++i)
            press(d, kMeasureButton);
        lastColumn = cell(d, 4, 103);
        forget();
        press(d, kMeasureButton);
        exchangesOfTheRefusal = commands().size();
        afterFull = cell(d, 4, 103);
        press(d, kClear);
        entryAfterClear = cell(d, 20 + 3, 2);
        secondAfterClear = cell(d, 4, 4);
        press(d, kMeasureButton);
        firstAfterClear = cell(d, 4, 3);
        afterClear = drawGraph(d, "varo20-spectral-after-clear");
        return true;
    }).click(IDOK);

    EXPECT_EQ(runDialog(0), IDOK);

    EXPECT_EQ(std::stod(lastColumn), 10.0);
    EXPECT_EQ(messageBoxTexts(), (std::vector<std::string>{"Please clear."}));
    EXPECT_EQ(exchangesOfTheRefusal, 0u);
    EXPECT_EQ(afterFull, lastColumn);
    EXPECT_EQ(std::stod(entryAfterClear), 100.0);  // channel 20 of the entry
    EXPECT_TRUE(secondAfterClear.empty());
    EXPECT_EQ(std::stod(firstAfterClear), 10.0);
    // With an entry the target is drawn again beside the new curve.
    EXPECT_FALSE(afterClear.sample.empty());
    EXPECT_FALSE(afterClear.target.empty());
}

TEST_F(Varo20SpectralDisplayTest, TheDialogOpensAndMeasuresWithoutTheGraphControl) {
    // A class that cannot be made stands in for the graph control while the test runs.
    com::ClassRegistration missing;
    missing.clsid = zeltvaro20::CZospectralgraphctrl1::kClsid;
    missing.getClassObject = [](REFIID, void** object) {
        *object = nullptr;
        return E_FAIL;
    };
    com::ClassRegistrar absent(missing);
    measuredLight(3);
    std::string measured;
    bool graph = true;
    person().onDialog(kSpectral).call("measure", [&](HWND d) {
        press(d, kMeasureButton);
        measured = cell(d, 23, 3);
        graph = graphOf(d) != nullptr;
        return true;
    }).click(IDOK);

    EXPECT_EQ(runDialog(0), IDOK);

    EXPECT_EQ(std::stod(measured), 100.0);
    EXPECT_FALSE(graph);
}
