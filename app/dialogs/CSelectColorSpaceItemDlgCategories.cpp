// The category buttons, their tabs and the available-items list.

#include <algorithm>

#include "CSelectColorSpaceItemDlg.h"
#include "gdi/CDC.h"
#include "gdi/CGdiObject.h"

namespace {

constexpr COLORREF kBandGrey = RGB(128, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kImageSize = 30;
constexpr int kOtherItemsWavelengthCode = -44000;  // the item -4000 at the wavelength of the box

UINT BitmapOf(ItemCategory category) {
    switch (category) {
    case ItemCategory::illuminant: return 10820;
    case ItemCategory::properties: return 10822;
    case ItemCategory::wavelengths: return 10823;
    // Attributes, other items and formulas all end here and share one image.
    default: return 10821;
    }
}

// The top of the image of a category button: the image and the caption under it stand centred in the
// button, so that both lie inside the focus frame the button draws 3 pixels within its edges.
int ImageTopOf(CWnd& button) {
    CRect client;
    button.GetClientRect(&client);
    CClientDC dc(&button);
    CFont* font = button.GetFont();
    CFont* before = font != nullptr ? dc.SelectObject(font) : nullptr;
    // The height depends on the font selected in the DC, so the button's own font goes in first
    // and the former one is put back before the DC is released.
    const int captionHeight = dc.GetTextExtent(CString("Xg")).cy;
    if (before != nullptr) dc.SelectObject(before);
    // A client height of 60 and a caption height of 14 give (60 - 30 - 14) / 2 = 8. A button too
    // low for both gets 0 rather than a negative top.
    return std::max(0, (client.Height() - kImageSize - captionHeight) / 2);
}

}  // namespace

int CSelectColorSpaceItemDlg::IlluminantCount() const {
    // Code 0 marks an empty slot, as SetIlluminants leaves it. The count decides which category
    // stands at each button position, so the illuminants must be set before the dialog opens.
    return static_cast<int>(std::count_if(m_illuminants.begin(), m_illuminants.end(),
                                          [](const IlluminantSlot& slot) { return slot.code != 0; }));
}

void CSelectColorSpaceItemDlg::SetUpCategoryButtons() {
    m_band.SubclassDlgItem(kCategoryBand, this);
    m_band.SetBkColor(kBandGrey);
    const int n = IlluminantCount();
    for (int position = 1; position <= ColorSpaceItemOffers::kButtonCount; ++position) {
        CSXButton& button = m_categoryButtons[static_cast<std::size_t>(position - 1)];
        const int id = kCategoryButtons[static_cast<std::size_t>(position - 1)];
        // Hidden buttons are attached too, because SelectCategory sets colours on the whole array.
        button.SubclassDlgItem(static_cast<UINT>(id), this);
        const CategoryPlace place = ColorSpaceItemOffers::CategoryAt(position, n);
        if (place.category == ItemCategory::hidden) {
            button.ShowWindow(SW_HIDE);
            continue;
        }
        button.SetBitmap(BitmapOf(place.category), kImageSize, kImageSize);
        const int imageTop = ImageTopOf(button);
        button.SetImagePos(CPoint(-1, imageTop));
        // The caption starts right under the image: an imageTop of 8 puts it at 38.
        button.SetTextPos(CPoint(-1, imageTop + kImageSize));
        CString caption;
        // Names are shown only from two illuminants on. A single one leaves the caption empty, and
        // SetWindowText below then clears the button's text. place.illuminant counts from 1, the
        // slots from 0.
        if (place.category == ItemCategory::illuminant && n >= 2) {
            caption = m_illuminants[static_cast<std::size_t>(place.illuminant - 1)].name;
        } else if (place.category == ItemCategory::otherItems) {
            caption.LoadString(kOtherItemsCaption);
        } else if (place.category == ItemCategory::formulas) {
            caption.LoadString(kFormulasCaption);
        }
        // The first three keep the captions of the dialog description.
        if (place.category != ItemCategory::attributes && place.category != ItemCategory::wavelengths &&
            place.category != ItemCategory::properties) {
            button.SetWindowText(caption);
        }
        button.ShowWindow(SW_SHOW);
    }
}

void CSelectColorSpaceItemDlg::OnCategoryButton(UINT id) {
    // The ids are not consecutive, so the position comes from the array: 2351 stands at index 6
    // and gives position 7. An unknown id is ignored.
    const auto found = std::find(kCategoryButtons.begin(), kCategoryButtons.end(), static_cast<int>(id));
    if (found != kCategoryButtons.end()) SelectCategory(static_cast<int>(found - kCategoryButtons.begin()) + 1);
}

void CSelectColorSpaceItemDlg::SelectCategory(int position) {
    const CategoryPlace place = ColorSpaceItemOffers::CategoryAt(position, IlluminantCount());
    m_tabs.DeleteAllItems();
    const std::vector<UINT> tabs = ColorSpaceItemOffers::TabsOf(place.category);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        CString title;
        title.LoadString(tabs[i]);
        m_tabs.InsertItem(static_cast<int>(i), title);
    }
    // Setting the tab from code sends no TCN_SELCHANGE, so m_nTab is reset and the list refilled
    // here. Both m_nCategory and m_nTab must be set before FillAvailableList, which reads them.
    m_tabs.SetCurSel(0);
    m_nCategory = position;
    m_nTab = 0;
    for (CSXButton& button : m_categoryButtons) {
        button.SetBkColor(kBandGrey);
        button.SetTextColor(kWhite);
    }
    CSXButton& chosen = m_categoryButtons[static_cast<std::size_t>(position - 1)];
    chosen.SetBkColor(m_crButtonFace);
    chosen.SetTextColor(kBlack);
    m_nCodeOffset = ColorSpaceItemOffers::CodeOffsetOf(place);
    FillAvailableList();
    // Refilling the list dropped its selection, so no item that needs a wavelength can be selected
    // now.
    m_wavelengthBox.EnableWindow(FALSE);
}

void CSelectColorSpaceItemDlg::OnSelchangeTabs(NMHDR*, LRESULT* pResult) {
    if (pResult != nullptr) *pResult = 0;
    // The first three categories have one tab each.
    if (m_nCategory <= 3) return;
    m_nTab = m_tabs.GetCurSel();
    FillAvailableList();
}

void CSelectColorSpaceItemDlg::FillAvailableList() {
    ItemOfferSources sources;
    sources.attributes = m_pAttributes;
    sources.properties = m_pProperties;
    sources.colorSpaces = m_pColorSpaces;
    sources.wavelengths = &m_wavelengths;
    sources.measurementType = m_nMeasurementType;
    const CategoryPlace place = ColorSpaceItemOffers::CategoryAt(m_nCategory, IlluminantCount());
    m_available.ResetContent();
    for (const ItemOffer& offer : ColorSpaceItemOffers::OffersOf(place, m_nTab, sources)) {
        const int at = m_available.AddString(offer.text);
        // The code is stored at the index AddString returned, which need not be the last one in a
        // sorted list. The step through LONG_PTR widens negative codes such as -44000 with their
        // sign.
        m_available.SetItemData(at, static_cast<DWORD_PTR>(static_cast<LONG_PTR>(offer.code)));
    }
}

void CSelectColorSpaceItemDlg::OnSelchangeAvailable() { UpdateWavelengthBox(); }

void CSelectColorSpaceItemDlg::UpdateWavelengthBox() {
    // With nothing selected the box keeps its present state; it is not disabled here.
    if (m_available.GetSelCount() <= 0) return;
    bool wavelengthItem = false;
    for (int i = 0; i < m_available.GetCount(); ++i) {
        // One selected entry with this code is enough to enable the box, whatever else is selected
        // with it.
        if (m_available.GetSel(i) > 0 && CodeAt(m_available, i) == kOtherItemsWavelengthCode) wavelengthItem = true;
    }
    m_wavelengthBox.EnableWindow(wavelengthItem);
}

void CSelectColorSpaceItemDlg::OnDblclkAvailable() {
    // A double-click does the same as the add button, but has no effect while a formula is being
    // edited.
    if (!m_bEditMode) OnAdd();
}
