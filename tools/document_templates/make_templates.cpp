// make_templates [--pictures-only] OUTPUT_FOLDER: writes the five default templates of the new-document
// dialog with the application's own template writer. Each is a new document of its measurement type with
// the default item list of that type, a default tolerance for each of its colour items, the application's
// default settings and conditions, and a first sheet that shows its kind of data: the graphs are inserted
// from the component list beside the program, as a person inserts them. The files are kept in
// data/Template; run this again when the template format, the defaults or the controls change. With
// --pictures-only the templates already in the folder keep every byte but their preview picture, which is
// replaced by the new one of the same size.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <string>
#include <vector>

#include "ApplicationClasses.h"
#include "CChildFrame.h"
#include "CDrawObjToolBar.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "CMainFrame.h"
#include "PanelLayoutRecord.h"
#include "mfc/AfxOperator.h"
#include "mfc/CArchive.h"
#include "mfc/CMemFile.h"
#include "mfc/CMultiDocTemplate.h"
#include "mfc/ResourceHandle.h"
#include "ui/DefaultOperator.h"
#include "win32/Messages.h"
#include "win32/Module.h"
#include "win32/MouseKeys.h"

namespace {

constexpr UINT kDocumentTemplate = 10000;
// The version text the shipped templates carry.
constexpr const char* kTemplateVersion = "1.50.0004";
// Room for the document window where the main window makes it.
constexpr int kMainWindowWidth = 1400;
constexpr int kMainWindowHeight = 1000;
// The list panel of a new document, docked at the top: room for a dozen rows above the layout.
constexpr int kListPanelHeight = 325;

// A control of the component list, by its menu text, and where it goes on the first sheet (1/100 inch, y up).
struct Graph {
    const char* menuText;
    CRect position;
};

struct DefaultTemplate {
    const char* name;
    int measurementType;
    std::vector<Graph> graphs;
};

// The top third of the sheet; the rest is the person's.
const CRect kUpperLeft(50, -50, 450, -380);
const CRect kUpperRightSquare(500, -50, 800, -350);
const CRect kUpperLeftSquare(50, -50, 380, -380);
const CRect kUpperRight(430, -50, 800, -380);
const CRect kUpperWide(50, -50, 800, -380);

const std::vector<DefaultTemplate> kTemplates = {
    {"Normal.ctp", 2, {{"Spectral &Graph", kUpperLeft}, {"Chro&maticity Diagram", kUpperRightSquare}}},
    {"Ref.ctp", 3, {{"&Reflectance Graph", kUpperLeft}, {"Colo&ur Plot", kUpperRightSquare}}},
    {"Cont.ctp", 4, {{"Tre&nd Graph", kUpperWide}}},
    {"RGB.ctp", 5, {{"Chro&maticity Diagram", kUpperLeftSquare}}},
    {"RGBCont.ctp", 6, {{"Chro&maticity Diagram", kUpperLeftSquare}, {"Tre&nd Graph", kUpperRight}}},
};

// Not one of the columns of names, comments, judgements, kinds, groups, target numbers and instrument
// properties.
bool IsColourItem(int code) { return code < 1000 || code > 2999; }

// Reports every message box, which no default template should cause.
class ConsoleOperator : public ui::DefaultOperator {
public:
    int messageBox(const AfxMessageBoxRequest& request) override {
        std::cerr << "message: " << request.text.str() << '\n';
        ++shown;
        return DefaultOperator::messageBox(request);
    }
    int shown = 0;
};

CLumetraView* FirstSheetView(CLumetraDoc& doc) {
    for (POSITION pos = doc.GetFirstViewPosition(); pos != nullptr;) {
        auto* view = dynamic_cast<CLumetraView*>(doc.GetNextView(pos));
        if (view != nullptr && view->GetPageIndex() == 0) return view;
    }
    return nullptr;
}

// The component tool dragged over the position, as a person inserts a control in edit mode.
bool InsertGraph(CLumetraDoc& doc, const Graph& graph) {
    CLumetraView* view = FirstSheetView(doc);
    const CDrawObjToolBar* toolBar = CDrawObjToolBar::GetMainToolBar();
    if (view == nullptr || toolBar == nullptr) return false;
    int entry = 0;
    while (entry < toolBar->GetEntryCount() && toolBar->GetMenuText(entry) != graph.menuText) ++entry;
    if (entry == toolBar->GetEntryCount()) return false;
    const INT_PTR before = doc.GetSheetObjects(0).GetCount();
    view->SendMessage(WM_COMMAND, CDrawObjToolBar::kFirstCommand + static_cast<UINT>(entry), 0);
    const CPoint from = view->PageToWindow(graph.position.TopLeft());
    const CPoint to = view->PageToWindow(graph.position.BottomRight());
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    return doc.GetSheetObjects(0).GetCount() == before + 1;
}

// The panel's place as a document's header gives it to the frame: docked at the top, kListPanelHeight high.
void DockListPanel(CChildFrame& frame) {
    PanelLayoutRecord record = PanelLayoutRecord::Frameless();
    record.height = kListPanelHeight;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        record.Write(ar);
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    frame.SerializeTreeListLayout(ar);
}

// Where a template's preview picture lies: right after the header's format marker, a bitmap file whose
// size its file header gives. Zero size when the file holds none.
struct PictureSpan {
    std::size_t offset = 0;
    std::size_t size = 0;
};

PictureSpan FindPicture(const std::string& bytes) {
    static const std::string kMarker("\x55\x66\x77\x88", 4);
    const std::size_t marker = bytes.find(kMarker);
    if (marker == std::string::npos) return {};
    const std::size_t offset = marker + kMarker.size();
    if (bytes.size() < offset + 6 || bytes.compare(offset, 2, "BM") != 0) return {};
    std::uint32_t size = 0;
    for (int i = 3; i >= 0; --i) size = size << 8 | static_cast<unsigned char>(bytes[offset + 2 + static_cast<std::size_t>(i)]);
    if (offset + size > bytes.size()) return {};
    return {offset, size};
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Puts the new template's picture into the kept template; false when either has none or the sizes differ.
bool ReplacePicture(const std::filesystem::path& made, const std::filesystem::path& kept) {
    const std::string fresh = ReadBytes(made);
    std::string bytes = ReadBytes(kept);
    const PictureSpan from = FindPicture(fresh);
    const PictureSpan to = FindPicture(bytes);
    if (from.size == 0 || from.size != to.size) return false;
    std::copy_n(fresh.begin() + static_cast<std::ptrdiff_t>(from.offset), from.size,
                bytes.begin() + static_cast<std::ptrdiff_t>(to.offset));
    std::ofstream out(kept, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    RegisterApplicationClasses();
    const bool picturesOnly = argc == 3 && std::string(argv[1]) == "--pictures-only";
    if (argc != 2 && !picturesOnly) {
        std::cerr << "usage: make_templates [--pictures-only] OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path kept = std::filesystem::absolute(argv[argc - 1]);
    std::filesystem::create_directories(kept);
    // A private, empty profile: the templates carry the defaults, not this machine's settings.
    std::string home = (std::filesystem::temp_directory_path() / "lumetra-templates-XXXXXX").string();
    if (::mkdtemp(home.data()) == nullptr) return 1;
    ::setenv("LUMETRA_HOME", home.c_str(), 1);
    // Only the pictures: the templates are made in the private folder and their pictures taken over.
    const std::filesystem::path output = picturesOnly ? std::filesystem::path(home) / "made" : kept;
    std::filesystem::create_directories(output);

    HINSTANCE texts = LoadLibrary("ZeltLumetra.dll");
    if (texts == nullptr) {
        std::cerr << "ZeltLumetra.dll cannot be loaded\n";
        return 1;
    }
    AfxSetResourceHandle(texts);
    ConsoleOperator person;
    AfxSetOperator(&person);
    int failures = 0;
    {
        CLumetraApp app;
        app.m_strProductVersion = kTemplateVersion;
        app.AddDocTemplate(new CMultiDocTemplate(kDocumentTemplate, RUNTIME_CLASS(CLumetraDoc),
                                                 RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CLumetraView)));
        auto* frame = new CMainFrame;
        if (!frame->LoadFrame(0)) return 1;
        frame->ShowWindow(SW_SHOW);
        app.m_pMainWnd = frame;
        for (const DefaultTemplate& wanted : kTemplates) {
            app.OnFileNew();
            CFrameWnd* child = frame->GetActiveFrame();
            auto* doc = child != frame ? dynamic_cast<CLumetraDoc*>(child->GetActiveDocument()) : nullptr;
            if (doc == nullptr) {
                std::cerr << wanted.name << ": no document\n";
                ++failures;
                continue;
            }
            if (auto* documentWindow = dynamic_cast<CChildFrame*>(child)) DockListPanel(*documentWindow);
            doc->SetMeasurementType(wanted.measurementType);
            std::vector<ItemMap> items;
            doc->MakeDefaultItemList(wanted.measurementType, items);
            doc->GetSerializeData().SetItemList(items);
            // Every colour item gets a default tolerance, unused, as the per-target dialog starts one, so that
            // Settings > Default Tolerance lists the template's items; a document with more banks than the
            // template's one set gives each bank a copy.
            for (const ItemMap& item : items)
                if (IsColourItem(item.id)) doc->GetSerializeData().AddMissingDefaultTolerance(item.id);
            // The template keeps the default mode; the graphs are inserted in edit mode.
            CSerializeData& settings = doc->GetSerializeData();
            const bool editMode = settings.IsEditMode();
            settings.SetEditMode(true);
            for (const Graph& graph : wanted.graphs) {
                if (!InsertGraph(*doc, graph)) {
                    std::cerr << wanted.name << ": " << graph.menuText << " could not be inserted\n";
                    ++failures;
                }
            }
            settings.SetEditMode(editMode);
            // The template's preview is a picture of the document window: all of it inside the main window
            // (which grows around it, the window keeping its size and its list panel's layout) and nothing
            // selected, as a person sees a new document.
            if (CLumetraView* view = FirstSheetView(*doc)) view->Select(nullptr, false);
            frame->MoveWindow(0, 0, kMainWindowWidth, kMainWindowHeight);
            const std::filesystem::path path = output / wanted.name;
            if (!doc->SaveTemplateFile(path.c_str())) ++failures;
            if (picturesOnly && !ReplacePicture(path, kept / wanted.name)) {
                std::cerr << wanted.name << ": no picture of the same size in " << kept.string() << '\n';
                ++failures;
            }
            doc->SetModifiedFlag(FALSE);
            std::cout << (kept / wanted.name).string() << '\n';
        }
        app.CloseAllDocuments(TRUE);
        frame->DestroyWindow();
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        AfxSetOperator(nullptr);
    }
    std::filesystem::remove_all(home);
    return failures == 0 && person.shown == 0 ? 0 : 1;
}
