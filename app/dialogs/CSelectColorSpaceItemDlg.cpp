/*
 * Takes the items, illuminants, wavelengths and formulas before the dialog runs and hands back the
 * chosen items and formulas afterwards. While it is open, the chosen list holds the working order;
 * OnOK turns that into m_chosenItems through ResultItems, and Cancel leaves m_chosenItems as it
 * was. m_initialItems keeps the starting selection, both as the source of existing decimals and as
 * the baseline for the change code. Both ways out first pass AskToLeaveEditMode.
 */
#include "CSelectColorSpaceItemDlg.h"

#include <algorithm>
#include <cstdlib>

#include "CalculateColorControl.h"
#include "ItemIterator.h"
#include "ItemSelectionOrder.h"
#include "gdi/SystemMetrics.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/MessageMap.h"

namespace {

constexpr int kMaxSecondDecimals = 8;

// Items whose decimals the dialog works out: colour items of an illuminant slot and the 1-nm, luminance and
// chromaticity-like values from 301 to 999.
bool HasComputedDecimals(int code) { return std::abs(code) > 10000 || (code >= 301 && code <= 999); }

}  // namespace

CSelectColorSpaceItemDlg::CSelectColorSpaceItemDlg(const std::vector<ItemMap>* attributes,
                                                   const std::vector<ItemMap>* properties,
                                                   const std::vector<ItemMap>* colorSpaces, CWnd* pParent)
    : CDialog(IDD, pParent), m_pAttributes(attributes), m_pProperties(properties), m_pColorSpaces(colorSpaces) {}

void CSelectColorSpaceItemDlg::SetIlluminants(ItemIterator& illuminants) {
    illuminants.First();
    // Goes through all three slots whatever the iterator holds: slots past its end are reset, so
    // no entry of an earlier call survives, and a fourth illuminant is not read.
    for (IlluminantSlot& slot : m_illuminants) {
        if (illuminants.IsDone()) {
            slot = {};
            continue;
        }
        const ItemMap entry = illuminants.Next();
        slot = {entry.id, entry.name};
    }
}

void CSelectColorSpaceItemDlg::SetWavelengthRange(bool present, int step, int first, int last) {
    if (!present) {
        m_wavelengths.clear();
        return;
    }
    // A step of zero or less would keep the loop from ever passing last. With step 10, first 400
    // and last 700 it adds 31 entries, "400nm" to "700nm".
    if (step <= 0) return;
    for (int w = first; w <= last; w += step) {
        CString name;
        name.Format("%dnm", w);
        m_wavelengths.push_back({w, name});
    }
}

void CSelectColorSpaceItemDlg::SetSelectedItems(const std::vector<ItemMap>& items) {
    // Both copies start equal, so after Cancel GetSelectedItems compares the starting selection
    // with itself.
    m_initialItems = items;
    m_chosenItems = items;
}

int CSelectColorSpaceItemDlg::GetSelectedItems(std::vector<ItemMap>& items) const {
    items = m_chosenItems;
    return ItemSelectionOrder::ChangeCode(m_initialItems, m_chosenItems);
}

void CSelectColorSpaceItemDlg::SetFormula(const int& id, const CString& formulaText) {
    m_formulas.SetFormula(id, formulaText);
}

bool CSelectColorSpaceItemDlg::GetFormula(const int& n, int& id, CString& gridFormula, CString& formulaText) const {
    return m_formulas.GetFormula(n, id, gridFormula, formulaText);
}

int CSelectColorSpaceItemDlg::FindOccurrence(const CString& text, const CString& pattern, const int& n) {
    return UserFormulaSet::FindOccurrence(text, pattern, n);
}

void CSelectColorSpaceItemDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kTabs, m_tabs);
    DDX_Control(pDX, kAvailableList, m_available);
    DDX_Control(pDX, kChosenList, m_chosen);
    DDX_Control(pDX, kWavelengthBox, m_wavelengthBox);
    DDX_Control(pDX, kFormulaEdit, m_formulaEdit);
}

BEGIN_MESSAGE_MAP(CSelectColorSpaceItemDlg, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, kCategoryButtons[0], kCategoryButtons[5], OnCategoryButton)
    ON_CONTROL_RANGE(BN_CLICKED, kCategoryButtons[6], kCategoryButtons[7], OnCategoryButton)
    ON_NOTIFY(TCN_SELCHANGE, kTabs, OnSelchangeTabs)
    ON_LBN_SELCHANGE(kAvailableList, OnSelchangeAvailable)
    ON_LBN_KILLFOCUS(kAvailableList, OnSelchangeAvailable)
    ON_LBN_DBLCLK(kAvailableList, OnDblclkAvailable)
    ON_LBN_SELCHANGE(kChosenList, OnSelchangeChosen)
    ON_LBN_SETFOCUS(kChosenList, OnSelchangeChosen)
    ON_LBN_DBLCLK(kChosenList, OnDblclkChosen)
    ON_BN_CLICKED(kAddButton, OnAdd)
    ON_BN_CLICKED(kRemoveButton, OnRemove)
    ON_BN_CLICKED(kClearAllButton, OnClearAll)
    ON_BN_CLICKED(kTopButton, OnMoveTop)
    ON_BN_CLICKED(kUpButton, OnMoveUp)
    ON_BN_CLICKED(kDownButton, OnMoveDown)
    ON_BN_CLICKED(kBottomButton, OnMoveBottom)
    ON_BN_CLICKED(kEditFormulaButton, OnEditFormula)
    ON_BN_CLICKED(kClearFormulaButton, OnClearFormula)
    ON_BN_CLICKED(kInsertItemButton, OnInsertItem)
    ON_EN_KILLFOCUS(kFormulaEdit, OnKillfocusFormulaEdit)
END_MESSAGE_MAP()

BOOL CSelectColorSpaceItemDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // SelectCategory paints the active button in this colour, so it is fetched first. The steps
    // below also rely on the base call having run the data exchange that attaches the list, tab
    // and edit controls.
    m_crButtonFace = GetSysColor(COLOR_BTNFACE);
    SetUpCategoryButtons();
    FillChosenList();
    SelectCategory(1);

    m_formulaEdit.EnableWindow(FALSE);
    if (CWnd* frame = GetDlgItem(kFormulaFrame)) frame->EnableWindow(FALSE);
    if (CWnd* label = GetDlgItem(kFormulaLabel)) label->EnableWindow(FALSE);
    OnSelchangeChosen();
    m_formulas.LoadFormulas(LookupEntries());

    m_wavelengthBox.ResetContent();
    // Gives 27 entries, 420 to 680. The box then stays disabled until UpdateWavelengthBox finds
    // the item that needs a wavelength among the selected ones.
    for (int w = 420; w <= 680; w += 10) {
        CString text;
        text.Format("%d", w);
        m_wavelengthBox.AddString(text);
    }
    m_wavelengthBox.SetCurSel(0);
    m_wavelengthBox.EnableWindow(FALSE);
    m_bInsertAtCaret = false;
    return TRUE;
}

std::vector<ItemMap> CSelectColorSpaceItemDlg::ResultItems() const {
    std::vector<ItemMap> items = ChosenItems();
    for (ItemMap& item : items) {
        // Matching by id lets an item of the starting selection keep its decimals even when it was
        // moved, or removed and added again. Only other items get computed ones.
        const auto initial = std::find_if(m_initialItems.begin(), m_initialItems.end(),
                                          [&item](const ItemMap& old) { return old.id == item.id; });
        if (initial != m_initialItems.end()) {
            item.data1 = initial->data1;
            item.data2 = initial->data2;
        } else if (HasComputedDecimals(item.id) && m_pCalculator != nullptr) {
            // The second count is twice the first, at most 8: a figure of 3 gives 3 and 6, a
            // figure of 5 gives 5 and 8. Without a calculator the item keeps the values from
            // ChosenItems.
            item.data1 = m_pCalculator->getSignificantFigure(item.id);
            item.data2 = std::min(2 * item.data1, kMaxSecondDecimals);
        }
    }
    return items;
}

void CSelectColorSpaceItemDlg::OnOK() {
    // A refusal returns before anything is stored, so the dialog stays open with the formula still
    // in edit mode.
    if (!AskToLeaveEditMode()) return;
    m_chosenItems = ResultItems();
    EndDialog(IDOK);
}

void CSelectColorSpaceItemDlg::OnCancel() {
    if (!AskToLeaveEditMode()) return;
    EndDialog(IDCANCEL);
}

bool CSelectColorSpaceItemDlg::AskToLeaveEditMode() {
    if (!m_bEditMode) return true;
    if (AfxMessageBox(kLeaveEditModeQuestion, MB_OKCANCEL | MB_ICONWARNING) != IDOK) return false;
    // The formula being edited is dropped with the dialog; its edit is not checked on the way out.
    m_bEditMode = false;
    return true;
}
