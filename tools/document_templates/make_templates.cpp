// make_templates OUTPUT_FOLDER: writes the five default templates of the new-document dialog with the
// application's own template writer. Each is a new document of its measurement type with the default item
// list of that type and the application's default settings, conditions and empty layout sheets.
// The files are kept in data/Template; run this again when the template format or the defaults change.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "CChildFrame.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "CMainFrame.h"
#include "mfc/AfxOperator.h"
#include "mfc/CMultiDocTemplate.h"
#include "mfc/ResourceHandle.h"
#include "ui/DefaultOperator.h"
#include "win32/Module.h"

namespace {

constexpr UINT kDocumentTemplate = 10000;
// The version text the shipped templates carry.
constexpr const char* kTemplateVersion = "1.50.0004";

struct DefaultTemplate {
    const char* name;
    int measurementType;
};

const std::vector<DefaultTemplate> kTemplates = {
    {"Normal.ctp", 2}, {"Ref.ctp", 3}, {"Cont.ctp", 4}, {"RGB.ctp", 5}, {"RGBCont.ctp", 6},
};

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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_templates OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path output = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(output);
    // A private, empty profile: the templates carry the defaults, not this machine's settings.
    std::string home = (std::filesystem::temp_directory_path() / "lumetra-templates-XXXXXX").string();
    if (::mkdtemp(home.data()) == nullptr) return 1;
    ::setenv("LUMETRA_HOME", home.c_str(), 1);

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
            doc->SetMeasurementType(wanted.measurementType);
            std::vector<ItemMap> items;
            doc->MakeDefaultItemList(wanted.measurementType, items);
            doc->GetSerializeData().SetItemList(items);
            const std::filesystem::path path = output / wanted.name;
            if (!doc->SaveTemplateFile(path.c_str())) ++failures;
            doc->SetModifiedFlag(FALSE);
            std::cout << path.string() << '\n';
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
