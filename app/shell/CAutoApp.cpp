/*
 * Carries out an automation client's calls on the running application. The dispatch map leads each
 * call to a method that checks what it needs, such as an active document and usable arguments, and
 * then either sends a menu command to the main window or calls the document or application
 * directly. Results go back as integers in a variant, except for OpenFileAsDialog, which answers a
 * boolean. Where a command is sent, "done" mostly means that it was sent, not that it succeeded;
 * OpenFile looks at the outcome afterwards.
 */
#include "CAutoApp.h"

#include <vector>

#include "AutomationArguments.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMainFrame.h"
#include "PathParts.h"
#include "ShellStrings.h"
#include "com/BstrCodePage.h"
#include "mfc/AfxRes.h"
#include "mfc/CException.h"
#include "mfc/FileTypes.h"
#include "win32/Messages.h"

namespace {

// Clients receive these numbers as they stand, so changing one changes the interface. Success is
// -1, not 0: a client that takes 0 for success would have it backwards.
constexpr int kDone = -1;
constexpr int kFailed = 0;
constexpr int kNoDocument = 100;
constexpr int kNotConnected = 102;
constexpr int kBadArgument = 999;

constexpr UINT kMeasureSample = 10306;
constexpr UINT kFileSave = 57603;
constexpr UINT kFileSaveAs = 57604;
constexpr UINT kPrintSetup = 57606;
constexpr UINT kPrint = 57607;
constexpr UINT kPrintPreview = 57609;
constexpr int kLastPrintMode = 2;

// Whether the recent-file list holds the path: a recent file that cannot be opened leaves the list.
bool InRecentFiles(CWinApp& app, const CString& path) {
    // Without a recent-file list the path counts as not held, and OpenFile then answers that it
    // failed.
    if (!app.m_pRecentFileList) return false;
    for (int i = 0; i < app.m_pRecentFileList->GetSize(); ++i) {
        if ((*app.m_pRecentFileList)[i] == path) return true;
    }
    return false;
}

}  // namespace

// Wraps the value as a VT_INT held by value, so the client has nothing to free.
VARIANT AutomationResult(int value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_INT;
    v.intVal = value;
    return v;
}

// Clients bind to the class identifier and to the names and ids 1 to 17 in the map, so these must
// stay as they are. The VTS list of an entry must match its method's parameters, because the
// arguments are passed to the method by that list.
IMPLEMENT_DYNCREATE(CAutoApp, CCmdTarget)
IMPLEMENT_OLECREATE(CAutoApp, CAutoApp::kProgId, 0xcb2ee18d, 0x747e, 0x454a, 0xa4, 0x2c, 0x00, 0x9f, 0x70, 0xa4, 0x05, 0xa4)

BEGIN_DISPATCH_MAP(CAutoApp, CCmdTarget)
    DISP_FUNCTION_ID_FLAGS(CAutoApp, "ConnectInstrument", 1, ConnectInstrument, VT_VARIANT, VTS_VARIANT, 0, "inIndex")
    DISP_FUNCTION_ID_FLAGS(CAutoApp, "DisconnectInstrument", 2, DisconnectInstrument, VT_VARIANT, VTS_VARIANT, 0, "inIndex")
    DISP_FUNCTION_ID_FLAGS(CAutoApp, "Measure", 3, Measure, VT_VARIANT, VTS_NONE, 0, nullptr)
    DISP_FUNCTION_ID_FLAGS(CAutoApp, "OpenFile", 4, OpenFile, VT_VARIANT, VTS_VARIANT, 0, "instrName")
    DISP_FUNCTION_ID_FLAGS(CAutoApp, "OpenFileAsDialog", 5, OpenFileAsDialog, VT_VARIANT, VTS_NONE, 0, nullptr)
    DISP_FUNCTION_ID_FLAGS(CAutoApp, "SaveFile", 6, SaveFile, VT_VARIANT, VTS_NONE, 0, nullptr)
    DISP_FUNCTION_ID_FLAGS(CAutoApp, "SaveFileAs", 7, SaveFileAs, VT_VARIANT, VTS_VARIANT, 0, "strFileName")
    DISP_FUNCTION_ID_FLAGS(CAutoApp, "SaveFileAsDialog", 8, SaveFileAsDialog, VT_VARIANT, VTS_NONE, 0, nullptr)
    DISP_FUNCTION_ID_FLAGS(CAutoApp, "CloseFile", 9, CloseFile, VT_VARIANT, VTS_NONE, 0, nullptr)
    DISP_FUNCTION_ID_FLAGS(CAutoApp, "Print", 10, Print, VT_VARIANT, VTS_VARIANT, 0, "inIndex")
    DISP_FUNCTION_ID_FLAGS(CAutoApp, "PrintAsDialog", 11, PrintAsDialog, VT_VARIANT, VTS_NONE, 0, nullptr)
    DISP_FUNCTION_ID_FLAGS(CAutoApp, "PrintPreview", 12, PrintPreview, VT_VARIANT, VTS_VARIANT, 0, "inIndex")
    DISP_FUNCTION_ID_FLAGS(CAutoApp, "SelectTargetList", 13, SelectTargetList, VT_VARIANT, VTS_NONE, 0, nullptr)
    DISP_FUNCTION_ID_FLAGS(CAutoApp, "SelectSampleList", 14, SelectSampleList, VT_VARIANT, VTS_VARIANT, 0, "inStr")
    DISP_FUNCTION_ID_FLAGS(CAutoApp, "GetListCount", 15, GetListCount, VT_VARIANT, VTS_PVARIANT, 0, "outCount")
    DISP_FUNCTION_ID_FLAGS(CAutoApp, "GetItemCount", 16, GetItemCount, VT_VARIANT, VTS_PVARIANT, 0, "outCount")
    DISP_FUNCTION_ID_FLAGS(CAutoApp, "GetItem", 17, GetItem, VT_VARIANT, VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_PVARIANT,
                           0, "inNo,inBank,inCol,outData")
END_DISPATCH_MAP()

CLumetraDoc* CAutoApp::ActiveDocument() {
    // Null stands both for no application and for no active document, so callers need a single
    // test.
    CLumetraApp* app = GetLumetraApp();
    return app != nullptr ? app->GetActiveDocument() : nullptr;
}

void CAutoApp::SendMainWindowCommand(UINT command) {
    CWinApp* app = AfxGetApp();
    // SendMessage returns after the command has been handled, which lets OpenFile inspect the
    // result on its next line. Without a main window the command is dropped and the caller is not
    // told.
    if (app != nullptr && app->m_pMainWnd != nullptr) app->m_pMainWnd->SendMessage(WM_COMMAND, command, 0);
}

VARIANT CAutoApp::ConnectInstrument(VARIANT*) {
    CLumetraApp* app = GetLumetraApp();
    return AutomationResult(app != nullptr && app->OnConnect() ? kDone : kFailed);
}

VARIANT CAutoApp::DisconnectInstrument(VARIANT*) {
    // Disconnecting answers done in every case, even when there is no application to ask.
    if (CLumetraApp* app = GetLumetraApp()) app->OnDisconnect();
    return AutomationResult(kDone);
}

VARIANT CAutoApp::Measure() {
    // The document is tested before the connection, so a client that has neither gets 100 and not
    // 102.
    if (ActiveDocument() == nullptr) return AutomationResult(kNoDocument);
    CLumetraApp* app = GetLumetraApp();
    if (app == nullptr || !app->m_bConnected) return AutomationResult(kNotConnected);
    // The document's handler itself, not the menu command: the menu's rules (no targets measured in a
    // document of several points) are the person's, and a command they disable would not run at all.
    ActiveDocument()->OnMeasure(kMeasureSample);
    return AutomationResult(kDone);
}

// An empty name makes a new document. Any other name is opened through the recent-file command,
// the same road as a person's choice from that list, and success is read from whether the path is
// still in the list.
VARIANT CAutoApp::OpenFile(VARIANT* instrName) {
    CLumetraApp* app = GetLumetraApp();
    if (instrName == nullptr || instrName->vt != VT_BSTR || app == nullptr) return AutomationResult(kFailed);
    // Tested before the path is added, so a call refused at the limit leaves the recent-file list
    // unchanged.
    if (app->m_nOpenDocuments >= CLumetraDoc::kMaxOpenDocuments) return AutomationResult(kFailed);
    const std::string path = com::ansiFromBstr(instrName->bstrVal);
    try {
        if (path.empty()) {
            SendMainWindowCommand(ShellCommands::kFileNew);
        } else {
            // The command opens whatever heads the list, so the path has to be put there
            // immediately before it is sent.
            app->AddToRecentFileList(path.c_str());
            SendMainWindowCommand(ShellCommands::kFirstRecentFile);
            // The open road has told the person why; the client hears that it failed.
            if (!InRecentFiles(*app, path.c_str())) return AutomationResult(kFailed);
        }
    } catch (CException* e) {
        // MFC exceptions are caught by pointer and belong to the handler, which has to release
        // them through Delete.
        e->Delete();
        return AutomationResult(kBadArgument);
    }
    return AutomationResult(kDone);
}

// Answers VARIANT_FALSE when there is no application or the document limit is reached, and
// otherwise VARIANT_TRUE once the command has run, whatever came of the dialog.
VARIANT CAutoApp::OpenFileAsDialog() {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BOOL;
    v.boolVal = VARIANT_FALSE;
    CLumetraApp* app = GetLumetraApp();
    if (app == nullptr || app->m_nOpenDocuments >= CLumetraDoc::kMaxOpenDocuments) return v;
    app->OnCmdMsg(ShellCommands::kFileOpen, CN_COMMAND, nullptr, nullptr);
    v.boolVal = VARIANT_TRUE;
    return v;
}

VARIANT CAutoApp::SaveFile() {
    if (ActiveDocument() == nullptr) return AutomationResult(kNoDocument);
    SendMainWindowCommand(kFileSave);
    return AutomationResult(kDone);
}

// Saves without a dialog by calling OnSaveDocument directly, so unlike SaveFile it can tell the
// client whether the save worked.
VARIANT CAutoApp::SaveFileAs(VARIANT* strFileName) {
    CLumetraDoc* doc = ActiveDocument();
    if (doc == nullptr) return AutomationResult(kNoDocument);
    if (strFileName == nullptr || strFileName->vt != VT_BSTR) return AutomationResult(kBadArgument);
    const std::string path = com::ansiFromBstr(strFileName->bstrVal);
    // An empty name is answered as done, with nothing written.
    if (path.empty()) return AutomationResult(kDone);
    // A name the program opens as another type of file (an earlier product's, a template) would hold a
    // document it cannot open again, and may be such a file of the person's: nothing is written.
    const CString extension = path_parts::ExtensionOf(path.c_str());
    // The extensions lmd and lmx pass without a lookup. Any other passes only if no file type is
    // registered for the name.
    if (extension != "lmd" && extension != "lmx" && !AfxRegisteredFileType(path.c_str()).IsEmpty())
        return AutomationResult(kFailed);
    return AutomationResult(doc->OnSaveDocument(path.c_str()) ? kDone : kFailed);
}

VARIANT CAutoApp::SaveFileAsDialog() {
    if (ActiveDocument() == nullptr) return AutomationResult(kNoDocument);
    SendMainWindowCommand(kFileSaveAs);
    return AutomationResult(kDone);
}

VARIANT CAutoApp::CloseFile() {
    if (ActiveDocument() == nullptr) return AutomationResult(kNoDocument);
    SendMainWindowCommand(ShellCommands::kFileClose);
    return AutomationResult(kDone);
}

// Shared by Print and PrintPreview, which differ only in the command they send.
VARIANT CAutoApp::PrintWith(VARIANT* inIndex, UINT command) {
    CLumetraDoc* doc = ActiveDocument();
    if (doc == nullptr) return AutomationResult(kNoDocument);
    // The mode is read as GetItem reads its integers, so that a mode of another type is refused instead
    // of being taken from whatever bits the variant holds.
    const std::optional<int> mode = AutomationInteger(inIndex);
    // Only 0, 1 and 2 pass; -1, 3 and a string all give 999, and the document's mode is then left
    // as it was.
    if (!mode || *mode < 0 || *mode > kLastPrintMode) return AutomationResult(kBadArgument);
    // The command carries no mode, so the mode must be in the document before it is sent. It is
    // not put back afterwards.
    doc->GetSerializeData().SetPrintMode(*mode);
    SendMainWindowCommand(command);
    return AutomationResult(kDone);
}

VARIANT CAutoApp::Print(VARIANT* inIndex) { return PrintWith(inIndex, kPrint); }

VARIANT CAutoApp::PrintAsDialog() {
    if (ActiveDocument() == nullptr) return AutomationResult(kNoDocument);
    SendMainWindowCommand(kPrintSetup);
    return AutomationResult(kDone);
}

VARIANT CAutoApp::PrintPreview(VARIANT* inIndex) { return PrintWith(inIndex, kPrintPreview); }

VARIANT CAutoApp::SelectTargetList() {
    if (ActiveDocument() == nullptr) return AutomationResult(kNoDocument);
    return SelectList(CListManager::kAllTargets, false);
}

VARIANT CAutoApp::SelectSampleList(VARIANT* inStr) {
    if (ActiveDocument() == nullptr) return AutomationResult(kNoDocument);
    if (inStr == nullptr || inStr->vt != VT_BSTR) return AutomationResult(kBadArgument);
    const std::string key = com::ansiFromBstr(inStr->bstrVal);
    // An empty name is a bad argument and is not searched for; a name that matches no list gives 0
    // instead.
    if (key.empty()) return AutomationResult(kBadArgument);
    return SelectList(CString(key), true);
}

// Both callers have already tested for an active document, so it is used here without a test; a
// new caller must do the same.
VARIANT CAutoApp::SelectList(const CString& key, bool answerFound) {
    const bool found = ActiveDocument()->SelectListByName(key);
    // With answerFound false the answer is -1 even if nothing was found, as for SelectTargetList.
    // With true, a list that is not found gives 0.
    return AutomationResult(!answerFound || found ? kDone : kFailed);
}

VARIANT CAutoApp::ListCount(VARIANT* outCount, bool items) {
    CLumetraDoc* doc = ActiveDocument();
    if (doc == nullptr) return AutomationResult(kNoDocument);
    int entries = 0;
    int itemCount = 0;
    doc->GetListAndItemCounts(entries, itemCount);
    // Both counts come from one query and items picks the one to write. An output of an
    // unsupported type gives 999.
    return AutomationResult(AutomationOutputCount(outCount, items ? itemCount : entries) ? kDone : kBadArgument);
}

VARIANT CAutoApp::GetListCount(VARIANT* outCount) { return ListCount(outCount, false); }

VARIANT CAutoApp::GetItemCount(VARIANT* outCount) { return ListCount(outCount, true); }

VARIANT CAutoApp::GetItem(VARIANT* inNo, VARIANT* inBank, VARIANT* inCol, VARIANT* outData) {
    CLumetraDoc* doc = ActiveDocument();
    if (doc == nullptr) return AutomationResult(kNoDocument);
    const std::optional<int> no = AutomationInteger(inNo);
    const std::optional<int> bank = AutomationInteger(inBank);
    const std::optional<int> column = AutomationInteger(inCol);
    // All three numbers must be readable before the document is asked; one bad argument ends the
    // call with outData untouched.
    if (!no || !bank || !column) return AutomationResult(kBadArgument);
    if (!doc->GetItem(*no, *bank, *column, m_strItem)) return AutomationResult(kBadArgument);
    // The caller owns the new string; the object keeps only its own copy of the text.
    VARIANT* target = outData != nullptr && outData->vt == (VT_BYREF | VT_VARIANT) ? outData->pvarVal : nullptr;
    // Only a reference to a variant can receive the text, so the reference to a 32-bit integer
    // that the count methods accept gives 999 here.
    if (target == nullptr) return AutomationResult(kBadArgument);
    // Clearing comes first because it frees a string left from an earlier call and resets the
    // type; the tag and the new string are set after it.
    VariantClear(target);
    target->vt = VT_BSTR;
    target->bstrVal = com::bstrFromAnsi(m_strItem.str());
    return AutomationResult(kDone);
}
