// File New and File Open of the application object.

#include <string>
#include <vector>

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMainFrame.h"
#include "Devolux.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/CDocTemplate.h"
#include "mfc/CFileDialog.h"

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
    if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
    for (std::size_t i = 1; i < parts.size(); ++i) paths.emplace_back(folder + parts[i]);
    return paths;
}

}  // namespace

void CLumetraApp::OnFileNewDocument() {
    const int type = static_cast<int>(GetProfileInt(kSection, kDocumentType, 2));
    if (m_pDocTemplate == nullptr) return;
    auto* doc = dynamic_cast<CLumetraDoc*>(m_pDocTemplate->OpenDocumentFile(nullptr));
    if (doc == nullptr) return;
    doc->SetMeasurementType(type);
    ApplyNewDocumentSettings(doc);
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
