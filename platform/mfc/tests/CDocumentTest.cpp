// Documents, views and frames of a multi-document application, and how commands travel among them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "TempFolder.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxOperator.h"
#include "mfc/AfxRes.h"
#include "mfc/CArchive.h"
#include "mfc/CCmdUI.h"
#include "mfc/CDocument.h"
#include "mfc/CMDIChildWnd.h"
#include "mfc/CMDIFrameWnd.h"
#include "mfc/CMultiDocTemplate.h"
#include "mfc/CView.h"
#include "mfc/CWinApp.h"

namespace {

// A small multi-document application is built from a document, a view, a child frame, a main frame
// and an application object, whose handlers write to one shared list. The fixture registers the
// document template, loads the main frame and makes it the application's main window before a test
// begins. Commands sent to the main frame then travel through the active view and its document,
// the frame and the application until one handles them. Other tests follow changes from the
// document to its views, and documents through saving, reopening and closing.
constexpr UINT kMeasure = 32901;    // handled by the view and the document: the view wins
constexpr UINT kJudge = 32902;      // the document's alone
constexpr UINT kConnect = 32903;    // the application's alone
constexpr UINT kLocked = 32904;     // the document's, disabled by the view's update handler
constexpr UINT kArrange = 32905;    // the main frame's alone
constexpr LPARAM kHintNewSample = 3;

// One list for all classes, so calls of different objects stay in order. It outlives each test,
// which is why SetUp clears it.
std::vector<std::string>& calls() {
    static std::vector<std::string> list;
    return list;
}

class CSampleDoc : public CDocument {
    // The template creates documents, views and child frames from their runtime classes, so each
    // of them needs dynamic creation.
    DECLARE_DYNCREATE(CSampleDoc)
public:
    int m_samples = 0;

    void addSample() {
        // The count changes before the views are told, so a view that reads the document in
        // OnUpdate sees the new value. The null sender means that no view is left out.
        ++m_samples;
        SetModifiedFlag();
        UpdateAllViews(nullptr, kHintNewSample, this);
    }
    // Saving and loading share this function, so both branches must keep the same fields in the
    // same order.
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_samples;
        } else {
            ar >> m_samples;
        }
    }

protected:
    void OnMeasure() { calls().push_back("document measure"); }
    void OnJudge() { calls().push_back("document judge"); }
    void OnLocked() { calls().push_back("document locked"); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CSampleDoc, CDocument)

BEGIN_MESSAGE_MAP(CSampleDoc, CDocument)
    ON_COMMAND(kMeasure, OnMeasure)
    ON_COMMAND(kJudge, OnJudge)
    ON_COMMAND(kLocked, OnLocked)
END_MESSAGE_MAP()

struct Update {
    // The view that made the change, or null when the change came from the document itself.
    CView* sender;
    LPARAM hint;
    CObject* object;
};

class CSampleView : public CView {
    DECLARE_DYNCREATE(CSampleView)
public:
    std::vector<Update> m_updates;
    int m_initialUpdates = 0;

    void OnInitialUpdate() override {
        ++m_initialUpdates;
        // The base class calls OnUpdate in turn, so a new view already has an entry in m_updates
        // before any change is made.
        CView::OnInitialUpdate();
    }
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override { m_updates.push_back({pSender, lHint, pHint}); }

protected:
    void OnMeasure() { calls().push_back("view measure"); }
    // An update handler in the view is enough to keep the document's OnLocked from running, though
    // the view has no handler for the command itself.
    void OnUpdateLocked(CCmdUI* cmdUI) { cmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CSampleView, CView)

BEGIN_MESSAGE_MAP(CSampleView, CView)
    ON_COMMAND(kMeasure, OnMeasure)
    ON_UPDATE_COMMAND_UI(kLocked, OnUpdateLocked)
END_MESSAGE_MAP()

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
};
IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
protected:
    void OnArrange() { calls().push_back("frame arrange"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_COMMAND(kArrange, OnArrange)
END_MESSAGE_MAP()

class CSampleApp : public CWinApp {
public:
    CSampleApp() : CWinApp("SampleApp") {}

protected:
    void OnConnect() { calls().push_back("application connect"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSampleApp, CWinApp)
    ON_COMMAND(kConnect, OnConnect)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
END_MESSAGE_MAP()

// Answers every message box with one button and writes the texts down.
class AnsweringOperator : public AfxOperator {
public:
    explicit AnsweringOperator(int answer) : m_answer(answer) {}
    bool dialogIdle(HWND, UINT, bool) override { return false; }
    // Returns at once instead of waiting for a person, and keeps the texts in the order they were
    // asked.
    int messageBox(const AfxMessageBoxRequest& request) override {
        m_texts.push_back(request.text.str());
        return m_answer;
    }
    bool fileDialog(const AfxFileDialogRequest&, CString& path) override {
        path = m_path;
        return !m_path.IsEmpty();
    }
    int m_answer;
    CString m_path;
    std::vector<std::string> m_texts;
};

class DocumentTest : public testing::Test {
protected:
    void SetUp() override {
        calls().clear();
        // The application takes over the template and deletes it.
        m_app.AddDocTemplate(new CMultiDocTemplate(0, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(CChildFrame),
                                                   RUNTIME_CLASS(CSampleView)));
        // A frame window deletes itself when its window is destroyed, so there is no delete for it
        // in TearDown.
        m_main = new CMainFrame;
        ASSERT_TRUE(m_main->LoadFrame(0));
        // Set after the frame has loaded: if loading fails, the assertion leaves SetUp early and
        // TearDown finds no main window to destroy.
        m_app.m_pMainWnd = m_main;
    }
    void TearDown() override {
        // Closes without asking, so a document that a test left modified brings up no message box.
        // Documents go before the main window that holds their frames.
        m_app.CloseAllDocuments(TRUE);
        if (m_app.m_pMainWnd) m_main->DestroyWindow();
        // The main window's end asked the loop to quit; no loop runs here.
        MSG quit;
        // The filter removes WM_QUIT and nothing else. Left in the queue, it would end the next
        // message loop on this thread.
        while (PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    CSampleDoc* newDocument() {
        // Takes the same way as the menu command. That way returns no document, so it is looked up
        // through the active frame; callers must check for null.
        m_app.OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr);
        CFrameWnd* frame = m_main->GetActiveFrame();
        return frame ? DYNAMIC_DOWNCAST(CSampleDoc, frame->GetActiveDocument()) : nullptr;
    }

    CSampleApp m_app;
    CMainFrame* m_main = nullptr;
    // Must stay above m_folder, which is initialised from it: members are built in the order they
    // are declared.
    testing_support::TempFolder m_temp{"p5doc"};
    const std::filesystem::path m_folder = m_temp.path();
};

}  // namespace

TEST_F(DocumentTest, NewDocumentIsUntitledUnmodifiedAndShownInItsView) {
    CSampleDoc* doc = newDocument();
    ASSERT_NE(doc, nullptr);

    EXPECT_EQ(doc->GetTitle(), "Untitled1");
    EXPECT_FALSE(doc->IsModified());
    CFrameWnd* frame = m_main->GetActiveFrame();
    // Without a child frame GetActiveFrame returns the main frame itself, so this shows that a
    // child was opened.
    ASSERT_NE(frame, m_main);
    auto* view = DYNAMIC_DOWNCAST(CSampleView, frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDocument(), doc);
    EXPECT_EQ(view->m_initialUpdates, 1);
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, "Untitled1");
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 1);

    CSampleDoc* second = newDocument();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetTitle(), "Untitled2");
    EXPECT_EQ(m_main->GetActiveFrame()->GetActiveDocument(), second);
}

TEST_F(DocumentTest, ChangeMarksTheDocumentModifiedAndReachesEveryViewWithTheHint) {
    CSampleDoc* doc = newDocument();
    ASSERT_NE(doc, nullptr);
    // A second frame on the same document.
    CDocTemplate* docTemplate = doc->GetDocTemplate();
    CFrameWnd* second = docTemplate->CreateNewFrame(doc, m_main->GetActiveFrame());
    ASSERT_NE(second, nullptr);
    // CreateNewFrame leaves the views without their first update; this call sends it and activates
    // the frame.
    docTemplate->InitialUpdateFrame(second, doc);
    std::vector<CSampleView*> views;
    // GetNextView moves pos on and sets it to null after the last view, which ends the loop.
    for (POSITION pos = doc->GetFirstViewPosition(); pos;) views.push_back(DYNAMIC_DOWNCAST(CSampleView, doc->GetNextView(pos)));
    ASSERT_EQ(views.size(), 2U);
    // Drops the entries of the initial updates, so the counts below come from the two changes
    // alone.
    for (CSampleView* view : views) view->m_updates.clear();

    doc->addSample();
    EXPECT_TRUE(doc->IsModified());
    // The sender is skipped: views[0] keeps the single entry from addSample, while views[1] gets a
    // second one with hint 9.
    doc->UpdateAllViews(views[0], 9, nullptr);

    ASSERT_EQ(views[0]->m_updates.size(), 1U);
    EXPECT_EQ(views[0]->m_updates[0].hint, kHintNewSample);
    EXPECT_EQ(views[0]->m_updates[0].object, doc);
    EXPECT_EQ(views[0]->m_updates[0].sender, nullptr);
    ASSERT_EQ(views[1]->m_updates.size(), 2U);
    EXPECT_EQ(views[1]->m_updates[1].hint, 9);
    EXPECT_EQ(views[1]->m_updates[1].sender, views[0]);
}

TEST_F(DocumentTest, CommandsTravelFromTheActiveViewToTheApplication) {
    ASSERT_NE(newDocument(), nullptr);
    // Five commands leave four entries. kMeasure has handlers in both view and document but is
    // logged once, by the view, which is asked first.
    for (UINT id : {kMeasure, kJudge, kConnect, kArrange, kLocked}) m_main->SendMessage(WM_COMMAND, id, 0);

    // The locked command is the document's, but the view's update handler disables it.
    EXPECT_EQ(calls(), (std::vector<std::string>{"view measure", "document judge", "application connect", "frame arrange"}));
}

TEST_F(DocumentTest, SavedDocumentOpensAgainAndIsFoundWhenOpenAlready) {
    std::filesystem::create_directories(m_folder);
    const std::string path = (m_folder / "samples.lum").string();
    CSampleDoc* doc = newDocument();
    ASSERT_NE(doc, nullptr);
    doc->addSample();
    doc->addSample();

    ASSERT_TRUE(doc->DoSave(path.c_str()));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetTitle(), "samples.lum");
    // The file holds the int, little-endian; nothing is left beside it.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The length is given because the text contains zero bytes; without it the string would end
    // after the first byte.
    EXPECT_EQ(bytes, std::string("\x02\x00\x00\x00", 4));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), std::filesystem::directory_iterator()), 1);

    // A path that is already open gives back the same document instead of reading the file a
    // second time.
    EXPECT_EQ(m_app.OpenDocumentFile(path.c_str()), doc);
    // Closing deletes the document, so doc is not used again. With none open, the next call has to
    // read the file.
    doc->OnCloseDocument();
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 0);

    auto* reopened = DYNAMIC_DOWNCAST(CSampleDoc, m_app.OpenDocumentFile(path.c_str()));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->m_samples, 2);
    EXPECT_FALSE(reopened->IsModified());
    EXPECT_EQ(reopened->GetPathName(), path.c_str());
}

TEST_F(DocumentTest, ClosingAModifiedDocumentAsksFirst) {
    struct Case {
        int answer;
        bool closed;
    };
    // The cancelled document stays open for the second round: the count goes from 1 to 1, then
    // from 2 to 1.
    const Case cases[] = {{IDCANCEL, false}, {IDNO, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        AnsweringOperator op(c.answer);
        // op lives for one round, so the operator is set back to null before it goes out of scope.
        AfxSetOperator(&op);
        CSampleDoc* doc = newDocument();
        ASSERT_NE(doc, nullptr);
        const int before = m_app.GetOpenDocumentCount();
        doc->addSample();
        // Copied before the command, because answering IDNO closes the document and deletes it.
        const std::string title = doc->GetTitle().str();

        m_main->SendMessage(WM_COMMAND, ID_FILE_CLOSE, 0);

        EXPECT_EQ(op.m_texts, (std::vector<std::string>{"Save the changes to " + title + "?"}));
        EXPECT_EQ(m_app.GetOpenDocumentCount(), c.closed ? before - 1 : before);
        AfxSetOperator(nullptr);
    }
}

TEST_F(DocumentTest, UnreadableFileIsReportedAndOpensNothing) {
    AnsweringOperator op(IDOK);
    AfxSetOperator(&op);
    const std::string path = (m_folder / "missing.lum").string();

    EXPECT_EQ(m_app.OpenDocumentFile(path.c_str()), nullptr);

    // Comparing the whole list also shows that the failure was reported exactly once.
    EXPECT_EQ(op.m_texts, (std::vector<std::string>{"The document " + path + " could not be opened."}));
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 0);
    AfxSetOperator(nullptr);
}
