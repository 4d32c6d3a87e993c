// File New and File Open of the application object.

#include <string>
#include <vector>

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMainFrame.h"
#include "CSelectDocumentDlg.h"
#include "CTreeListDlg.h"
#include "PathParts.h"
#include "Devolux.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/CDocTemplate.h"
#include "mfc/CFile.h"
#include "mfc/CFileDialog.h"
#include "mfc/CMultiDocTemplate.h"

namespace {

constexpr const char* kDocumentType = "DocumentType";
constexpr const char* kMultiPoint = "Multi-Point";
constexpr const char* kIntervalTimes = "IntervalTimes";
constexpr const char* kIntervalHour = "IntervalHour";
constexpr const char* kIntervalMinute = "IntervalMinute";
constexpr const char* kIntervalSecond = "IntervalSecond";
constexpr const char* kAverageTimes = "AverageTimes";
constexpr DWORD kAllowMultiSelect = 0x00000200;

// The answer of a multiple-selection prompt: one full path, or a folder and the names in it, all
// separated by NULs.
std::vector<CString> splitChosenFiles(const CString& answer) {
    std::vector<std::string> parts;
    const std::string& text = answer.str();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\0', start);
        if (end == std::string::npos) end = text.size();
        if (end == start) break;
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<CString> paths;
    if (parts.size() <= 1) {
        if (!parts.empty()) paths.emplace_back(parts.front());
        return paths;
    }
    std::string folder = parts.front();
    // Joined with the folder's own separator: a Linux folder gives Linux paths.
    if (folder.back() != '\\' && folder.back() != '/') folder += folder.find('/') != std::string::npos ? '/' : '\\';
    for (std::size_t i = 1; i < parts.size(); ++i) paths.emplace_back(folder + parts[i]);
    return paths;
}

// A template when everything after the path's last "." is "CTP" in any case.
bool IsTemplateFile(const CString& path) {
    const int dot = path.ReverseFind('.');
    if (dot < 0) return false;
    CString extension = path.Mid(dot + 1);
    extension.MakeUpper();
    return extension == "CTP";
}

// A new document of the type, with the default columns of the type: a document made for one type and
// then given another would hold columns that are no items of its type and are dropped when its file is
// read again.
void StartBlankDocument(CLumetraDoc* doc, int type) {
    doc->SetMeasurementType(type);
    std::vector<ItemMap> items;
    doc->MakeDefaultItemList(type, items);
    doc->GetSerializeData().SetItemList(items);
    doc->RebuildItemCatalogue();
}

}  // namespace

void CLumetraApp::OnFileNewDocument() {
    const int type = static_cast<int>(GetProfileInt(kSection, kDocumentType, 2));
    if (m_pDocTemplate == nullptr) return;
    CSelectDocumentDlg select;
    select.SetDocumentType(type);
    const CString path = select.GetTemplatePath();

    CFile probe;
    if (path.IsEmpty() || !probe.Open(path, CFile::modeRead | CFile::shareDenyNone)) {
        // No template: a blank document of the type.
        auto* doc = dynamic_cast<CLumetraDoc*>(m_pDocTemplate->OpenDocumentFile(nullptr));
        if (doc == nullptr) return;
        StartBlankDocument(doc, type);
        ApplyNewDocumentSettings(doc);
        return;
    }
    probe.Close();

    CLumetraDoc* doc = nullptr;
    if (IsTemplateFile(path)) {
        doc = dynamic_cast<CLumetraDoc*>(m_pDocTemplate->OpenDocumentFile(nullptr));
        if (doc == nullptr) return;
        StartBlankDocument(doc, type);
        // A template that cannot be applied has said so; the document goes on as a blank one.
        doc->LoadTemplateDocument(path);
        // Applying the template does not use up a number: the document keeps the one it was made with.
        if (auto* multi = dynamic_cast<CMultiDocTemplate*>(m_pDocTemplate); multi != nullptr && multi->m_nUntitledCount > 0) {
            --multi->m_nUntitledCount;
            multi->SetDefaultTitle(doc);
            ++multi->m_nUntitledCount;
        }
        const int separator = path_parts::LastSeparator(path);
        const CString folder = separator >= 0 ? path.Left(separator + 1) : CString();
        const CString title = doc->GetTitle();
        // The name has no file behind it until the document is saved, so the recent files, which offer
        // files to open, do not get it.
        doc->SetPathName(folder + title, FALSE);
        ApplyNewDocumentSettings(doc);
    } else {
        // Any other file is an ordinary document.
        doc = dynamic_cast<CLumetraDoc*>(OpenDocumentFile(path));
        if (doc == nullptr) return;
    }
    if (!doc->GetTitle().IsEmpty()) {
        if (CTreeListDlg* tree = CLumetraDoc::GetActiveTreeList()) tree->SetRootItemText(doc->GetTitle());
    }
}

void CLumetraApp::ApplyNewDocumentSettings(CLumetraDoc* doc) {
    CMainFrame* frame = GetMainFrame();
    if (m_pDevolux != nullptr) m_pDevolux->setMeasurementType(static_cast<enumBANK>(doc->GetMeasurementType()));
    if (frame != nullptr) frame->UpdateStatusWindow(m_pDevolux, CString(), m_bDemoMode, false);
    doc->UpdateConditionText(true);
    doc->SetMultiPoint(static_cast<int>(GetProfileInt(kSection, kMultiPoint, 1)));
    if (frame != nullptr) frame->ShowStatusAverage(doc->GetMultiPoint());
    CSerializeData& settings = doc->GetSerializeData();
    settings.SetIntervalTimes(static_cast<int>(GetProfileInt(kSection, kIntervalTimes, 2)));
    settings.SetIntervalTime(static_cast<int>(GetProfileInt(kSection, kIntervalHour, 0)),
                             static_cast<int>(GetProfileInt(kSection, kIntervalMinute, 0)),
                             static_cast<int>(GetProfileInt(kSection, kIntervalSecond, 10)));
    settings.SetAverageTimes(static_cast<int>(GetProfileInt(kSection, kAverageTimes, 2)));
    if (frame != nullptr) frame->ShowModeStatus(doc->GetMeasurementType());
    doc->SyncRemoteMeasure();
    doc->SetModifiedFlag(FALSE);
}

void CLumetraApp::OnFileOpenDocuments() {
    CString answer;
    if (!DoPromptFileName(answer, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | kAllowMultiSelect, TRUE,
                          nullptr))
        return;
    int allowed = CLumetraDoc::kMaxOpenDocuments - m_nOpenDocuments;
    for (const CString& path : splitChosenFiles(answer)) {
        if (allowed-- <= 0) break;
        OpenDocumentFile(path);
    }
}
