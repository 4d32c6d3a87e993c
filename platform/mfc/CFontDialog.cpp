/*
 * Runs the font dialog from a template held in memory and translates between a LOGFONT and what
 * the controls show. DoModal creates the window, OnInitDialog fills the lists and shows the
 * initial font, and OnOK checks the typed values before writing them back to m_lf and m_cf. List
 * positions carry meaning: the style and colour are read back by index, so the order of those
 * tables must match the code that decodes them.
 */
#include "mfc/CFontDialog.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "mfc/AfxMessageBox.h"
#include "mfc/AfxUiThread.h"
#include "win32/ControlMessages.h"
#include "win32/ControlStyles.h"
#include "win32/Window.h"

IMPLEMENT_DYNAMIC(CFontDialog, CDialog)

namespace {

// The screen's pixels per inch, as the platform's screen device context reports them: sizes in points
// and font heights convert with it.
constexpr int kScreenPixelsPerInch = 96;
// OnOK's message spells these limits out as text, so a change here has to be made there too.
constexpr int kSmallestSize = 1;
constexpr int kLargestSize = 1638;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
const DialogItemTemplate kItems[] = {
    {"Static", stc1, "&Font:", kChild | SS_LEFT, 0, 7, 7, 98, 9},
    {"ComboBox", cmb1, "", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 0, 7, 18, 98, 76},
    {"Static", stc2, "Font st&yle:", kChild | SS_LEFT, 0, 110, 7, 74, 9},
    {"ComboBox", cmb2, "", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 110, 18, 74, 76},
    {"Static", stc3, "&Size:", kChild | SS_LEFT, 0, 189, 7, 30, 9},
    {"ComboBox", cmb3, "", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 0, 189, 18, 36, 76},
    {"Button", grp1, "Effects", kChild | BS_GROUPBOX, 0, 7, 40, 98, 72},
    {"Button", chx1, "Stri&keout", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 13, 52, 49, 10},
    {"Button", chx2, "&Underline", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 13, 66, 51, 10},
    {"Static", stc4, "&Color:", kChild | SS_LEFT, 0, 13, 81, 30, 9},
    {"ComboBox", cmb4, "", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 13, 92, 82, 100},
    {"Button", IDOK, "OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 231, 18, 45, 14},
    {"Button", IDCANCEL, "Cancel", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, 231, 35, 45, 14},
};
const DialogTemplate kTemplate = {FORMATDLGORD31, "Font", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0,
                                  283, 120, "", 0, kItems, std::size(kItems)};

// The faces the platform draws with (gdi/Fonts.h names them).
constexpr std::array<const char*, 8> kFaces = {"Arial",         "Courier New", "Microsoft Sans Serif", "MS Gothic",
                                               "MS Sans Serif", "MS UI Gothic", "Tahoma",              "Times New Roman"};
// The index is 2 for bold plus 1 for italic, which OnInitDialog composes and OnOK takes apart: 3
// is "Bold Italic".
constexpr std::array<const char*, 4> kStyles = {"Regular", "Italic", "Bold", "Bold Italic"};
// Suggestions only: the size box can be typed into, and tenthsOf decides what is accepted.
constexpr std::array<int, 16> kSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
struct NamedColour {
    const char* name;
    COLORREF colour;
};
constexpr std::array<NamedColour, 4> kColours = {{{"Black", RGB(0, 0, 0)},
                                                  {"Red", RGB(255, 0, 0)},
                                                  {"Green", RGB(0, 128, 0)},
                                                  {"Blue", RGB(0, 0, 255)}}};

LPARAM textParam(const char* text) { return reinterpret_cast<LPARAM>(text); }

// A size in tenths of a point from the typed text ("10", "10.5"); 0 when it is no size.
int tenthsOf(const std::string& text) {
    double points = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, points);
    // The whole text must be used up, so "10pt" is refused, as is an empty box.
    if (result.ec != std::errc() || result.ptr != end) return 0;
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(points >= kSmallestSize && points <= kLargestSize)) return 0;
    // Rounds to the nearest tenth: "10.54" gives 105. The smallest accepted size gives 10, which
    // leaves 0 free to mean a refusal.
    return static_cast<int>(std::lround(points * 10));
}

// Writes the decimal only when there is one: 105 becomes "10.5" and 120 becomes "12".
std::string sizeText(int tenths) {
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return text;
}

}  // namespace

// The initial font is copied, so the caller's structure is not changed by the dialog; lpLogFont
// points at the member m_lf, where the choice ends up.
CFontDialog::CFontDialog(const LOGFONT* lplfInitial, DWORD dwFlags, CWnd* pParentWnd)
    : CDialog(FORMATDLGORD31, pParentWnd) {
    m_cf.Flags = dwFlags;
    if (lplfInitial != nullptr) {
        m_lf = *lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
    m_cf.lpLogFont = &m_lf;
}

INT_PTR CFontDialog::DoModal() {
    // Called from another thread, it runs itself again on the UI thread and returns that result.
    if (!AfxIsUiThread()) return static_cast<INT_PTR>(AfxRunOnUiThread([this]() -> LRESULT { return DoModal(); }));
    m_nIDTemplate = FORMATDLGORD31;
    const HWND owner = PreModal();
    CWnd* ownerWnd = owner ? CWnd::FromHandle(owner) : nullptr;
    return AfxRunModalWindow(*this, owner, FORMATDLGORD31,
                             [&] { return CreateIndirect(&kTemplate, m_pParentWnd ? m_pParentWnd : ownerWnd); });
}

BOOL CFontDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    const HWND faces = ::GetDlgItem(m_hWnd, cmb1);
    for (const char* face : kFaces) ::SendMessage(faces, CB_ADDSTRING, 0, textParam(face));
    const HWND styles = ::GetDlgItem(m_hWnd, cmb2);
    for (const char* style : kStyles) ::SendMessage(styles, CB_ADDSTRING, 0, textParam(style));
    const HWND sizes = ::GetDlgItem(m_hWnd, cmb3);
    for (int size : kSizes) ::SendMessage(sizes, CB_ADDSTRING, 0, textParam(std::to_string(size).c_str()));
    const HWND colours = ::GetDlgItem(m_hWnd, cmb4);
    for (const NamedColour& c : kColours) ::SendMessage(colours, CB_ADDSTRING, 0, textParam(c.name));

    if (m_cf.Flags & CF_INITTOLOGFONTSTRUCT) {
        ::SetWindowText(faces, m_lf.lfFaceName);
        // Semibold and heavier count as bold, so weight 700 with italic selects index 3. The lists
        // are filled before this, as a selection needs its entry to exist.
        const int style = (m_lf.lfWeight >= FW_SEMIBOLD ? 2 : 0) + (m_lf.lfItalic ? 1 : 0);
        ::SendMessage(styles, CB_SETCURSEL, static_cast<WPARAM>(style), 0);
        // A height of either sign names the size; the em size is what the points measure.
        const LONG pixels = m_lf.lfHeight < 0 ? -m_lf.lfHeight : m_lf.lfHeight;
        // An inch is 720 tenths of a point: a height of -16 gives 16 * 720 / 96 = 120, shown as
        // "12". A height of 0 names no size and leaves the box empty.
        const int tenths = static_cast<int>(std::lround(pixels * 720.0 / kScreenPixelsPerInch));
        if (tenths > 0) ::SetWindowText(sizes, sizeText(tenths).c_str());
        CheckDlgButton(chx1, m_lf.lfStrikeOut ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(chx2, m_lf.lfUnderline ? BST_CHECKED : BST_UNCHECKED);
    } else {
        ::SendMessage(styles, CB_SETCURSEL, 0, 0);
    }
    for (std::size_t i = 0; i < kColours.size(); ++i) {
        // A colour outside the table selects nothing, and OnOK then keeps the value in rgbColors.
        if (kColours[i].colour == m_cf.rgbColors) ::SendMessage(colours, CB_SETCURSEL, i, 0);
    }
    if ((m_cf.Flags & CF_EFFECTS) == 0) {
        for (int id : {grp1, chx1, chx2, stc4, cmb4}) ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_HIDE);
    }
    return TRUE;
}

void CFontDialog::OnOK() {
    CString face;
    GetDlgItemText(cmb1, face);
    CString size;
    GetDlgItemText(cmb3, size);
    const int tenths = tenthsOf(std::string(size.GetString()));
    // Both values are checked before anything is stored, so a refusal leaves m_lf and m_cf
    // untouched. When both are wrong the face is reported first.
    if (face.IsEmpty() || tenths == 0) {
        AfxMessageBox(face.IsEmpty() ? "There is no font with that name.\nChoose a font from the list of fonts."
                                     : "Size must be between 1 and 1638 points.",
                      MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* box = GetDlgItem(face.IsEmpty() ? cmb1 : cmb3)) GotoDlgCtrl(box);
        return;
    }
    const LRESULT style = ::SendMessage(::GetDlgItem(m_hWnd, cmb2), CB_GETCURSEL, 0, 0);
    std::memset(m_lf.lfFaceName, 0, sizeof m_lf.lfFaceName);
    // Copying at most LF_FACESIZE - 1 characters into the zeroed array keeps the name terminated;
    // a longer one is cut.
    std::strncpy(m_lf.lfFaceName, face.GetString(), LF_FACESIZE - 1);
    // No selection (-1) comes out as regular and upright. An initial semibold weight returns as
    // FW_BOLD.
    m_lf.lfWeight = style >= 2 ? FW_BOLD : FW_NORMAL;
    m_lf.lfItalic = style == 1 || style == 3 ? 1 : 0;
    // A negative height asks for the em size: 12 points give 120 * 96 / 720 = 16, stored as -16.
    // 10 points give 13.33, stored as -13, so iPointSize keeps the exact size that the rounded
    // height loses.
    m_lf.lfHeight = -static_cast<LONG>(std::lround(tenths * static_cast<double>(kScreenPixelsPerInch) / 720.0));
    m_lf.lfWidth = 0;
    // Without CF_EFFECTS the controls are hidden, and strike-out, underline and colour keep the
    // values they came with.
    if (m_cf.Flags & CF_EFFECTS) {
        m_lf.lfStrikeOut = IsDlgButtonChecked(chx1) == BST_CHECKED ? 1 : 0;
        m_lf.lfUnderline = IsDlgButtonChecked(chx2) == BST_CHECKED ? 1 : 0;
        const LRESULT colour = ::SendMessage(::GetDlgItem(m_hWnd, cmb4), CB_GETCURSEL, 0, 0);
        if (colour >= 0 && static_cast<std::size_t>(colour) < kColours.size()) {
            m_cf.rgbColors = kColours[static_cast<std::size_t>(colour)].colour;
        }
    }
    m_cf.iPointSize = tenths;
    EndDialog(IDOK);
}
