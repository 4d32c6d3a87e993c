/*
 * Recognises files of earlier formats by their extension and converts them so that the document
 * can be opened from the result. A conversion may write several documents, in which case the
 * person is shown their names and picks one in a file dialog. The caller gets a path to open, or
 * an empty string when the conversion failed or the person cancelled.
 */
#include "EarlierFileOpening.h"

#include <array>

#include "ApplicationValues.h"
#include "CLumetraApp.h"
#include "CLumetraDocFileCommands.h"
#include "ConvertManager.h"
#include "PathParts.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CFileDialog.h"

namespace {

constexpr UINT kNotConverted = 11008;
constexpr UINT kSeveralDocuments = 11028;
constexpr UINT kChooseDocument = 11029;

// Lists the written documents, then lets the person pick one of them; empty on cancel.
CString ChooseAmong(ConvertManager& converter) {
    const CString names = converter.GetDisplayFileName(converter.GetHeadPosition(), converter.GetConvertedFile_Count());
    const CString text = LoadAppString(kSeveralDocuments) + "\r\n\r\n" + names + "\r\n" + LoadAppString(kChooseDocument);
    AfxMessageBox(text, MB_OK, kSeveralDocuments);
    converter.SetConvertedFileNames();

    const CString folder = path_parts::FolderOf(converter.GetOutFilePath());
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_READONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                       LoadAppString(DocumentFileStrings::kDocumentFilter));
    // The dialog structure keeps only a pointer, so folder must stay alive until DoModal returns.
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK) return CString();
    return dialog.GetPathName();
}

}  // namespace

namespace earlier_files {

bool IsEarlierFile(const CString& path) {
    // The comparison is exact, so an extension matches only in lower case and without its dot.
    static constexpr std::array<const char*, 9> kExtensions = {"lmb", "lmt", "omb", "omt", "lkb",
                                                               "lkt", "okb", "okt", "dat"};
    const CString extension = path_parts::ExtensionOf(path);
    for (const char* known : kExtensions) {
        if (extension == known) return true;
    }
    return false;
}

CString ConvertForOpening(const CString& path) {
    ConvertManager converter;
    converter.SetsInlocation(path);
    // Source path and size limit have to be set before OnConvstart does the conversion.
    converter.SetDataMaxSize(GetMaxNumberOfData());
    converter.OnConvstart();
    if (converter.GetbErrorFile() != 0) {
        // Named as the other failed opens name their file.
        const CString text = AfxFormatFrameworkText(AFX_IDP_FAILED_TO_OPEN_DOC, path) + "\n" + LoadAppString(kNotConverted);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION, kNotConverted);
        return CString();
    }
    // A single document is returned without a question; from two upwards the person chooses.
    if (converter.GetConvertedFile_Count() < 2) return converter.GetOutFilePath();
    return ChooseAmong(converter);
}

}  // namespace earlier_files
