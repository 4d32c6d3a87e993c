// The document's life cycle: construction from the profile, new and closed documents with the limit on
// open documents, the page size, the drawing-object toolbar and the grid export command.

#include "CLumetraDoc.h"

#include "CLumetraApp.h"
#include "CLumetraDocFileCommands.h"
#include "CLumetraDocInstrumentCommands.h"
#include "CLumetraDocEditCommands.h"
#include "CChildFrame.h"
#include "CDrawObj.h"
#include "CLumetraView.h"
#include "CTreeListDlg.h"
#include "CalculateColorControl.h"
#include "Devolux.h"
#include "DocumentStrings.h"
#include "MeasureStrings.h"
#include "ShellStrings.h"
#include "MainWindowDisplay.h"
#include "gdi/CDC.h"
#include "win32/MulDiv.h"
#include "gdi/Printing.h"
#include "mfc/AfxMessageBox.h"
#include "win32/GlobalMemory.h"
#include "win32/PrintDialog.h"
#include "mfc/AfxRes.h"
#include "mfc/CCmdUI.h"

IMPLEMENT_DYNCREATE(CLumetraDoc, COleDocument)

BEGIN_MESSAGE_MAP(CLumetraDoc, COleDocument)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateFileSave)
    ON_UPDATE_COMMAND_UI(DocumentCommands::kInputTarget, OnUpdateFileSave)
    ON_COMMAND(DocumentCommands::kExportGridText, OnExportGridText)
    ON_UPDATE_COMMAND_UI(DocumentCommands::kExportGridText, OnUpdateExportGridText)
    ON_COMMAND_RANGE(MeasureCommands::kMeasureTarget, MeasureCommands::kMeasureSample, OnMeasure)
    LUMETRA_DOC_INSTRUMENT_COMMANDS()
    LUMETRA_DOC_EDIT_COMMANDS()
    LUMETRA_DOC_FILE_COMMANDS()
END_MESSAGE_MAP()

CLumetraDoc::CLumetraDoc() { EnableAutomation(); }

CLumetraDoc::~CLumetraDoc() = default;

// The text goes to the panel of the active child frame, and without an active frame nothing
// happens.
void CLumetraDoc::ShowConditionText(const CString& text) {
    if (CChildFrame* frame = CChildFrame::GetActive()) frame->SetTreeListTitle(text);
}

void CLumetraDoc::RefreshListPanel() {
    if (CTreeListDlg* tree = GetActiveTreeList()) {
        tree->ReloadGridKeepingSelection();
        tree->ApplyTreeColor();
    }
}

// The panel is part of the frame, so the pointer is not owned by the caller and is good only while
// that frame lives. It is null when no frame is active.
CTreeListDlg* CLumetraDoc::GetActiveTreeList() {
    CChildFrame* frame = CChildFrame::GetActive();
    return frame != nullptr ? &frame->GetTreeList() : nullptr;
}

// When this returns FALSE, MFC destroys the new frame, which leads to OnCloseDocument. The toolbar
// setting therefore has to be made before returning.
BOOL CLumetraDoc::OnNewDocument() {
    const BOOL made = MakeNewDocument();
    if (!made) KeepToolBarOnClose();
    return made;
}

BOOL CLumetraDoc::MakeNewDocument() {
    UpdatePageSize();
    if (CLumetraApp* app = GetLumetraApp()) {
        // The count rises also for a refused document: closing its frame lowers it again.
        if (++app->m_nOpenDocuments > kMaxOpenDocuments) {
            AfxMessageBox(DocumentStrings::kTooManyDocuments, MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
    }
    if (!CDocument::OnNewDocument()) return FALSE;
    if (CTreeListDlg* tree = GetActiveTreeList()) tree->AttachDocument(this);
    // Each call fills its counter through the argument with the number of records present, and the
    // increments below turn that into the next free number: 0 samples give 1.
    m_listManager.GetSampleCount(m_nextSampleNumber);
    m_listManager.GetTargetCount(m_nextTargetNumber);
    RebuildItemCatalogue();
    ++m_nextSampleNumber;
    ++m_nextTargetNumber;
    // Cleared after the steps above, so that an untouched new document does not ask to be saved.
    SetModifiedFlag(FALSE);
    ApplyEditModeToolBar();
    return TRUE;
}

void CLumetraDoc::OnCloseDocument() {
    CLumetraApp* app = GetLumetraApp();
    MainWindowDisplay* display = GetMainWindowDisplay();
    if (app != nullptr) {
        // The document is about to be deleted, so the application must not keep it as the source
        // of a data transfer.
        app->ClearDataTransferOf(this);
        // The flag holds for one close only: when it is false the toolbar is left alone and the
        // flag returns to true, so the next close hides the toolbar again.
        if (app->m_bCloseHidesToolBar) {
            if (display != nullptr) display->ShowDrawObjToolBar(false);
        } else {
            app->m_bCloseHidesToolBar = true;
        }
        // With the last document gone, the control goes back to the normal measurement type and
        // the status displays to their initial values. The control may be null, while the display
        // is still refreshed.
        if (--app->m_nOpenDocuments <= 0) {
            Devolux* control = app->m_pDevolux;
            if (control != nullptr) control->setMeasurementType(BANK_NORMAL);
            if (display != nullptr) {
                display->RefreshStatusProperties(control);
                int count = 1;
                display->ShowStatusCountItem(control, 0, false, count, false);
                display->ShowStatusInterval(control, false, 1, 0, 0, 0);
                display->ShowStatusAverage(0);
                display->ShowModeStatus(0);
            }
        }
    }
    // The base deletes the document: only locals from here on.
    CWnd* main = AfxGetMainWnd();
    CDocument::OnCloseDocument();
    // Posted rather than sent, so the combo is refilled from the message loop after this close has
    // returned. The handle is checked because the main window may itself be going away.
    if (main != nullptr && main->m_hWnd != nullptr) main->PostMessage(ShellMessages::kRefillGroupCombo, 0, 0);
}

void CLumetraDoc::InitNameCounters() {
    // A list that cannot be read leaves its counter as it was before the increment.
    m_listManager.GetSampleCount(m_nextSampleNumber);
    m_listManager.GetTargetCount(m_nextTargetNumber);
    ++m_nextSampleNumber;
    ++m_nextTargetNumber;
}

// Without a printer the default size stays. Otherwise the orientation is set first and the
// printer's paper is measured afterwards.
void CLumetraDoc::UpdatePageSize() {
    CSize page{kDefaultPageWidth, kDefaultPageHeight};
    PRINTDLG defaults;
    CLumetraApp* app = GetLumetraApp();
    if (app != nullptr && app->GetPrinterDeviceDefaults(&defaults)) {
        // The page setup turns the application's printer, so that printing later uses the same page.
        if (::GlobalSize(defaults.hDevMode) >= sizeof(DEVMODE)) {
            if (auto* mode = static_cast<DEVMODE*>(::GlobalLock(defaults.hDevMode))) {
                mode->dmOrientation = m_settings.GetPrintOption() ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
                ::GlobalUnlock(defaults.hDevMode);
            }
        }
        CDC printer;
        // The device context is created after the orientation was changed, because its width and
        // height follow the DEVMODE it is made from.
        if (app->CreatePrinterDC(printer)) {
            // Turns millimetres into hundredths of an inch, rounded: A4 at 210 by 297 mm becomes
            // 827 by 1169.
            page.cx = MulDiv(printer.GetDeviceCaps(HORZSIZE), 1000, 254);
            page.cy = MulDiv(printer.GetDeviceCaps(VERTSIZE), 1000, 254);
        }
    }
    // An unchanged size stops here, so the views are not told again.
    if (page == m_pageSize) return;
    m_pageSize = page;
    for (POSITION pos = GetFirstViewPosition(); pos != nullptr;) {
        // GetNextView also advances pos. Views of another class are skipped by the cast.
        if (auto* view = dynamic_cast<CLumetraView*>(GetNextView(pos))) view->SetPageSize(page.cx, page.cy);
    }
}

void CLumetraDoc::OnExportGridText() {
    if (CTreeListDlg* tree = GetActiveTreeList()) tree->ExportGridText();
}

void CLumetraDoc::OnUpdateExportGridText(CCmdUI* pCmdUI) { pCmdUI->Enable(m_listManager.HasListSelection()); }
