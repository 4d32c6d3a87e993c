// The auto-save timer of the main frame.

#include <algorithm>

#include "CChildFrame.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMainFrame.h"
#include "SaveFolder.h"
#include "mfc/CDocTemplate.h"
#include "mfc/CFile.h"
#include "mfc/CWaitCursor.h"
#include "win32/FileOperations.h"

namespace {

constexpr UINT_PTR kAutoSaveTimerId = 19800;
constexpr UINT kMillisecondsPerMinute = 60000;
constexpr const char* kAutoSavingText = "AutoSaving";

}  // namespace

void CMainFrame::StartAutoSaveTimer(int minutes) {
    // A period of 0 would fire at every idle moment.
    const UINT period = static_cast<UINT>(minutes > 0 ? minutes : 1) * kMillisecondsPerMinute;
    m_nAutoSaveTimer = SetTimer(kAutoSaveTimerId, period);
    m_nAutoSaveNesting = 0;
}

void CMainFrame::StopAutoSaveTimer() {
    m_nAutoSaveNesting = 0;
    KillTimer(m_nAutoSaveTimer);
}

namespace {

// A document without a document file of its own (untitled, or read from another kind of file) is copied
// into the save folder under its title.
bool IsUntitledCopy(const CString& path) {
    CString upper = path;
    upper.MakeUpper();
    return upper.Find(".LMD") < 0;
}

}  // namespace

CString CMainFrame::AutoSaveCopyName(const CString& path, const CString& title, const CString& saveFolder) {
    if (IsUntitledCopy(path)) return saveFolder + "~" + title + ".lmd";
    const int separator = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    return path.Left(separator + 1) + "~" + path.Mid(separator + 1);
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
    CLumetraApp* app = GetLumetraApp();
    // A pass nested in a running one, or one that would enter a File Save from its message loop, stands
    // aside; the counter is back where it was when the nested call returns.
    const bool nested = m_nAutoSaveNesting++ != 0;
    if (nested || nIDEvent != kAutoSaveTimerId || app == nullptr || app->IsSaveInProgress()) {
        --m_nAutoSaveNesting;
        return;
    }
    {
        CSingleLock lock(&app->GetSaveLock(), TRUE);
        CString autoSaving;
        autoSaving = kAutoSavingText;
        for (POSITION templates = app->GetFirstDocTemplatePosition(); templates != nullptr;) {
            CDocTemplate* docTemplate = app->GetNextDocTemplate(templates);
            CWaitCursor wait;
            SetStatusText(autoSaving);
            for (POSITION docs = docTemplate->GetFirstDocPosition(); docs != nullptr;) {
                if (auto* doc = dynamic_cast<CLumetraDoc*>(docTemplate->GetNextDoc(docs))) AutoSaveDocument(*app, *doc);
            }
            SetStatusText(CString());
        }
    }
    --m_nAutoSaveNesting;
}

void CMainFrame::AutoSaveDocument(CLumetraApp& app, CLumetraDoc& doc) {
    // Each document's own window goes into its copy, whichever window is active.
    CChildFrame* frame = CChildFrame::FrameOf(&doc);
    app.m_dib.CaptureThumbnail(frame);
    const CString title = doc.GetTitle();
    const CString path = doc.GetPathName();
    const CString copy = AutoSaveCopyName(path, title, GetSaveFolder());
    // A copy beside the document that cannot be made afresh is given the document's file, so that it holds
    // the document even if the save into it fails too; the save then reports what went wrong.
    CFile file;
    if (file.Open(copy, CFile::modeCreate | CFile::modeReadWrite)) {
        file.Close();
    } else if (!IsUntitledCopy(path)) {
        ::CopyFile(path, copy, FALSE);
    }
    // The copy is not the document's file: its name, title and unsaved changes stay.
    const BOOL modified = doc.IsModified();
    doc.OnSaveDocument(copy);
    doc.SetTitle(title);
    doc.SetModifiedFlag(modified);
    if (!title.IsEmpty() && frame != nullptr) frame->GetTreeList().SetRootItemText(title);
}
