#pragma once
// CFontDialog: the font dialog. A person chooses a face (cmb1, a box one may type into), a style (cmb2) and
// a size in points (cmb3, typed or chosen; tenths allowed), and with CF_EFFECTS also strike-out (chx1),
// underline (chx2) and a colour (cmb4), which are hidden otherwise. The operator works it by its window
// id FORMATDLGORD31 like any dialog. OK takes the choice into m_lf and m_cf.iPointSize (tenths of a point);
// a size that is not a number from 1 to 1638 is refused with a message and the dialog stays.

#include "gdi/Fonts.h"
#include "mfc/CDialog.h"
#include "mfc/CFileDialog.h"
#include "mfc/CString.h"

// The common dialogs' numbers of the font dialog's window and of its further controls.
constexpr UINT FORMATDLGORD31 = 1543;
constexpr int chx2 = 0x0411;
constexpr int grp1 = 0x0430;
constexpr int cmb2 = 0x0471;
constexpr int cmb3 = 0x0472;
constexpr int cmb4 = 0x0473;

constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_PRINTERFONTS = 0x00000002;
constexpr DWORD CF_BOTH = CF_SCREENFONTS | CF_PRINTERFONTS;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr DWORD CF_EFFECTS = 0x00000100;
constexpr DWORD CF_NOSCRIPTSEL = 0x00800000;

struct CHOOSEFONT {
    DWORD lStructSize = sizeof(CHOOSEFONT);
    HWND hwndOwner = nullptr;
    LOGFONT* lpLogFont = nullptr;
    // Tenths of a point.
    INT iPointSize = 0;
    DWORD Flags = 0;
    COLORREF rgbColors = 0;
};

class CFontDialog : public CDialog {
    DECLARE_DYNAMIC(CFontDialog)
public:
    // With an initial font the dialog opens on it (CF_INITTOLOGFONTSTRUCT).
    explicit CFontDialog(const LOGFONT* lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CWnd* pParentWnd = nullptr);

    // IDOK with the choice taken, IDCANCEL.
    INT_PTR DoModal() override;

    void GetCurrentFont(LOGFONT* lplf) const { *lplf = m_lf; }
    CString GetFaceName() const { return CString(m_lf.lfFaceName); }
    // Tenths of a point.
    int GetSize() const { return m_cf.iPointSize; }
    COLORREF GetColor() const { return m_cf.rgbColors; }
    int GetWeight() const { return static_cast<int>(m_lf.lfWeight); }
    BOOL IsStrikeOut() const { return m_lf.lfStrikeOut != 0; }
    BOOL IsUnderline() const { return m_lf.lfUnderline != 0; }
    BOOL IsBold() const { return m_lf.lfWeight >= FW_SEMIBOLD; }
    BOOL IsItalic() const { return m_lf.lfItalic != 0; }

    CHOOSEFONT m_cf;
    LOGFONT m_lf;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
