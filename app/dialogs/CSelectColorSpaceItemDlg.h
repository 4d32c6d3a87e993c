#pragma once
// The items a document shows (the columns of its lists and grids), their order and decimals, and the three
// user formulas. Items are offered in eight categories behind owner-drawn buttons (data attributes,
// wavelengths, instrument properties, one category per illuminant of the document, the items without an
// illuminant of their own, the user formulas), some split by tabs; the operator moves them from the
// available-items list to the chosen-items list and orders them there. Codes travel as signed item data.

#include <array>
#include <vector>

#include "CFormulaEditCtrl.h"
#include "CSXButton.h"
#include "CStaticCtrl.h"
#include "ColorSpaceItemOffers.h"
#include "ItemMap.h"
#include "ItemSelectionOrder.h"
#include "UserFormulaSet.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"
#include "mfc/CTreeCtrl.h"
#include "win32/CommonControls.h"

class CalculateColorControl;
class ItemIterator;

class CSelectColorSpaceItemDlg : public CDialog {
public:
    static constexpr UINT IDD = 2301;
    static constexpr int kCategoryBand = 2302;
    static constexpr std::array<int, ColorSpaceItemOffers::kButtonCount> kCategoryButtons{2303, 2304, 2305, 2306,
                                                                                          2307, 2308, 2351, 2352};
    static constexpr int kTabs = 1104;
    static constexpr int kAvailableList = 2309;
    static constexpr int kChosenList = 2350;
    static constexpr int kWavelengthBox = 2353;
    static constexpr int kAddButton = 2337;
    static constexpr int kRemoveButton = 2338;
    static constexpr int kClearAllButton = 2339;
    static constexpr int kTopButton = 2340;
    static constexpr int kUpButton = 2341;
    static constexpr int kDownButton = 2342;
    static constexpr int kBottomButton = 2343;
    static constexpr int kInsertItemButton = 2344;
    static constexpr int kClearFormulaButton = 2345;
    static constexpr int kEditFormulaButton = 2346;
    static constexpr int kFormulaLabel = 2347;  // enabled and disabled with the edit button
    static constexpr int kFormulaFrame = 2348;
    static constexpr int kFormulaEdit = 2349;

    static constexpr UINT kStartEditText = 11608;
    static constexpr UINT kFinishEditText = 11609;
    static constexpr UINT kLeaveEditModeQuestion = 11610;
    static constexpr UINT kInvalidFormulaMessage = 11611;
    static constexpr UINT kOtherItemsCaption = 11606;
    static constexpr UINT kFormulasCaption = 11613;

    // The three lists stay the caller's and are only read.
    CSelectColorSpaceItemDlg(const std::vector<ItemMap>* attributes, const std::vector<ItemMap>* properties,
                             const std::vector<ItemMap>* colorSpaces, CWnd* pParent = nullptr);

    void SetColorControl(CalculateColorControl* calculator) { m_pCalculator = calculator; }
    void SetMeasurementType(int type) { m_nMeasurementType = type; }
    // Slots 1 to 3 in the iterator's order; a slot without an illuminant gets code 0 and no name.
    void SetIlluminants(ItemIterator& illuminants);
    // One entry "%dnm" per wavelength from first to last; not present: no wavelengths.
    void SetWavelengthRange(bool present, int step, int first, int last);
    void SetSelectedItems(const std::vector<ItemMap>& items);
    // After OK: the chosen items replace the vector; answers 0 unchanged, 2 removed or reordered, 1 added.
    int GetSelectedItems(std::vector<ItemMap>& items) const;

    // Before DoModal, once per stored formula.
    void SetFormula(const int& id, const CString& formulaText);
    int GetFormulaCount() const { return m_formulas.GetFormulaCount(); }
    // n counts the used formulas from 1; true when the formula text changed.
    bool GetFormula(const int& n, int& id, CString& gridFormula, CString& formulaText) const;
    static int FindOccurrence(const CString& text, const CString& pattern, const int& n);
    // slotNumber 1 to 3: that formula from the formula edit; 0: every formula's positions brought up to date.
    bool ValidateFormulas(const int& slotNumber);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void OnCategoryButton(UINT id);
    void OnSelchangeTabs(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelchangeAvailable();
    void OnDblclkAvailable();
    void OnSelchangeChosen();
    void OnDblclkChosen();
    void OnAdd();
    void OnRemove();
    void OnClearAll();
    void OnMoveTop();
    void OnMoveUp();
    void OnMoveDown();
    void OnMoveBottom();
    void OnEditFormula();
    void OnClearFormula();
    void OnInsertItem();
    void OnKillfocusFormulaEdit();

    DECLARE_MESSAGE_MAP()

private:
    struct IlluminantSlot {
        int code = 0;
        CString name;
    };

    // Categories and offers (CSelectColorSpaceItemDlgCategories.cpp).
    int IlluminantCount() const;
    void SetUpCategoryButtons();
    void SelectCategory(int position);
    void FillAvailableList();
    void UpdateWavelengthBox();

    // The chosen-items list (CSelectColorSpaceItemDlgChosen.cpp).
    // Codes are signed; the lists keep them as item data.
    static int CodeAt(const CListBox& list, int index);
    void FillChosenList();
    CString ChosenText(int code, const CString& offerText) const;
    void InsertChosen(int index, const CString& text, int code);
    std::vector<ItemMap> ChosenItems() const;
    std::vector<int> SelectedChosen() const;
    void Reorder(void (*move)(std::vector<ChosenEntry>&));
    // The entries that a formula other than the selected formula entries refers to, by list position.
    std::vector<int> PositionsKeptByFormulas() const;
    void UpdateRemoveButton();
    std::vector<ItemMap> ResultItems() const;

    // The formula controls (CSelectColorSpaceItemDlgFormulas.cpp).
    std::vector<FormulaLookupEntry> LookupEntries() const;
    void RevalidateFormulas();
    void UpdateFormulaControls();
    void EnableFormulaButtons(bool enable);
    void ShowFormula(const CString& text);
    bool ValidateCurrentFormula();
    void ReportInvalidFormula();
    bool AskToLeaveEditMode();

    const std::vector<ItemMap>* m_pAttributes;
    const std::vector<ItemMap>* m_pProperties;
    const std::vector<ItemMap>* m_pColorSpaces;
    CalculateColorControl* m_pCalculator = nullptr;
    int m_nMeasurementType = 0;
    std::vector<ItemMap> m_wavelengths;
    std::array<IlluminantSlot, 3> m_illuminants{};
    std::vector<ItemMap> m_initialItems;
    std::vector<ItemMap> m_chosenItems;
    int m_nCategory = 1;
    int m_nTab = 0;
    int m_nCodeOffset = 0;
    bool m_bInsertAtCaret = false;
    COLORREF m_crButtonFace = 0;

    UserFormulaSet m_formulas;
    bool m_bEditMode = false;
    int m_nCurrentSlot = 0;  // 1 to 3, 0 none
    bool m_bFormulaEntrySelected = false;

    CStaticCtrl m_band;
    std::array<CSXButton, ColorSpaceItemOffers::kButtonCount> m_categoryButtons;
    CTabCtrl m_tabs;
    CListBox m_available;
    CListBox m_chosen;
    CComboBox m_wavelengthBox;
    CFormulaEditCtrl m_formulaEdit;
};
