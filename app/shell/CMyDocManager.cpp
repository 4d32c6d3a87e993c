/*
 * Prompts for file names to open or save, and registers which extensions belong to which named
 * types. Both kinds of prompt end in PromptFileName, which joins the types into one filter text,
 * counts them in the dialog's nMaxCustFilter, picks a starting folder and runs the dialog. The
 * helpers write into the dialog's m_ofn directly, so the order in which types are appended decides
 * their numbers. Registration is a separate path, taken as a template is added: it cuts pattern
 * lists into single extensions.
 */
#include "CMyDocManager.h"

#include <algorithm>

#include "CLumetraApp.h"
#include "CMyFileDialog.h"
#include "DocumentFileStrings.h"
#include "FileDialogStrings.h"
#include "SaveFolder.h"
#include "ToolFileTypes.h"
#include "mfc/AfxFrameworkTexts.h"
#include "mfc/CDocTemplate.h"
#include "mfc/FileTypes.h"
#include "win32/FileOperations.h"

namespace {

struct FixedFilter {
    UINT nameId;
    const char* patterns;
};

// The types of the open dialog after the document types, in the order shown.
constexpr FixedFilter kOpenFilters[] = {
    {FileDialogStrings::kArchives, FileDialogStrings::kArchivePattern},
    {FileDialogStrings::kEarlierSampleFiles, "*.lmb;*.lmt"},
    {FileDialogStrings::kEarlierObjectFiles, "*.omb;*.omt"},
    {FileDialogStrings::kEarlierContrastFiles, "*.lkb;*.lkt"},
    {FileDialogStrings::kEarlierObjectContrastFiles, "*.okb;*.okt"},
    {FileDialogStrings::kDataFiles, "*.dat"},
};

// Each type is a name and a pattern list, both ended by a null character. nMaxCustFilter serves as
// the count of types so far, which AppendTemplateFilter needs to number the next one.
void AppendFilter(CString& filter, OPENFILENAME& ofn, const CString& name, const char* patterns) {
    filter += name;
    filter += '\0';
    filter += patterns;
    filter += '\0';
    ++ofn.nMaxCustFilter;
}

// The template's type: its name, then "*" and each of its extensions, separated by ";". The first
// template asked for a default extension gives it and becomes the chosen type.
void AppendTemplateFilter(CString& filter, OPENFILENAME& ofn, const CDocTemplate& docTemplate, CString* defaultExt) {
    CString name;
    CString extensions;
    // A template without a filter name or extension adds no type, so the types after it move up by
    // one.
    if (!docTemplate.GetDocString(name, CDocTemplate::filterName) || name.IsEmpty() ||
        !docTemplate.GetDocString(extensions, CDocTemplate::filterExt) || extensions.IsEmpty()) {
        return;
    }
    CString patterns;
    int start = 0;
    while (start < extensions.GetLength()) {
        int end = extensions.Find(';', start);
        if (end < 0) end = extensions.GetLength();
        const CString extension = extensions.Mid(start, end - start);
        if (!extension.IsEmpty()) {
            patterns += "*" + extension + ";";
            if (defaultExt != nullptr && defaultExt->IsEmpty()) {
                *defaultExt = extension.Mid(1);
                // lpstrDefExt takes the extension without its dot and is a bare pointer, so the
                // caller's string must outlive the dialog. It is not changed again, because it is
                // no longer empty.
                ofn.lpstrDefExt = defaultExt->GetString();
                // This type is not counted yet and filter numbers start at 1: with no type before
                // it, the count is 0 and the index becomes 1.
                ofn.nFilterIndex = ofn.nMaxCustFilter + 1;
            }
        }
        start = end + 1;
    }
    if (patterns.IsEmpty()) return;
    // Drops the last ";": ".aa;.bb" has grown to "*.aa;*.bb;" and is passed on as "*.aa;*.bb".
    AppendFilter(filter, ofn, name, patterns.Left(patterns.GetLength() - 1));
}

// Each extension of the patterns ("*.lmb;*.lmt") as one of the type's.
void RegisterType(const CString& name, const CString& patterns) {
    int start = 0;
    while (start < patterns.GetLength()) {
        int end = patterns.Find(';', start);
        if (end < 0) end = patterns.GetLength();
        const CString extension = patterns.Mid(start, end - start).Mid(1);
        // Only a plain "*.ext" is registered. "*.*" leaves ".*", which the wildcard test drops,
        // and an empty piece starts with ";" or lies past the end.
        if (patterns[start] == '*' && extension.GetLength() > 1 && extension[0] == '.' && extension.FindOneOf("*?") < 0)
            AfxRegisterFileType(extension, name);
        start = end + 1;
    }
}

// The types of a filter text "name|patterns|...||".
void RegisterFilterTypes(const CString& filter) {
    int start = 0;
    while (start < filter.GetLength()) {
        const int bar = filter.Find('|', start);
        // Stops at a missing bar or an empty name. In "A|*.x||" the first pair ends at 5, the next
        // start is 6 and the bar found there is 6 too, so the closing bar ends the loop.
        if (bar <= start) return;
        int end = filter.Find('|', bar + 1);
        if (end < 0) end = filter.GetLength();
        RegisterType(filter.Mid(start, bar - start), filter.Mid(bar + 1, end - bar - 1));
        start = end + 1;
    }
}

// Gives -1 when the path has no separator, so adding 1 yields the start of the bare name in both
// cases.
int LastSeparator(const CString& path) { return std::max(path.ReverseFind('\\'), path.ReverseFind('/')); }

}  // namespace

void CMyDocManager::AddDocTemplate(CDocTemplate* pTemplate) {
    CDocManager::AddDocTemplate(pTemplate);
    CString name;
    CString extensions;
    if (pTemplate != nullptr && pTemplate->GetDocString(name, CDocTemplate::filterName) &&
        pTemplate->GetDocString(extensions, CDocTemplate::filterExt)) {
        // Template extensions come as ".aa;.bb"; RegisterType expects "*.aa;*.bb".
        extensions.Replace(".", "*.");
        RegisterType(name, extensions);
    }
    for (const FixedFilter& fixed : kOpenFilters) RegisterType(LoadAppString(fixed.nameId), fixed.patterns);
    RegisterFilterTypes(LoadAppString(DocumentFileStrings::kTemplateFilter));
    RegisterToolFileTypes();
}

BOOL CMyDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                     CDocTemplate* pTemplate) {
    // The empty function means that no path is refused; CMyFileDialog tests for it before calling.
    return PromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate, {});
}

BOOL CMyDocManager::PromptSaveFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, CDocTemplate* pTemplate,
                                       const std::function<BOOL(const CString& path)>& refuses) {
    return PromptFileName(fileName, nIDSTitle, lFlags, FALSE, pTemplate, refuses);
}

BOOL CMyDocManager::PromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate, const std::function<BOOL(const CString& path)>& refuses) {
    CMyFileDialog dialog(bOpenFileDialog, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, nullptr);
    dialog.SetPathRefusal(refuses);
    const CString title = AfxLoadFrameworkText(nIDSTitle);
    dialog.m_ofn.Flags |= lFlags;
    // m_ofn holds only pointers, so title, filter, defaultExt and saveFolder are locals of this
    // method that live until DoModal has returned.
    dialog.m_ofn.lpstrTitle = title;

    CString filter;
    CString defaultExt;
    if (pTemplate != nullptr) {
        AppendTemplateFilter(filter, dialog.m_ofn, *pTemplate, &defaultExt);
    } else {
        bool first = true;
        for (CDocTemplate* docTemplate : m_templateList) {
            // Only the first template is offered the default extension. If it adds no type, a
            // later one does not take its place.
            AppendTemplateFilter(filter, dialog.m_ofn, *docTemplate, first ? &defaultExt : nullptr);
            first = false;
        }
    }
    if (bOpenFileDialog) {
        for (const FixedFilter& fixed : kOpenFilters) AppendFilter(filter, dialog.m_ofn, LoadAppString(fixed.nameId), fixed.patterns);
        // "*.*" comes last because the dialog treats the extensions of the types listed before a
        // wildcard type as the known ones.
        AppendFilter(filter, dialog.m_ofn, AfxLoadFrameworkText(AFX_IDS_ALLFILTER), "*.*");
    } else {
        AppendFilter(filter, dialog.m_ofn, LoadAppString(FileDialogStrings::kArchives), FileDialogStrings::kArchivePattern);
        // Type 2 is the archive type when exactly one document type was appended before it.
        if (fileName.Find(".lmx") >= 0) dialog.m_ofn.nFilterIndex = 2;
    }
    // The list must end in two nulls: AppendFilter writes the first and the string's own
    // terminator is the second.
    dialog.m_ofn.lpstrFilter = filter;

    // A document with a file of its own starts in that file's folder, whatever its extension; an untitled
    // one, or one whose name has no file behind it (made from a template), in the save folder.
    const CString saveFolder = GetSaveFolder();
    CString upper = fileName;
    upper.MakeUpper();
    // A bare name is not looked up, since it would be sought in the current directory and could
    // match an unrelated file.
    const DWORD attributes = LastSeparator(fileName) < 0 ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributes(fileName);
    const bool hasFile = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    if (bOpenFileDialog) {
        dialog.m_ofn.lpstrInitialDir = saveFolder;
    } else if ((upper.Find(".LMD") < 0 && !hasFile) || LastSeparator(fileName) < 0) {
        dialog.m_ofn.lpstrInitialDir = saveFolder;
        // Only the name is kept, because a folder left in it would compete with the save folder:
        // "C:\a\x.lmt" with no such file becomes "x.lmt".
        fileName = fileName.Mid(LastSeparator(fileName) + 1);
    }

    CString buffer = fileName;
    dialog.m_ofn.lpstrFile = buffer.GetBuffer(MAX_PATH);
    // The size covers the present name and its terminator even beyond MAX_PATH: a name of 300
    // characters gives 301.
    dialog.m_ofn.nMaxFile = static_cast<DWORD>(std::max(MAX_PATH, fileName.GetLength() + 1));
    const INT_PTR result = dialog.DoModal();
    // Ends the direct access to the buffer before the string is used or destroyed; the chosen path
    // comes from GetPathName.
    buffer.ReleaseBuffer();
    if (result != IDOK) return FALSE;
    fileName = dialog.GetPathName();
    return TRUE;
}
