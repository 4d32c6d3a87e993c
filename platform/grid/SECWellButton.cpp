/*
 * Paints a button as a colour swatch and lets a click replace its colour through modal dialogs.
 * The click is reflected from the parent to OnClicked, which calls ChooseColor; the palette ends
 * with one of its own colours or with one typed in the second dialog, and either way leaves it in
 * its m_colour. OnClicked then stores the colour, repaints and tells the parent. Wells and palette
 * buttons are both painted by DrawWell, so they look alike.
 */
#include "grid/SECWellButton.h"

#include <array>

#include "gdi/DeviceContext.h"
#include "gdi/Drawing.h"
#include "gdi/Objects.h"
#include "gdi/RectFunctions.h"
#include "gdi/StockObjects.h"
#include "gdi/SystemMetrics.h"
#include "gdi/UiDrawing.h"
#include "mfc/CDataExchange.h"
#include "mfc/CDialog.h"
#include "mfc/MessageMap.h"
#include "mfc/ResourceHandle.h"
#include "win32/ControlMessages.h"
#include "win32/Module.h"

IMPLEMENT_DYNAMIC(SECWellButton, CButton)

BEGIN_MESSAGE_MAP(SECWellButton, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

namespace {

// The order is tied to the dialog's control ids, which count up from SEC_IDC_WELLCOLOR_FIRST:
// entry 4, pure red, belongs to button 23005. Should an entry be removed without lowering the
// size, the array would end in black.
constexpr std::array<COLORREF, SEC_WELL_PALETTE_SIZE> kPalette = {
    RGB(0, 0, 0),     RGB(255, 255, 255), RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 0, 0),
    RGB(128, 0, 0),   RGB(255, 255, 0),   RGB(128, 128, 0),   RGB(0, 255, 0),     RGB(0, 128, 0),
    RGB(0, 255, 255), RGB(0, 128, 128),   RGB(0, 0, 255),     RGB(0, 0, 128),     RGB(255, 0, 255),
    RGB(128, 0, 128), RGB(255, 128, 0),   RGB(128, 64, 0),    RGB(255, 192, 203), RGB(135, 206, 235),
};

// Distinct from IDOK and IDCANCEL, so a result of "Other..." can be told from both.
constexpr INT_PTR kOtherChosen = SEC_IDC_WELLOTHER;

// Red, green and blue, each typed as 0 to 255; a number out of range is named with the framework's prompt
// and the field keeps the focus, its text selected.
class OtherColourDialog : public CDialog {
public:
    OtherColourDialog(COLORREF start, CWnd* pParent)
        : CDialog(SEC_IDD_WELLOTHER, pParent), m_colour(start), m_parts{GetRValue(start), GetGValue(start), GetBValue(start)} {}

    COLORREF m_colour;

protected:
    // Runs in both directions: filling the fields at the start and reading them on OK. Each range
    // check directly follows its own field's exchange, because a failed check puts the focus on
    // the field exchanged last.
    void DoDataExchange(CDataExchange* pDX) override {
        const int ids[3] = {SEC_IDC_WELLRED, SEC_IDC_WELLGREEN, SEC_IDC_WELLBLUE};
        for (std::size_t i = 0; i < m_parts.size(); ++i) {
            DDX_Text(pDX, ids[i], m_parts[i]);
            DDV_MinMaxInt(pDX, m_parts[i], 0, 255);
        }
    }
    void OnOK() override {
        // On a bad number the dialog stays open and m_colour is untouched. The check also matters
        // to RGB, which keeps only the low byte of each part: 256 would become 0.
        if (!UpdateData(TRUE)) return;
        m_colour = RGB(m_parts[0], m_parts[1], m_parts[2]);
        EndDialog(IDOK);
    }

private:
    std::array<int, 3> m_parts;
};

class PaletteDialog : public CDialog {
public:
    PaletteDialog(COLORREF start, CWnd* pParent) : CDialog(SEC_IDD_WELLPALETTE, pParent), m_colour(start) {}

    COLORREF m_colour;

protected:
    void OnColour(UINT nID) {
        // The message map passes only ids 23001 to 23020, so the index stays within 0 to 19.
        m_colour = kPalette[nID - SEC_IDC_WELLCOLOR_FIRST];
        EndDialog(IDOK);
    }
    void OnOther() {
        OtherColourDialog other(m_colour, this);
        // Cancelling the second dialog returns to the palette, which is still open.
        if (other.DoModal() != IDOK) return;
        m_colour = other.m_colour;
        EndDialog(static_cast<int>(kOtherChosen));
    }
    // The colour buttons draw themselves (BS_OWNERDRAW in the description).
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
        const int index = nIDCtl - SEC_IDC_WELLCOLOR_FIRST;
        // Other owner-drawn controls go to the framework; id 23040, for instance, would give index
        // 39.
        if (index < 0 || index >= SEC_WELL_PALETTE_SIZE) {
            CDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
            return;
        }
        SECWellButton::DrawWell(lpDrawItemStruct->hDC, lpDrawItemStruct->rcItem, kPalette[static_cast<std::size_t>(index)],
                                lpDrawItemStruct->itemState);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaletteDialog, CDialog)
    ON_COMMAND_RANGE(SEC_IDC_WELLCOLOR_FIRST, SEC_IDC_WELLCOLOR_FIRST + SEC_WELL_PALETTE_SIZE - 1, OnColour)
    ON_COMMAND(SEC_IDC_WELLOTHER, OnOther)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

}  // namespace

COLORREF SECWellButton::PaletteColor(int nIndex) {
    // An index out of range gives 0, which is black and so the same answer as index 0.
    return nIndex >= 0 && nIndex < SEC_WELL_PALETTE_SIZE ? kPalette[static_cast<std::size_t>(nIndex)] : 0;
}

void SECWellButton::DrawWell(HDC hDC, const RECT& rect, COLORREF crColour, UINT nItemState) {
    const bool pushed = (nItemState & ODS_SELECTED) != 0;
    RECT face = rect;
    DrawFrameControl(hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    // The swatch sits inside the face's bevel and follows the press.
    RECT swatch = rect;
    // A 24 x 20 face at the origin gets a swatch from (4, 4) to (20, 16), or from (5, 5) to (21,
    // 17) while pressed. A face 8 pixels wide or less leaves no swatch, which the next test
    // catches.
    InflateRect(&swatch, -4, -4);
    if (pushed) OffsetRect(&swatch, 1, 1);
    if (swatch.right > swatch.left && swatch.bottom > swatch.top) {
        if (!(nItemState & ODS_DISABLED)) {
            // The mask keeps red, green and blue and drops the high byte, which GDI would read as
            // a kind of colour reference. This brush is created here and must be deleted; the
            // stock and system brushes below must not be.
            const HBRUSH fill = CreateSolidBrush(crColour & 0xFFFFFF);
            FillRect(hDC, &swatch, fill);
            DeleteObject(fill);
            FrameRect(hDC, &swatch, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        } else {
            FrameRect(hDC, &swatch, GetSysColorBrush(COLOR_3DSHADOW));
        }
    }
    if (nItemState & ODS_FOCUS) {
        RECT focus = rect;
        InflateRect(&focus, -2, -2);
        DrawFocusRect(hDC, &focus);
    }
}

void SECWellButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (lpDrawItemStruct) DrawWell(lpDrawItemStruct->hDC, lpDrawItemStruct->rcItem, m_crColour, lpDrawItemStruct->itemState);
}

BOOL SECWellButton::Attach(UINT nID, CWnd* pParentWnd, COLORREF crColour) {
    // Has to succeed first, since the style change needs the window.
    if (!SubclassDlgItem(nID, pParentWnd)) return FALSE;
    // The well draws its colour itself.
    SetButtonStyle(BS_OWNERDRAW, FALSE);
    SetColor(crColour);
    return TRUE;
}

void SECWellButton::SetColor(COLORREF crColour) {
    m_crColour = crColour;
    // The colour may be set before there is a window; it is then just stored for the first paint.
    if (m_hWnd) Invalidate();
}

bool SECWellButton::ChooseColor(COLORREF& crColour) {
    // The palette is the grid library's own dialog, whatever module the program reads its dialogs from.
    CResourceScope resources(thisModule());
    // Opened inside the resource scope, which also covers the second dialog because that one runs
    // within this DoModal. crColour is written only when a colour was chosen.
    PaletteDialog palette(m_crColour, GetParent());
    const INT_PTR result = palette.DoModal();
    if (result != IDOK && result != kOtherChosen) return false;
    crColour = palette.m_colour;
    return true;
}

void SECWellButton::OnClicked() {
    COLORREF chosen = m_crColour;
    if (!ChooseColor(chosen)) return;
    // Stored before the parent is told, so a parent that calls GetColor in its handler gets the
    // new colour. Choosing the same colour again still sends the message.
    SetColor(chosen);
    if (CWnd* parent = GetParent()) parent->SendMessage(SEC_WM_COLORCHANGED, static_cast<WPARAM>(GetDlgCtrlID()), static_cast<LPARAM>(chosen));
}
