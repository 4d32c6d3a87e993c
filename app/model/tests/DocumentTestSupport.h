#pragma once
// The application around documents for the tests of the document, the frames and the list panel: an
// application object with a private profile, its main frame as the main window, the document template
// of documents, child frames and layout views, ZeltLumetra as the resource module and an operator that
// answers message boxes by text id, writes down the ids shown and accepts modal dialogs.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CChildFrame.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CLumetraView.h"
#include "CMainFrame.h"
#include "ModelTestSupport.h"
#include "TempHome.h"
#include "mfc/AfxOperator.h"
#include "ui/DefaultOperator.h"
#include "mfc/CMultiDocTemplate.h"

namespace document_test {

constexpr UINT kDocumentTemplate = 10000;

// Accepts modal dialogs as the batch operator does.
class AnswerOperator : public ui::DefaultOperator {
public:
    // A box whose text was formatted is known by its help id.
    int messageBox(const AfxMessageBoxRequest& request) override {
        const UINT id = request.textId != 0 ? request.textId : request.helpId;
        shown.push_back(id);
        const auto it = answers.find(id);
        return it != answers.end() ? it->second : AfxDefaultMessageBoxAnswer(request.type);
    }
    bool fileDialog(const AfxFileDialogRequest&, CString& path) override {
        path = filePath;
        return !filePath.IsEmpty();
    }

    std::map<UINT, int> answers;
    std::vector<UINT> shown;
    CString filePath;
};

// Also keeps the texts of the boxes and the file dialogs asked for.
class RecordingOperator : public AnswerOperator {
public:
    int messageBox(const AfxMessageBoxRequest& request) override {
        texts.push_back(request.text.GetString());
        return AnswerOperator::messageBox(request);
    }
    bool fileDialog(const AfxFileDialogRequest& request, CString& path) override {
        dialogs.push_back(request);
        return AnswerOperator::fileDialog(request, path);
    }
    std::vector<std::string> texts;
    std::vector<AfxFileDialogRequest> dialogs;
};

class DocumentTest : public model_test::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        m_home = std::make_unique<testing_support::TempHome>("lumetra-doc");
        app = std::make_unique<CLumetraApp>();
        app->AddDocTemplate(new CMultiDocTemplate(kDocumentTemplate, RUNTIME_CLASS(CLumetraDoc),
                                                  RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CLumetraView)));
        main = MakeMainFrame();
        ASSERT_TRUE(main->LoadFrame(0));
        main->ShowWindow(SW_SHOW);
        m_mainWindow = main->m_hWnd;
        app->m_pMainWnd = main;
        AfxSetOperator(&person);
    }
    void TearDown() override {
        // A test's own instrument control may be gone already.
        app->m_pDevolux = nullptr;
        app->CloseAllDocuments(TRUE);
        // The frame deletes itself with its window.
        if (::IsWindow(m_mainWindow)) main->DestroyWindow();
        // The main window's end asked the loop to quit; no loop runs here.
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        AfxSetOperator(nullptr);
        app.reset();
        m_home.reset();
        ResourceTest::TearDown();
    }

    // The main window of the test's application.
    virtual CMainFrame* MakeMainFrame() { return new CMainFrame; }

    // File New; null when no document was made.
    CLumetraDoc* NewDocument() {
        CDocument* before = ActiveDocument();
        app->OnFileNew();
        CLumetraDoc* made = ActiveDocument();
        return made != before ? made : nullptr;
    }
    CLumetraDoc* ActiveDocument() const {
        CFrameWnd* frame = main->GetActiveFrame();
        return frame != main ? dynamic_cast<CLumetraDoc*>(frame->GetActiveDocument()) : nullptr;
    }
    // Runs what was posted to the windows of this thread.
    static void Pump() {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) continue;
            DispatchMessage(&msg);
        }
    }
    const testing_support::TempHome& Home() const { return *m_home; }
    // A file of the test's folder: its path, its bytes written, its bytes read.
    CString PathOf(const std::string& name) const { return (Home() / name).c_str(); }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Home() / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream file(Home() / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), {});
    }

    AnswerOperator person;
    std::unique_ptr<CLumetraApp> app;
    CMainFrame* main = nullptr;

private:
    std::unique_ptr<testing_support::TempHome> m_home;
    HWND m_mainWindow = nullptr;
};

}  // namespace document_test
