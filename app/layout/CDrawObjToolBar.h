#pragma once
// The toolbar of the controls a layout can embed, read once from the component list "COMDEF.INI" in the
// program's folder: sections "COM-1" to "COM-32" up to the first one without a "PROGID", each naming a
// control by ProgID, its button bitmap, help and menu texts, the colour item a new object shows (COLORID)
// and the class of the drawing object (INTFID). One check button per entry whose bitmap loads, command
// 51101 + index; the layout view's component commands choose the current entry, which the component tool
// inserts. The toolbar of the main frame is the last one constructed.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "com/Guid.h"
#include "gdi/CBitmap.h"
#include "grid/CToolBar.h"
#include "mfc/CString.h"

class CDrawObjToolBar : public CToolBar {
    DECLARE_DYNAMIC(CDrawObjToolBar)
public:
    static constexpr int kMaxEntries = 32;
    static constexpr UINT kFirstCommand = 51101;
    // Buffer sizes of the values as read, terminating NUL included.
    static constexpr DWORD kTextBuffer = 64;
    static constexpr DWORD kHelpBuffer = 256;
    // Tooltip texts are cut to this many characters.
    static constexpr int kMaxTipText = 79;

    // Reads the list of the folder (with or without a trailing separator); by default the program's.
    explicit CDrawObjToolBar(const CString& folder = ProgramFolder());
    ~CDrawObjToolBar() override;

    static CString ProgramFolder();
    // The toolbar of the main frame; null before one is constructed.
    static CDrawObjToolBar* GetMainToolBar();

    // After the base buttons: one check button for each entry whose bitmap file loads.
    void AddObjectButtons();
    int GetEntryCount() const { return m_nEntries; }
    CString GetMenuText(int index) const;
    CString GetHelpText(int index) const;
    // The bitmap file of the entry as the system names it.
    const std::string& GetBitmapPath(int index) const;
    void SetCurrentIndex(int index) { m_nCurrentIndex = index; }
    int GetCurrentIndex() const { return m_nCurrentIndex; }
    // The class id of the current entry's ProgID, found among the classes the program registered.
    bool GetClassId(CLSID& clsid) const;
    bool GetColorId(int& colorId) const;
    bool GetIntfId(int& intfId) const;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // TTN_NEEDTEXT of an entry's button: its menu text as the tip, its help text in the status bar.
    BOOL OnToolTipText(NMHDR* pNMHDR, LRESULT* pResult);

private:
    struct Entry {
        std::u16string progId;
        std::string bitmapPath;
        int colorId = 0;
        int intfId = 0;
        std::unique_ptr<CBitmap> bitmap;
    };
    void ReadComponentList(std::string folder);
    const Entry* Current() const;

    std::array<Entry, kMaxEntries> m_entries;
    std::vector<CString> m_menuTexts;
    std::vector<CString> m_helpTexts;
    int m_nEntries = 0;
    int m_nCurrentIndex = 0;
};
