// The journey of a layout with the graph controls this program links, as a person makes it: File New from
// the Normal template, three samples measured on the demonstration instrument, controls inserted from the
// component list below the template's graphs in edit mode, saved, closed and opened again. The same objects
// come back with their rectangles, properties and data, the sheet looks as it did, each graph stands upright
// in the sheet's picture, and the sheet printed at 600 dpi looks as its picture does.
//
// One more control joins the journey with one more row of kControls.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <QImage>

#include "CDrawItem.h"
#include "CDrawOleCrm2Obj.h"
#include "CDrawOleImageObj.h"
#include "CDrawOleLabelObj.h"
#include "CDrawOleMultiObj.h"
#include "CDrawOleRefObj.h"
#include "CDrawOleTrendObj.h"
#include "CLumetraView.h"
#include "DrawObjListArchive.h"
#include "AutomatedAppTestSupport.h"
#include "Devolux.h"
#include "ItemComposite.h"
#include "LayoutPicture.h"
#include "Varo30Session.h"
#include "ProgramOutput.h"
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "win32/MulDiv.h"
#include "gdi/Pictures.h"
#include "gdi/Printing.h"
#include "gdi/SystemMetrics.h"
#include "mfc/AfxRes.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramOutput;

constexpr UINT kFileNew = 57600;
constexpr UINT kMeasureSample = 10306;
constexpr int kMeasurements = 3;
// The rows of the list grid, from 1.
const std::vector<int> kAllSamples = {1, 2, 3};
constexpr int kSheet = 0;
constexpr INT_PTR kTemplateGraphs = 2;
constexpr int kScreenDpi = 96;

// A picture kept under the build folder for a person to look at.
std::string KeptPath(const std::string& name) {
    const char* folder = std::getenv("LUMETRA_TEST_BUILD_DIR");
    return (fs::path(folder != nullptr ? folder : ".") / name).string();
}

bool Saturated(QRgb p, int channel) {
    const int c[3] = {qRed(p), qGreen(p), qBlue(p)};
    const int others = std::max(c[(channel + 1) % 3], c[(channel + 2) % 3]);
    return c[channel] > 150 && c[channel] - others > 80;
}

// The rows of the picture that hold a pixel for which the test holds, top first.
std::vector<int> RowsWith(const QImage& picture, const std::function<bool(QRgb)>& test) {
    std::vector<int> rows;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (test(picture.pixel(x, y))) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

// The spectral graph: its colour strip (red and blue wavelength colours in one row) lies in its lower
// half, under the plot, and the axis captions' dark text lies under the strip.
void SpectralGraphUpright(const QImage& graph) {
    std::vector<int> strip;
    for (int y = 0; y < graph.height(); ++y) {
        bool red = false;
        bool blue = false;
        for (int x = 0; x < graph.width(); ++x) {
            red = red || Saturated(graph.pixel(x, y), 0);
            blue = blue || Saturated(graph.pixel(x, y), 2);
        }
        if (red && blue) strip.push_back(y);
    }
    ASSERT_FALSE(strip.empty()) << "no colour strip";
    EXPECT_GT(strip.front(), graph.height() / 2) << "the colour strip stands in the upper half";
    const std::vector<int> text = RowsWith(graph, [](QRgb p) { return qGray(p) < 60; });
    ASSERT_FALSE(text.empty());
    EXPECT_GT(text.back(), strip.back()) << "no caption under the colour strip";
}

// The chromaticity diagram: the spectrum locus' green corner at 520 nm lies above its blue corner at
// 460 nm, as the coloured horseshoe of the xy plane shows them.
void ChromaticityUpright(const QImage& graph) {
    const std::vector<int> green = RowsWith(graph, [](QRgb p) { return Saturated(p, 1); });
    const std::vector<int> blue = RowsWith(graph, [](QRgb p) { return Saturated(p, 2); });
    ASSERT_FALSE(green.empty());
    ASSERT_FALSE(blue.empty());
    EXPECT_LT(green.front(), blue.front()) << "the 520 nm corner is not above the 460 nm corner";
    EXPECT_LT(green.back(), blue.back());
}

struct JourneyControl {
    const char* menuText;  // the component list's entry
    CRect position;        // on the first sheet, 1/100 inch with y up
    const std::type_info& objectClass;
    std::function<void(const QImage&)> upright;  // probes on the control's part of the sheet's picture
};

// Below the Normal template's graphs, which take the top third of the sheet. Edges on whole half inches lie
// on the layout's grid and on whole pixels at 96 and 600 dots per inch.
const std::vector<JourneyControl> kControls = {
    {"Spectral &Graph", CRect(50, -400, 400, -650), typeid(CDrawOleRefObj), SpectralGraphUpright},
    {"&Reflectance Graph", CRect(450, -400, 800, -650), typeid(CDrawOleRefObj), nullptr},
    {"Chro&maticity Diagram", CRect(50, -700, 250, -900), typeid(CDrawOleCrm2Obj), ChromaticityUpright},
    {"Tre&nd Graph", CRect(300, -700, 800, -900), typeid(CDrawOleTrendObj), nullptr},
    {"&Line Graph", CRect(50, -950, 400, -1050), typeid(CDrawOleMultiObj), nullptr},
    {"La&bel", CRect(450, -950, 800, -1000), typeid(CDrawOleLabelObj), nullptr},
    {"&Picture", CRect(450, -1000, 800, -1050), typeid(CDrawOleImageObj), nullptr},
};

// What the journey compares of one object before and after the file.
struct ObjectState {
    std::string type;
    CRect position;
    int kind = 0;
    int itemId = 0;
    std::map<std::string, std::string> properties;  // the control's every readable property as text

    bool operator==(const ObjectState&) const = default;
};

std::map<std::string, std::string> PropertiesOf(CDrawItem& item) {
    std::map<std::string, std::string> values;
    IDispatch* control = item.GetControlDispatch();
    if (control == nullptr) return values;
    const CMethodInfoArray& methods = item.GetMethodInfoArray();
    for (int i = 0; i < methods.GetSize(); ++i) {
        const CMethodInfo* method = methods.GetAt(i);
        if (method->invokeKind != INVOKE_PROPERTYGET) continue;
        VARIANT result;
        VariantInit(&result);
        DISPPARAMS none{};
        const HRESULT hr = control->Invoke(method->dispid, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr);
        values[method->name.str()] = SUCCEEDED(hr) ? VariantToText(result).str() : "(failed)";
        VariantClear(&result);
    }
    return values;
}

std::vector<ObjectState> StateOf(CLumetraDoc& doc, int sheet) {
    std::vector<ObjectState> states;
    DrawObjList& objects = doc.GetSheetObjects(sheet);
    for (POSITION pos = objects.GetHeadPosition(); pos != nullptr;) {
        CDrawObj* object = objects.GetNext(pos);
        ObjectState state{typeid(*object).name(), object->GetPosition(), object->GetKind(), object->GetItemId(), {}};
        if (auto* embedded = dynamic_cast<CDrawOleObj*>(object); embedded != nullptr && embedded->m_pClientItem != nullptr) {
            state.properties = PropertiesOf(*embedded->m_pClientItem);
        }
        states.push_back(std::move(state));
    }
    return states;
}

struct SampleState {
    std::string name;
    std::vector<double> spectrum;
    bool operator==(const SampleState&) const = default;
};

std::vector<SampleState> SamplesOf(CLumetraDoc& doc) {
    std::vector<SampleState> samples;
    if (CListManager::EntryList* list = doc.GetAllSampleList()) {
        for (ItemComposite* entry : *list) {
            entry->First();
            const CBaseData* record = entry->IsDone() ? nullptr : entry->CurrentItem()->GetRecord();
            samples.push_back({entry->GetFirstName().str(), record != nullptr ? record->GetSpectrum() : std::vector<double>{}});
        }
    }
    return samples;
}

// The device pixels of a page rectangle in a picture of the page at 96 dpi.
QRect PictureRect(const CRect& position) {
    const int left = MulDiv(position.left, kScreenDpi, 100);
    const int top = MulDiv(-position.top, kScreenDpi, 100);
    const int right = MulDiv(position.right, kScreenDpi, 100);
    const int bottom = MulDiv(-position.bottom, kScreenDpi, 100);
    return QRect(left, top, right - left, bottom - top);
}

// The sheet on the printer's page as the layout view prints it: the page's background, then the
// document's objects, in 1/100 inch with y up on the printer's 600 dots per inch.
bool PrintSheet(CLumetraDoc& doc, int sheet, const std::string& pdf) {
    CDC printer;
    if (!printer.Attach(CreateDC(nullptr, "Lumetra PDF Printer", nullptr, nullptr))) return false;
    DOCINFO job;
    job.lpszDocName = "journey";
    job.lpszOutput = pdf.c_str();
    if (printer.StartDoc(&job) <= 0 || printer.StartPage() <= 0) return false;
    printer.m_bPrinting = TRUE;
    EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSY), 600);
    printer.SetMapMode(MM_ANISOTROPIC);
    printer.SetWindowExt(100, -100);
    printer.SetViewportExt(printer.GetDeviceCaps(LOGPIXELSX), printer.GetDeviceCaps(LOGPIXELSY));
    const CSize size = doc.GetPageSize();
    printer.FillSolidRect(CRect(0, -size.cy, size.cx, 0), doc.GetSheetBackColor(sheet));
    doc.DrawSheet(&printer, nullptr, sheet);
    const bool printed = printer.EndPage() > 0 && printer.EndDoc() > 0;
    printer.DeleteDC();
    return printed;
}

// The control as it draws itself on its own, top down, at the given size, over the sheet's background.
QImage OwnPicture(CDrawItem& item, const QSize& size, COLORREF background) {
    CClientDC screen(nullptr);
    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, size.width(), size.height())) return {};
    CBitmap* previous = memory.SelectObject(&bitmap);
    memory.FillSolidRect(0, 0, size.width(), size.height(), background);
    item.Draw(&memory, CRect(0, 0, size.width(), size.height()));
    memory.SelectObject(previous);
    return gdi::imageOfBitmap(static_cast<HBITMAP>(bitmap.m_hObject)).convertToFormat(QImage::Format_RGB32);
}

class LayoutJourney : public layout_journey::Varo30Session {
protected:
    void SetUp() override {
        Varo30Session::SetUp();
        ASSERT_EQ(app->m_pDevolux->getInstrumentName(), "Varo-30");
    }

    // The sheet's picture once its graphs have settled: the trend control lays its value axis out from its
    // previous paint, so its first paint after new data may differ from every later one by a pixel.
    static QImage SheetPicture(CLumetraDoc& doc, int sheet, const std::string& name) {
        const std::string path = KeptPath(name);
        if (!LayoutPicture(doc, sheet, kScreenDpi, path) || !LayoutPicture(doc, sheet, kScreenDpi, path)) return {};
        return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(LayoutJourney, GraphsComeBackFromTheFileAsTheyWereUprightAndPrinted) {
    CWnd* main = app->m_pMainWnd;
    main->SendMessage(WM_COMMAND, kFileNew, 0);
    CLumetraDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->GetSheetObjects(kSheet).GetCount(), kTemplateGraphs) << "the Normal template's spectral and chromaticity graphs";
    ASSERT_TRUE(doc->SelectListByName(CListManager::kAllSamples));
    for (int i = 0; i < kMeasurements; ++i) main->SendMessage(WM_COMMAND, kMeasureSample, 0);
    const std::vector<SampleState> samples = SamplesOf(*doc);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(kMeasurements));
    ASSERT_FALSE(samples.front().spectrum.empty());

    doc->GetSerializeData().SetEditMode(true);
    CLumetraView* view = SheetView(*doc, kSheet);
    ASSERT_NE(view, nullptr);
    for (const JourneyControl& control : kControls) {
        SCOPED_TRACE(control.menuText);
        InsertComponent(*view, control.menuText, control.position);
        CDrawObj* made = doc->GetSheetObjects(kSheet).GetTail();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(typeid(*made), control.objectClass);
        EXPECT_EQ(made->GetPosition(), control.position);
    }
    ASSERT_EQ(doc->GetSheetObjects(kSheet).GetCount(), kTemplateGraphs + static_cast<INT_PTR>(kControls.size()));
    doc->GetSerializeData().SetEditMode(false);
    // The person selects the samples in the list; the graphs show what is selected.
    doc->SelectRows(kAllSamples, false);

    const std::vector<ObjectState> before = StateOf(*doc, kSheet);
    const QImage picture = SheetPicture(*doc, kSheet, "layout-journey-before.png");
    ASSERT_FALSE(picture.isNull());

    // Every graph of the sheet looks in the picture as its control draws itself on its own, top down, and the
    // inserted ones pass their control's probes.
    int index = 0;
    for (POSITION pos = doc->GetSheetObjects(kSheet).GetHeadPosition(); pos != nullptr; ++index) {
        auto* object = dynamic_cast<CDrawOleObj*>(doc->GetSheetObjects(kSheet).GetNext(pos));
        ASSERT_NE(object, nullptr);
        SCOPED_TRACE(index);
        ASSERT_NE(object->m_pClientItem->GetControlDispatch(), nullptr) << "the control was not made";
        const QRect area = PictureRect(object->GetPosition());
        const QImage part = picture.copy(area);
        part.save(QString::fromStdString(KeptPath("layout-journey-graph" + std::to_string(index + 1) + ".png")));
        const QImage own = OwnPicture(*object->m_pClientItem, area.size(), doc->GetSheetBackColor(kSheet));
        own.save(QString::fromStdString(KeptPath("layout-journey-graph" + std::to_string(index + 1) + "-own.png")));
        EXPECT_TRUE(part == own) << "not the control's own picture";
        if (index < kTemplateGraphs) continue;
        const JourneyControl& control = kControls[static_cast<std::size_t>(index - kTemplateGraphs)];
        SCOPED_TRACE(control.menuText);
        if (control.upright) control.upright(part);
    }

    // On screen the layout view, scrolled to the page's top, shows what the picture shows where it has room,
    // nothing selected. Below the document window's list panel the view has room for the template's graphs at
    // least, with the main window as large as the screen, as a person has it; the view's scroll bars and the
    // sheet tabs below it take their room of the document window.
    main->MoveWindow(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    view->Select(nullptr, false);
    const QImage screen = gdi::renderWindow(view->m_hWnd).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(screen.isNull());
    screen.save(QString::fromStdString(KeptPath("layout-journey-screen.png")));
    // What of the view is visible: its frame may reach beyond the main window's.
    CRect visible;
    CClientDC(view).GetClipBox(&visible);
    const QRect shown = QRect(0, 0, visible.right, visible.bottom).intersected(screen.rect()).intersected(picture.rect());
    INT_PTR graph = 0;
    for (POSITION pos = doc->GetSheetObjects(kSheet).GetHeadPosition(); pos != nullptr && graph < kTemplateGraphs; ++graph) {
        const CDrawObj* object = doc->GetSheetObjects(kSheet).GetNext(pos);
        ASSERT_TRUE(shown.contains(PictureRect(object->GetPosition()))) << "the view shows too little of graph " << graph + 1;
    }
    EXPECT_TRUE(screen.copy(shown) == picture.copy(shown)) << "the view shows the sheet otherwise";

    const std::string path = (Home() / "journey.lmd").string();
    ASSERT_EQ(IntCall("SaveFileAs", {shell_test::Str(path.c_str())}), -1);
    ASSERT_EQ(IntCall("CloseFile"), -1);
    ASSERT_EQ(ActiveDocument(), nullptr);
    AfxClearMessageBoxRecords();
    ASSERT_EQ(IntCall("OpenFile", {shell_test::Str(path.c_str())}), -1);
    CLumetraDoc* reopened = ActiveDocument();
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty()) << "a message on opening: " << AfxGetMessageBoxRecords().front().textId;

    EXPECT_EQ(SamplesOf(*reopened), samples);
    reopened->SelectRows(kAllSamples, false);
    EXPECT_EQ(StateOf(*reopened, kSheet), before);
    const QImage after = SheetPicture(*reopened, kSheet, "layout-journey-after.png");
    EXPECT_TRUE(after == picture) << "the sheet looks different after the file";

    // The sheet printed at 600 dpi, rasterised at 96 dpi without smoothing, looks as its picture.
    const std::string pdf = KeptPath("layout-journey.pdf");
    ASSERT_TRUE(PrintSheet(*reopened, kSheet, pdf));
    // Two rasterisers read the page back at 96 dpi without smoothing. Cairo places the graphs' pictures pixel
    // for pixel; poppler's own rasteriser resamples a picture whose height on paper is not a whole number of
    // its pixels, which moves edges by part of a pixel.
    struct Reader {
        const char* name;
        std::string command;  // given the output's name without extension
        const char* fuzz;
        double share;         // of the page's pixels that may differ by more than the fuzz
    };
    const Reader readers[] = {
        {"pdftocairo", "pdftocairo -png -r 96 -antialias none -singlefile", "10%", 0.001},
        {"pdftoppm", "pdftoppm -png -r 96 -aa no -aaVector no -singlefile", "25%", 0.05},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        const std::string printed = KeptPath(std::string("layout-journey-printed-") + reader.name);
        ProgramOutput(reader.command + " '" + pdf + "' '" + printed + "'");
        const QImage page(QString::fromStdString(printed + ".png"));
        ASSERT_FALSE(page.isNull());
        // The printed page is the whole sheet of paper; the picture is the layout's page, which starts with it.
        ASSERT_GE(page.width(), picture.width());
        ASSERT_GE(page.height(), picture.height());
        const std::string cut = printed + "-page.png";
        ASSERT_TRUE(page.copy(0, 0, picture.width(), picture.height()).save(QString::fromStdString(cut)));
        const std::string differing = ProgramOutput(std::string("compare -metric AE -fuzz ") + reader.fuzz + " '" +
                                                    KeptPath("layout-journey-after.png") + "' '" + cut + "' null: 2>&1");
        ASSERT_FALSE(differing.empty());
        EXPECT_LE(std::atof(differing.c_str()), reader.share * picture.width() * picture.height()) << differing;
    }
}

}  // namespace
