// The list panel: construction, initialisation, the tree of the document's lists and its group items.

#include "CTreeListDlg.h"

#include <vector>

#include "CListManager.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CSplitterCustom.h"
#include "ShellStrings.h"
#include "gdi/CBitmap.h"
#include "gdi/Icons.h"
#include "mfc/ResourceHandle.h"

IMPLEMENT_DYNAMIC(CTreeListDlg, CDialog)

BEGIN_MESSAGE_MAP(CTreeListDlg, CDialog)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SYSKEYDOWN()
    ON_MESSAGE(CTreeListDlg::kRelayoutMessage, OnRelayout)
    ON_NOTIFY(TVN_SELCHANGING, CTreeListDlg::kTreeId, OnSelChanging)
    ON_NOTIFY(TVN_SELCHANGED, CTreeListDlg::kTreeId, OnSelChanged)
    ON_NOTIFY(NM_CLICK, CTreeListDlg::kTreeId, OnTreeFocus)
    ON_NOTIFY(NM_SETFOCUS, CTreeListDlg::kTreeId, OnTreeFocus)
    ON_NOTIFY(NM_RCLICK, CTreeListDlg::kTreeId, OnTreeRightClick)
    ON_NOTIFY(TVN_KEYDOWN, CTreeListDlg::kTreeId, OnTreeKeyDown)
END_MESSAGE_MAP()

namespace {

// Images of the image list: normal and selected of each kind of item.
constexpr int kGroupRootImage = 0;
constexpr int kGroupImage = 2;
constexpr int kListRootImage = 4;
constexpr int kDocumentImage = 6;
constexpr int kAllTargetsImage = 8;
// The pictures have consecutive resource numbers, 10840 to 10855, and take the image positions 0
// to 15 in that order.
constexpr UINT kFirstBitmap = 10840;
constexpr int kBitmapCount = 16;
constexpr int kImageSize = 16;
constexpr COLORREF kImageMask = RGB(128, 0, 0);
constexpr UINT kOverlayIcon = 10011;
// Overlay numbers begin at 1, because 0 in an item's state means no overlay.
constexpr int kOverlay = 1;

// StripCount takes this form apart again, so the blank on each side of the colon must stay as it
// is in both.
CString GroupText(const CString& name, int count) {
    CString text;
    text.Format("%s : %d", name.GetString(), count);
    return text;
}

}  // namespace

CTreeListDlg::CTreeListDlg() : CDialog(IDD) {}

CTreeListDlg::~CTreeListDlg() = default;

BOOL CTreeListDlg::Create(CWnd* pParentWnd) { return CDialog::Create(IDD, pParentWnd); }

int CTreeListDlg::OnCreate(CREATESTRUCT*) {
    if (!m_pImageList) BuildImageList();
    return 0;
}

// Positions in the list are fixed, as the tree addresses images by number: 0 to 15 are the bitmaps
// and 16 the overlay picture. Each step therefore adds exactly one image, found or not.
void CTreeListDlg::BuildImageList() {
    m_pImageList = std::make_unique<CImageList>();
    m_pImageList->Create(kImageSize, kImageSize, ILC_COLOR24 | ILC_MASK, kBitmapCount, kBitmapCount);
    const HINSTANCE previous = AfxGetResourceHandle();
    // LoadBitmap and LoadIcon look in the current resource module, so it is switched for the
    // loading and put back at the end; an early return in between would leave the whole program on
    // the wrong module.
    AfxSetResourceHandle(GetAppResourceHandle());
    for (int i = 0; i < kBitmapCount; ++i) {
        CBitmap bitmap;
        // A picture the resource library lacks leaves a blank image, so that the others keep their places.
        if (!bitmap.LoadBitmap(kFirstBitmap + static_cast<UINT>(i)))
            bitmap.CreateBitmap(kImageSize, kImageSize, 1, 24, nullptr);
        m_pImageList->Add(&bitmap, kImageMask);
    }
    // Image 16, the icon, is overlay 1.
    if (const HICON icon = LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(kOverlayIcon))) {
        m_pImageList->Add(icon);
        DestroyIcon(icon);
    } else {
        CBitmap blank;
        blank.CreateBitmap(kImageSize, kImageSize, 1, 24, nullptr);
        // Without this blank, position 16 would not exist and SetOverlayImage below would name a
        // missing image.
        m_pImageList->Add(&blank, kImageMask);
    }
    m_pImageList->SetOverlayImage(kBitmapCount, kOverlay);
    AfxSetResourceHandle(previous);
}

void CTreeListDlg::CreateGrids() {
    // The grid area of the template is a placeholder where the tab window of the two sheets goes.
    CRect area(0, 0, 1, 1);
    // The placeholder's rectangle is read before it is destroyed, and it is destroyed before the
    // tab window takes over its control id, so that the id names one window. Without a placeholder
    // the area stays one pixel in size.
    if (CWnd* placeholder = GetDlgItem(kGridAreaId)) {
        placeholder->GetWindowRect(&area);
        ScreenToClient(&area);
        placeholder->DestroyWindow();
    }
    m_gridArea.Create(this, WS_CHILD | WS_VISIBLE, kGridAreaId);
    m_gridArea.MoveWindow(&area);
    const CRect cell(0, 0, 1, 1);
    // The order of the two AddTab calls sets the sheet numbers by which ReloadGrid brings a grid
    // to the front: list grid 0, category grid 1.
    m_listGrid.Create(WS_CHILD | WS_VISIBLE, cell, &m_gridArea, m_gridArea.GetNextSheetId());
    m_gridArea.AddTab(&m_listGrid, "");
    m_categoryGrid.Create(WS_CHILD | WS_VISIBLE, cell, &m_gridArea, m_gridArea.GetNextSheetId());
    m_gridArea.AddTab(&m_categoryGrid, "");
}

BOOL CTreeListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CreateGrids();
    // From here on m_tree has a window handle, which the style, image list, drop target and layout
    // steps below depend on.
    m_tree.SubclassDlgItem(kTreeId, this);
    // The tree's display settings: lines joining the lists, buttons that open and close the roots, and the
    // current list shown while the grid beside has the focus.
    m_tree.ModifyStyle(0, TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
    // The window of a dialog template is created before the panel takes its messages, so its WM_CREATE
    // may not have reached the panel.
    if (!m_pImageList) BuildImageList();
    // A tree control does not free its normal image list, so the panel keeps ownership and the
    // list must live as long as the tree uses it.
    if (m_pImageList) m_tree.SetImageList(m_pImageList->GetSafeHandle(), TVSIL_NORMAL);
    m_dropTarget.Register(&m_tree);
    CreateLayout(true);
    // The current entry decides which sheet is in front, so the operator gets no tabs to switch
    // with.
    m_gridArea.ShowTabs(FALSE);
    SetDlgItemText(kCaptionId, m_caption);
    // The focus stays where it was.
    return FALSE;
}

// In "Samples : 12" the last blank is at 9 and the colon at 8, so Left(7) gives "Samples". For ":
// 5" the blank is at 1 and nothing stands before the colon, so the result is empty.
CString CTreeListDlg::StripCount(const CString& text) {
    const int blank = text.ReverseFind(' ');
    if (blank < 1 || text[blank - 1] != ':') return text;
    return text.Left(blank > 2 ? blank - 2 : 0);
}

CString CTreeListDlg::TreeText(const CString& key) {
    if (key == CListManager::kAllTargets) return LoadAppString(ShellStrings::kAllTargets);
    if (key == CListManager::kAllSamples) return LoadAppString(ShellStrings::kAllSamples);
    if (key == CListManager::kNoList) return LoadAppString(ShellStrings::kNoList);
    return key;
}

// All targets has a fixed number and no record in m_entryKeys, hence its own branch. Roots, a null
// item and unknown numbers give an empty key.
CString CTreeListDlg::KeyOf(HTREEITEM item) const {
    const int entry = EntryOf(item);
    if (entry == kAllTargets) return CListManager::kAllTargets;
    const auto key = m_entryKeys.find(entry);
    return entry > 0 && key != m_entryKeys.end() ? key->second : CString();
}

// A null item gives 0, a number that no item of the tree carries.
int CTreeListDlg::EntryOf(HTREEITEM item) const {
    return item != nullptr ? static_cast<int>(m_tree.GetItemData(item)) : 0;
}

// The selected image follows directly after the normal one, so a group shows 2 and, when selected,
// 3. Widening through LONG_PTR keeps the sign of the fixed numbers, so -7 comes back as -7 in
// EntryOf.
HTREEITEM CTreeListDlg::InsertEntry(const CString& text, HTREEITEM parent, int entry, int image) {
    const HTREEITEM item = m_tree.InsertItem(text, image, image + 1, parent, TVI_LAST);
    m_tree.SetItemData(item, static_cast<DWORD_PTR>(static_cast<LONG_PTR>(entry)));
    return item;
}

HTREEITEM CTreeListDlg::InsertGroupEntry(const CString& key, const CString& text, HTREEITEM parent, int entry) {
    m_entryKeys[entry] = key;
    return InsertEntry(text, parent, entry, kGroupImage);
}

// Compares stored keys, not item texts, which carry counts and translated names. The walk goes two
// levels deep, as deep as BuildTree nests entries, and gives null before the tree is built.
HTREEITEM CTreeListDlg::FindGroupItem(const CString& key) const {
    if (m_groupRoot == nullptr) return nullptr;
    for (HTREEITEM group = m_tree.GetChildItem(m_groupRoot); group != nullptr; group = m_tree.GetNextSiblingItem(group)) {
        for (HTREEITEM sub = m_tree.GetChildItem(group); sub != nullptr; sub = m_tree.GetNextSiblingItem(sub)) {
            if (KeyOf(sub) == key) return sub;
        }
        if (KeyOf(group) == key) return group;
    }
    return nullptr;
}

// The numbers are read from the items, so the keys must be erased while the items still exist.
void CTreeListDlg::DeleteGroupEntry(HTREEITEM item) {
    for (HTREEITEM sub = m_tree.GetChildItem(item); sub != nullptr; sub = m_tree.GetNextSiblingItem(sub))
        m_entryKeys.erase(EntryOf(sub));
    m_entryKeys.erase(EntryOf(item));
    m_tree.DeleteItem(item);
}

void CTreeListDlg::SetGroupText(HTREEITEM item, const CString& name, int count) {
    m_tree.SetItemText(item, GroupText(name, count));
}

// The tree comes first because building it settles the current entry. Grids without a window yet
// are passed over.
void CTreeListDlg::AttachDocument(CLumetraDoc* document) {
    m_pDocument = document;
    BuildTree();
    if (m_listGrid.m_hWnd != nullptr) m_listGrid.AttachDocument(document);
    if (m_categoryGrid.m_hWnd != nullptr) m_categoryGrid.AttachDocument(document);
}

void CTreeListDlg::BuildTree() {
    if (m_pDocument == nullptr || m_tree.m_hWnd == nullptr) return;
    // SelectItem notifies the panel before it returns. With this flag set, OnSelChanged ignores
    // that, so no grid is loaded while the tree is half built.
    m_rebuilding = true;
    m_documentRoot = InsertEntry(m_pDocument->GetTitle(), TVI_ROOT, kDocumentRoot, kDocumentImage);
    m_groupRoot = InsertEntry(LoadAppString(ShellStrings::kGroupRoot), m_documentRoot, kGroupRoot, kGroupRootImage);
    const HTREEITEM listRoot = InsertEntry(LoadAppString(ShellStrings::kListRoot), m_documentRoot, kListRoot, kListRootImage);
    m_allTargetsItem = InsertEntry(LoadAppString(ShellStrings::kAllTargets), listRoot, kAllTargets, kAllTargetsImage);
    m_tree.Expand(listRoot, TVE_EXPAND);
    m_tree.Expand(m_groupRoot, TVE_EXPAND);

    std::vector<ListNameEntry> names;
    m_pDocument->GetListNames(names);
    CString key;
    int index = 0;
    m_pDocument->GetCurrentListKey(key, index);

    HTREEITEM chosen = nullptr;
    HTREEITEM lastGroup = nullptr;
    // Numbers follow the position in the name list, sub-entries included: a group, its sub-entry
    // and a second group get 1, 2 and 3.
    int number = 1;
    m_entryKeys.clear();
    for (const ListNameEntry& entry : names) {
        const CString shown = TreeText(entry.name);
        // A level 2 entry with no group before it has no parent to hang from and becomes a group
        // itself.
        const bool subEntry = entry.level == 2 && lastGroup != nullptr;
        HTREEITEM item = nullptr;
        if (subEntry) {
            item = InsertGroupEntry(entry.name, shown, lastGroup, number);
        } else {
            item = InsertGroupEntry(entry.name, GroupText(shown, entry.count), m_groupRoot, number);
            lastGroup = item;
            if (entry.name == CListManager::kNoList) {
                chosen = item;
                m_currentEntry = number;
            }
        }
        if (entry.name == key) {
            chosen = item;
            m_currentEntry = number;
        }
        ++number;
    }
    // With three names the numbers 1 to 3 are taken and the next group added gets 4.
    m_nextGroupNumber = static_cast<int>(names.size()) + 1;

    if (key == CListManager::kAllTargets) {
        m_tree.SelectItem(m_allTargetsItem);
        m_currentEntry = kAllTargets;
    } else if (key == CListManager::kAllSamples) {
        // No item stands for all samples: nothing is selected.
        m_currentEntry = kAllSamples;
    } else if (chosen != nullptr) {
        m_tree.SelectItem(chosen);
    }
    m_previousEntry = kAllSamples;
    m_rebuilding = false;
    ApplyTreeColor();
    // OnSelChanged was held off during the build, so the document learns the current entry's
    // number here.
    m_pDocument->SetCurrentList(key, m_currentEntry);
}

void CTreeListDlg::SetRootItemText(const CString& text) {
    if (m_documentRoot != nullptr) m_tree.SetItemText(m_documentRoot, text);
}

// The text is kept even without a window; OnInitDialog puts it into the label later.
void CTreeListDlg::SetTitleText(const CString& text) {
    m_caption = text;
    if (m_hWnd != nullptr) SetDlgItemText(kCaptionId, m_caption);
}

void CTreeListDlg::AddGroupItem(const CString& name) {
    if (m_groupRoot == nullptr) return;
    InsertGroupEntry(name, GroupText(name, 0), m_groupRoot, m_nextGroupNumber);
    // The counter only rises until the next BuildTree, so the number of a removed group is not
    // given to a new one in the meantime.
    ++m_nextGroupNumber;
}

void CTreeListDlg::RenameGroupItem(const CString& oldKey, const CString& newKey, int count) {
    const HTREEITEM item = FindGroupItem(oldKey);
    if (item == nullptr) return;
    // Only the key behind the number changes. The item keeps its number, so a current entry that
    // points to it stays valid.
    m_entryKeys[EntryOf(item)] = newKey;
    // An item whose parent is not the group root is a sub-entry, and its text carries no count.
    if (m_tree.GetParentItem(item) != m_groupRoot) {
        m_tree.SetItemText(item, newKey);
        return;
    }
    SetGroupText(item, TreeText(newKey), count);
}

void CTreeListDlg::RemoveGroupItem(const CString& key) {
    if (const HTREEITEM item = FindGroupItem(key)) DeleteGroupEntry(item);
}

// Counts in the key table, without walking the tree; the all-targets key is not kept there and
// gives 0.
int CTreeListDlg::CountGroupItems(const CString& key) const {
    int count = 0;
    for (const auto& [entry, itemKey] : m_entryKeys) count += itemKey == key ? 1 : 0;
    return count;
}

bool CTreeListDlg::SelectGroup(const CString& key) {
    if (key == CListManager::kAllSamples && m_tree.m_hWnd != nullptr) {
        // No item stands for all samples: none is selected, and -5 becomes current.
        const int before = m_currentEntry;
        m_rebuilding = true;
        m_tree.SelectItem(nullptr);
        m_rebuilding = false;
        // When -5 was current already, m_previousEntry keeps its value.
        if (before == kAllSamples) return false;
        m_previousEntry = before;
        m_currentEntry = kAllSamples;
        return true;
    }
    const HTREEITEM found = key == CListManager::kAllTargets ? m_allTargetsItem : FindGroupItem(key);
    if (found == nullptr) return false;
    // Remembered before SelectItem, because the notification it sends can set m_currentEntry
    // through OnSelChanged; compared with a value read afterwards, a real change would look like
    // none.
    const int before = m_currentEntry;
    m_tree.SelectItem(found);
    m_previousEntry = m_currentEntry;
    m_currentEntry = EntryOf(found);
    return m_currentEntry != before;
}

// ReloadGrid and RefreshGrid pass the count their category grid returns. A number that belongs to
// a sub-entry, or to no group, matches nothing here and leaves the texts alone.
void CTreeListDlg::UpdateGroupCount(int entry, int count) {
    if (m_groupRoot == nullptr) return;
    for (HTREEITEM group = m_tree.GetChildItem(m_groupRoot); group != nullptr; group = m_tree.GetNextSiblingItem(group)) {
        if (EntryOf(group) == entry) {
            SetGroupText(group, TreeText(KeyOf(group)), count);
            return;
        }
    }
}

// At this moment the tree still has its old selection, which OnSelChanged uses as the previous
// entry. The result 0 lets the change go ahead.
void CTreeListDlg::OnSelChanging(NMHDR*, LRESULT* pResult) {
    m_leavingEntry = EntryOf(m_tree.GetSelectedItem());
    *pResult = 0;
}

void CTreeListDlg::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    if (m_rebuilding || m_pDocument == nullptr) return;
    const auto* change = reinterpret_cast<const NMTREEVIEW*>(pNMHDR);
    const int entry = EntryOf(change->itemNew.hItem);
    // Roots (-1, -4, -7) and an empty selection (0) are not lists: selecting one leaves the
    // current list and its grid as they are, and going back to that same list reloads nothing.
    const bool isList = entry == kAllSamples || entry == kAllTargets || entry > 0;
    if (!isList || entry == m_currentEntry) return;
    // Both entries are set before ReloadGrid, which chooses the grid by the current one and passes
    // both to the category grid. Going from all targets to group 3 gives current 3 and previous
    // -6.
    m_currentEntry = entry;
    m_previousEntry = m_leavingEntry;
    m_pDocument->SetCurrentList(KeyOf(change->itemNew.hItem), entry);
    ReloadGrid();
}

