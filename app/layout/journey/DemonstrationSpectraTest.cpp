// The spectral graph of the Normal template shows what the demonstration instrument measured: the
// simulated Varo-30 measures spectra, which the layout's spectral object hands to its control and the
// control draws; the simulated Varo-20 and Varo-10A measure X, Y and Z only, and the graph stays empty.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QImage>

#include "AutomatedAppTestSupport.h"
#include "CDrawOleRefObj.h"
#include "DrawObjListArchive.h"
#include "Devolux.h"
#include "ItemComposite.h"
#include "LayoutPicture.h"
#include "win32/MulDiv.h"
#include "mfc/CTime.h"
#include "ui/ScriptedOperator.h"
#include "win32/Clock.h"

namespace demonstration_spectra_test_file {

namespace {

constexpr UINT kFileNew = 57600;
constexpr UINT kMeasureSample = 10306;
constexpr int kSheet = 0;
constexpr int kScreenDpi = 96;
// The simulated instrument's connection dialog and its list of models.
constexpr UINT kDemoConnection = 4000;
constexpr int kDemoModels = 4001;

std::string KeptPath(const std::string& name) {
    const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
    return (std::filesystem::path(folder != nullptr ? folder : ".") / name).string();
}

// The pixels of a sheet rectangle (1/100 inch, y up) in the sheet's picture at 96 dpi.
QRect PictureRect(const CRect& position) {
    const int left = MulDiv(position.left, kScreenDpi, 100);
    const int top = MulDiv(-position.top, kScreenDpi, 100);
    return QRect(left, top, MulDiv(position.right, kScreenDpi, 100) - left, MulDiv(-position.bottom, kScreenDpi, 100) - top);
}

// The pixels of a measured curve in the upper two thirds of the graph, where the plot lies above the
// wavelength axis, its colour strip and the peak caption: the samples' blue, which the grey plot, the
// black grid and the texts do not have.
int CurvePixels(const QImage& graph) {
    int count = 0;
    for (int y = 0; y < graph.height() * 2 / 3; ++y) {
        for (int x = 0; x < graph.width(); ++x) {
            const QRgb p = graph.pixel(x, y);
            if (qBlue(p) > 200 && qRed(p) < 80 && qGreen(p) < 80) ++count;
        }
    }
    return count;
}

class DemonstrationSpectra : public shell_test::AutomatedAppTest {
protected:
    void SetUp() override {
        m_clock.setWallTime(static_cast<LONGLONG>(CTime(2026, 3, 2, 10, 15, 0).GetTime()) * 1000);
        AutomatedAppTest::SetUp();
        AfxSetOperator(&m_person);
    }

    // The spectral graph's part of the first sheet's picture.
    QImage SpectralGraph(CLumetraDoc& doc, const std::string& name) {
        const CDrawObj* spectral = nullptr;
        DrawObjList& objects = doc.GetSheetObjects(kSheet);
        for (POSITION pos = objects.GetHeadPosition(); pos != nullptr;) {
            const CDrawObj* object = objects.GetNext(pos);
            if (spectral == nullptr && dynamic_cast<const CDrawOleRefObj*>(object) != nullptr) spectral = object;
        }
        if (spectral == nullptr) return {};
        const std::string path = KeptPath(name);
        if (!LayoutPicture(doc, kSheet, kScreenDpi, path)) return {};
        return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32).copy(PictureRect(spectral->GetPosition()));
    }

    ui::ScriptedOperator m_person;
    win32::ManualClock m_clock{100000};
    win32::ScopedClock m_useClock{m_clock};
};

}  // namespace

TEST_F(DemonstrationSpectra, TheSpectralGraphDrawsTheSpectraOfTheSimulatedVaro30Only) {
    struct Case {
        const char* model;
        std::size_t values;  // of each sample's spectrum: 380 to 780 nm, or none beside the X, Y, Z
        bool curve;
    };
    const Case cases[] = {
        {"Varo-30", 401, true},
        {"Varo-20", 0, false},
        {"Varo-10A", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        m_person.onDialog(kDemoConnection).selectText(kDemoModels, c.model).click(IDOK);
        ASSERT_EQ(IntCall("ConnectInstrument", {shell_test::Int(0)}), -1);
        ASSERT_EQ(app->m_pDevolux->getInstrumentName(), c.model);
        CWnd* main = app->m_pMainWnd;
        main->SendMessage(WM_COMMAND, kFileNew, 0);
        CLumetraDoc* doc = ActiveDocument();
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(doc->SelectListByName(CListManager::kAllSamples));
        const std::string model = c.model;
        const QImage empty = SpectralGraph(*doc, "demonstration-spectra-" + model + "-empty.png");
        ASSERT_FALSE(empty.isNull()) << "the Normal template has no spectral graph";
        EXPECT_EQ(CurvePixels(empty), 0);

        for (int i = 0; i < 2; ++i) main->SendMessage(WM_COMMAND, kMeasureSample, 0);
        CListManager::EntryList* samples = doc->GetAllSampleList();
        ASSERT_NE(samples, nullptr);
        ASSERT_EQ(samples->size(), 2u);
        for (ItemComposite* sample : *samples) {
            sample->First();
            ASSERT_FALSE(sample->IsDone());
            EXPECT_EQ(sample->CurrentItem()->GetSpectralData().size(), c.values);
        }
        // The newest sample is the selected one: the graph shows it.
        const QImage measured = SpectralGraph(*doc, "demonstration-spectra-" + model + ".png");
        ASSERT_FALSE(measured.isNull());
        if (c.curve) {
            EXPECT_GT(CurvePixels(measured), 200) << "no curve drawn";
        } else {
            EXPECT_EQ(CurvePixels(measured), 0);
            EXPECT_TRUE(measured == empty) << "the graph changed without spectra";
        }
        app->CloseAllDocuments(TRUE);
        ASSERT_EQ(IntCall("DisconnectInstrument", {shell_test::Int(0)}), -1);
    }
    EXPECT_TRUE(m_person.problems().empty());
}

}  // namespace demonstration_spectra_test_file
