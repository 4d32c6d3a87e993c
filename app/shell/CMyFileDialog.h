#pragma once
// The application's file dialog: a save dialog shows the typed name with the chosen file type's extension
// when the type changes; names of types it does not know (open) and paths that would be too long are
// refused. The name taken is the one typed (a typed extension stays, CFileDialog), and the name box shows
// it while the name is checked.
//
// The known extensions are those of the chosen type; for a type given only by wildcards ("*.*"), those
// of all types listed before it.
//
// A save dialog may be given a refusal of paths the program keeps from it (a file another window's document
// has): the refusal tells the person why, and the name stays in the box, chosen, for the person to change.

#include <functional>
#include <map>
#include <utility>

#include "mfc/CFileDialog.h"
#include "mfc/CString.h"

class CMyFileDialog : public CFileDialog {
    DECLARE_DYNAMIC(CMyFileDialog)
public:
    // A path reaches the system's limit at this length.
    static constexpr int kMaxPath = 260;

    explicit CMyFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                           DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                           CWnd* pParentWnd = nullptr);

    // Rebuilds the extension list, the default extension and the known extensions from the filter and the
    // chosen type.
    void BuildExtensionList();
    BOOL IsKnownExtension(const CString& fileName) const;
    // Gives the name the chosen type's extension: FALSE when the type has none or the name cannot take it;
    // tooLong says that the path would reach kMaxPath.
    BOOL FixExtension(CString& fileName, BOOL& tooLong);

    // TRUE from `refuses` keeps the save dialog open on the path OK would take.
    void SetPathRefusal(std::function<BOOL(const CString& path)> refuses) { m_refusesPath = std::move(refuses); }

    // ".LMB;.LMT;" for "*.lmb;*.lmt".
    const CString& GetExtensionList() const { return m_strExtensionList; }
    // ".lmb" for "*.lmb;*.lmt".
    const CString& GetDefaultExtension() const { return m_strDefaultExtension; }

protected:
    void OnTypeChange() override;
    BOOL OnFileNameOK() override;

private:
    BOOL m_bOpenDialog;
    CString m_strExtensionList;
    CString m_strDefaultExtension;
    int m_nExtensionCount = 0;
    std::map<int, CString> m_knownExtensions;
    std::function<BOOL(const CString& path)> m_refusesPath;
};
