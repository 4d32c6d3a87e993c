// Templates: the form of a document (settings, conditions, layout) without its records. Unlike a document
// file, the settings block stands before the conditions block and the file ends after the sheet objects.

#include <cstdint>
#include <cstring>
#include <vector>

#include "CDrawObj.h"
#include "CLumetraDocBase.h"
#include "CalculateColorControl.h"
#include "DocumentFileHeader.h"
#include "DrawObjListArchive.h"
#include "MainWindowDisplay.h"
#include "ReplacingFile.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/CArchive.h"
#include "mfc/CArchiveException.h"
#include "mfc/CFile.h"
#include "mfc/CFileException.h"
#include "mfc/CMemFile.h"

namespace {

constexpr UINT kNoTemplateText = 11005;
constexpr UINT kUnreadableTemplate = 11009;
constexpr UINT kOtherConditions = 11036;

constexpr const char* kSettingsTitle = "Environment Setting";
constexpr int kConditionSlots = 3;
// Far beyond any template (a thumbnail and a few hundred drawing objects); a larger file is not read.
constexpr ULONGLONG kMaxTemplateBytes = 64ULL * 1024 * 1024;
constexpr UINT kBitmapHeaderBytes = 14;

// Passes over the header: the version text, the list panel layout with the format marker, and the
// thumbnail bitmap. False when no bitmap follows or its size runs past the file.
bool SkipHeader(CArchive& ar) {
    CString version;
    ar >> version;
    short shortValue = 0;
    ar >> shortValue >> shortValue;
    int value = 0;
    for (int i = 0; i < 7; ++i) ar >> value;
    BYTE header[kBitmapHeaderBytes] = {};
    if (ar.Read(header, sizeof header) < sizeof header) return false;
    if (header[0] != 'B' || header[1] != 'M') return false;
    const std::uint32_t size = static_cast<std::uint32_t>(header[2]) | static_cast<std::uint32_t>(header[3]) << 8 |
                               static_cast<std::uint32_t>(header[4]) << 16 | static_cast<std::uint32_t>(header[5]) << 24;
    ar.Flush();
    CFile* file = ar.GetFile();
    const ULONGLONG at = file->GetPosition();
    if (size < kBitmapHeaderBytes || size - kBitmapHeaderBytes > file->GetLength() - at) return false;
    file->Seek(static_cast<LONGLONG>(size - kBitmapHeaderBytes), CFile::current);
    return true;
}

struct TemplateConditions {
    int observer = 0;
    int illuminants[kConditionSlots] = {};
};

TemplateConditions ReadConditionCodes(CArchive& ar) {
    TemplateConditions conditions;
    CString name;
    ar >> conditions.observer >> name;
    for (int& code : conditions.illuminants) ar >> code >> name;
    return conditions;
}

void DeleteObjects(DrawObjList& objects) {
    while (!objects.IsEmpty()) delete objects.RemoveHead();
}

// The objects of both sheets are deleted (and leave every view's selection); the read ones take their place.
void ReplaceSheets(CLumetraDocBase& doc, DrawObjList (&read)[2]) {
    for (int sheet = 0; sheet < 2; ++sheet) {
        DrawObjList& objects = doc.GetSheetObjects(sheet);
        while (!objects.IsEmpty()) {
            CDrawObj* object = objects.RemoveHead();
            doc.ForgetSheetObject(object);
            delete object;
        }
        while (!read[sheet].IsEmpty()) {
            CDrawObj* object = read[sheet].RemoveHead();
            object->SetDocument(&doc);
            objects.AddTail(object);
        }
    }
}

// The whole file in memory, so that it can be read twice: once to prove it, once to apply it.
bool ReadWholeFile(const CString& path, std::vector<BYTE>& bytes) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary)) return false;
    try {
        const ULONGLONG length = file.GetLength();
        if (length > kMaxTemplateBytes) return false;
        bytes.resize(static_cast<std::size_t>(length));
        if (!bytes.empty() && file.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size()) return false;
    } catch (CException* e) {
        e->Delete();
        return false;
    }
    return true;
}

}  // namespace

bool CLumetraDocBase::IsTemplatePath(const CString& path) {
    const int dot = path.ReverseFind('.');
    return dot >= 0 && path.Mid(dot + 1, 3).CompareNoCase("CTP") == 0;
}

void CLumetraDocBase::WriteTemplate(CArchive& ar) {
    // Readers expect the header with its thumbnail.
    SerializeDocumentFileHeader(ar);
    m_settings.Serialize(ar, m_pCalculator.get());
    WriteConditions(ar);
    m_bank.Serialize(ar, false);
    ar << kMultiPointFollows << m_multiPoint << 0;
    SerializeSheetObjects(ar);
}

bool CLumetraDocBase::SaveTemplateFile(const CString& path) {
    if (!IsTemplatePath(path)) {
        AfxMessageBox(kNoTemplateText, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    try {
        WriteReplacing(path, [this](CFile& file) {
            CArchive ar(&file, CArchive::store, 4096);
            ar.m_pDocument = this;
            WriteTemplate(ar);
            ar.Close();
        });
    } catch (CException* e) {
        ReportSaveLoadException(path, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return false;
    }
    return true;
}

void CLumetraDocBase::SerializeSheetObjects(CArchive& ar) {
    if (ar.IsStoring()) {
        WriteDrawObjects(ar, m_sheetObjects[0]);
        WriteDrawObjects(ar, m_sheetObjects[1]);
        return;
    }
    DrawObjList read[2];
    try {
        ReadDrawObjects(ar, read[0]);
        ReadDrawObjects(ar, read[1], &read[0]);
    } catch (CException*) {
        DeleteObjects(read[0]);
        throw;
    }
    ReplaceSheets(*this, read);
}

int CLumetraDocBase::CheckTemplateFile(CArchive& ar) {
    if (ar.IsStoring()) return 0;
    try {
        if (!SkipHeader(ar)) return 4;
    } catch (CArchiveException* e) {
        e->Delete();
        return 4;
    }
    try {
        ar.Flush();
        const ULONGLONG settingsAt = ar.GetFile()->GetPosition();
        CString title;
        ar >> title;
        if (title != kSettingsTitle) return 3;
        // Walked in full, title included, into a copy that is dropped.
        ar.Flush();
        ar.GetFile()->Seek(static_cast<LONGLONG>(settingsAt), CFile::begin);
        CSerializeData walked;
        walked.Serialize(ar, m_pCalculator.get());
        if (walked.GetClosingTitle() != kSettingsTitle) return 3;
    } catch (CArchiveException* e) {
        e->Delete();
        return 3;
    }
    const TemplateConditions conditions = ReadConditionCodes(ar);
    if (m_listManager.CheckAllData(false)) return 0;
    // Data without spectra cannot be recalculated under other conditions.
    if (conditions.observer != GetObserver()) return 1;
    const std::vector<ItemMap>& current = m_illuminants.GetItems();
    for (int slot = 0; slot < kConditionSlots; ++slot) {
        const int code = slot < static_cast<int>(current.size()) ? current[static_cast<std::size_t>(slot)].id : 0;
        if (conditions.illuminants[slot] != code) return 2;
    }
    return 0;
}

bool CLumetraDocBase::LoadTemplateDocument(const CString& path) {
    std::vector<BYTE> bytes;
    if (!ReadWholeFile(path, bytes)) {
        AfxMessageBox(kUnreadableTemplate, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));

    // First pass: the check, then every block into temporaries; nothing of the document changes.
    int check = 0;
    DrawObjList sheets[2];
    try {
        CArchive ar(&file, CArchive::load, 4096);
        ar.m_pDocument = this;
        check = CheckTemplateFile(ar);
        if (check == 0) {
            ar.Flush();
            file.SeekToBegin();
            CArchive whole(&file, CArchive::load, 4096);
            whole.m_pDocument = this;
            if (!SkipHeader(whole)) AfxThrowArchiveException(CArchiveException::badIndex);
            CSerializeData settings;
            settings.Serialize(whole, m_pCalculator.get());
            ReadConditionCodes(whole);
            Bank bank;
            bank.Serialize(whole, true);
            int flag = 0;
            int ignored = 0;
            whole >> flag;
            if (flag == kMultiPointFollows) whole >> ignored;
            whole >> ignored;
            ReadDrawObjects(whole, sheets[0]);
            ReadDrawObjects(whole, sheets[1], &sheets[0]);
        }
    } catch (CException* e) {
        e->Delete();
        DeleteObjects(sheets[0]);
        DeleteObjects(sheets[1]);
        check = 3;
    }
    if (check != 0) {
        AfxMessageBox(check <= 2 ? kOtherConditions : kUnreadableTemplate, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }

    // Second pass over the same proven bytes: the header, the settings and the conditions take effect.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, 4096);
    ar.m_pDocument = this;
    try {
        // The list panel layout is checked by its frame only here; the settings have not been touched yet.
        SerializeDocumentFileHeader(ar);
    } catch (CException* e) {
        e->Delete();
        DeleteObjects(sheets[0]);
        DeleteObjects(sheets[1]);
        AfxMessageBox(kUnreadableTemplate, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    m_settings.Serialize(ar, m_pCalculator.get());
    TakeLoadedSettings();
    m_listManager.ApplyTolerances(&m_settings, {}, {}, true);
    m_listManager.RecalculateAll();
    // The check above already compared the conditions with the same data.
    ReadConditions(ar, true);
    // The template's bank, measurement type and multi-point count are not the document's.
    if (m_bank.HasBank()) m_settings.ResizeToleranceSets(m_bank.GetBank());

    ReplaceSheets(*this, sheets);

    ApplyEditModeToolBar();
    if (MainWindowDisplay* display = GetMainWindowDisplay()) {
        COLORREF color = m_settings.GetStatusWindowColor();
        display->SetStatusWindowColor(color);
    }
    SetModifiedFlag();
    RefreshListPanel();
    UpdateAllViews(nullptr);
    // The template's objects are new: they show the current lists and entry from the start, whether or not
    // the list panel's reload changed the selection.
    UpdateAllViews(nullptr, kHintListData);
    RefreshSheetCaptions();
    return true;
}
