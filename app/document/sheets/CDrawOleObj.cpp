/*
 * Common base of the sheet objects that show an embedded OLE control. It ties a draw object to its
 * CDrawItem through pointers in both directions, and covers saving, drawing, cloning and removal
 * of the pair. It also holds the helpers that derived plots use while pushing data: finding the
 * bank's child, choosing the judgement colour and building captions. The control is reached by
 * late-bound method names, so derived classes need only decide what to send.
 */
#include "CDrawOleObj.h"

#include "CDrawItem.h"
#include "CSheetDocument.h"
#include "SheetView.h"
#include "ItemComposite.h"
#include "gdi/CDC.h"
#include "gdi/CRectTracker.h"
#include "mfc/CArchive.h"
#include "mfc/CArchiveException.h"
#include "mfc/CException.h"
#include "mfc/CWaitCursor.h"

IMPLEMENT_SERIAL(CDrawOleObj, CDrawObj, 0)

CDrawOleObj::CDrawOleObj() : CDrawOleObj(CRect(0, 0, 0, 0)) {}

CDrawOleObj::CDrawOleObj(const CRect& position) : CDrawObj(position) {
    m_kind = 0;
    m_versionMajor = kVersionMajor;
    m_versionMinor = kVersionMinor;
}

CDrawOleObj::~CDrawOleObj() {
    if (m_pClientItem != nullptr) {
        // The item stays the document's until the document lets it go.
        m_pClientItem->SetDrawObj(nullptr);
        // Closes the item without saving and without deleting it; deletion is the job of Remove,
        // which clears the pointer first so that this branch is then skipped.
        m_pClientItem->Release(OLECLOSE_NOSAVE);
        m_pClientItem = nullptr;
    }
}

void CDrawOleObj::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CDrawObj::Serialize(ar);
        ar << static_cast<LONG>(m_extent.cx) << static_cast<LONG>(m_extent.cy);
        // The cast picks the archive's object-pointer operator, which also writes a null pointer,
        // so an object without an item can be stored and read back.
        ar << static_cast<const CObject*>(m_pClientItem);
        return;
    }
    CDrawObj::Serialize(ar);
    LONG cx = 0;
    LONG cy = 0;
    ar >> cx >> cy;
    m_extent = CSize(cx, cy);
    CObject* read = ar.ReadObject(RUNTIME_CLASS(CDrawItem));
    auto* item = dynamic_cast<CDrawItem*>(read);
    if (read != nullptr && item == nullptr) AfxThrowArchiveException(CArchiveException::badClass);
    // An item belongs to one object.
    if (item != nullptr && item->GetDrawObj() != nullptr && item->GetDrawObj() != this) {
        AfxThrowArchiveException(CArchiveException::badIndex);
    }
    m_pClientItem = item;
    if (item == nullptr) return;
    item->SetDrawObj(this);
    item->ReadTypeInfo();
    item->UpdateLink();
    item->UpdateExtent();
}

void CDrawOleObj::Draw(CDC* pDC) {
    if (m_pClientItem == nullptr) return;
    // An aspect of -1 tells the OLE item to draw in its own current aspect.
    m_pClientItem->Draw(pDC, m_position, static_cast<DVASPECT>(-1));
    // The frame below is for the screen only and must not reach paper.
    if (pDC->IsPrinting()) return;
    CRect device = m_position;
    pDC->LPtoDP(&device);
    // The conversion can swap top and bottom when the logical y axis points upwards; the tracker
    // needs an ordered rectangle.
    device.NormalizeRect();
    const UINT state = m_pClientItem->GetItemState();
    // Hatching marks an item that is open in its own window or active with its user interface; in
    // other states the style is 0.
    const UINT style = state == COleClientItem::openState || state == COleClientItem::activeUIState
                           ? static_cast<UINT>(CRectTracker::hatchInside)
                           : 0u;
    CRectTracker tracker(&device, style);
    // The tracker works in device units. Leaving MM_TEXT resets the window's and viewport's extents, so the
    // layout's scale comes back with the saved state, not by setting the mode again.
    const int saved = pDC->SaveDC();
    pDC->SetMapMode(MM_TEXT);
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    tracker.Draw(pDC);
    pDC->RestoreDC(saved);
}

void CDrawOleObj::OnEditProperties() { CallEditingMethod("showProperty"); }

CDrawObj* CDrawOleObj::Clone(int page, CSheetDocument* pDoc) { return CloneObject(page, pDoc); }

CDrawObj* CDrawOleObj::CloneObject(int page, CSheetDocument* pDoc,
                                   const std::function<void(const CDrawOleObj& from, CDrawOleObj& to)>& copyFields) {
    CWaitCursor wait;
    // Created from the runtime class, so a derived object clones to its own type; that class must
    // support dynamic creation.
    auto* copy = dynamic_cast<CDrawOleObj*>(GetRuntimeClass()->CreateObject());
    if (copy == nullptr) AfxThrowMemoryException();
    copy->m_position = m_position;
    CDrawItem* item = nullptr;
    try {
        item = new CDrawItem(pDoc, copy);
        copy->m_pClientItem = item;
        // An object without an item cannot be cloned and ends in the same memory exception as a
        // failed copy.
        if (m_pClientItem == nullptr || !item->CloneFrom(m_pClientItem)) AfxThrowMemoryException();
        CopyStoredTo(*copy);
        copy->m_extent = m_extent;
        // Runs after the stored base fields are copied, so a derived class adds its own fields or
        // overrides what was set.
        if (copyFields) copyFields(*this, *copy);
        item->ReadTypeInfo();
        // Comes last, so the document receives only a completely filled copy. With no document the
        // copy is returned without being added to one.
        if (pDoc != nullptr) pDoc->AddDrawObject(copy, page);
    } catch (CException*) {
        if (item != nullptr) item->Delete(TRUE);
        copy->Remove();
        throw;
    }
    return copy;
}

void CDrawOleObj::Remove() {
    if (m_pClientItem != nullptr) {
        CDrawItem* item = m_pClientItem;
        // Both links are cut before the item is deleted, so neither side can reach the other
        // during deletion and the destructor finds no item to release.
        m_pClientItem = nullptr;
        item->SetDrawObj(nullptr);
        item->Delete(TRUE);
    }
    // The object must have been created with new, and the caller must not touch it after this
    // call.
    delete this;
}

void CDrawOleObj::MoveItemTo(const CRect& position, SheetView* pView) {
    if (position == m_position) return;
    MoveTo(position, pView, TRUE);
    // An item active in place has its own window, which does not follow the drawn rectangle unless
    // it is told to.
    if (m_pClientItem != nullptr && m_pClientItem->IsInPlaceActive()) m_pClientItem->SetItemRects();
}

void CDrawOleObj::UpdateViews() {
    if (m_pDocument != nullptr) m_pDocument->UpdateAllViews(nullptr, kHintObject, this);
}

CString CDrawOleObj::GetBankSuffix() const {
    CString name;
    if (m_pDocument != nullptr) m_pDocument->GetBankName(m_bank, name);
    // An unnamed bank yields no suffix at all instead of empty brackets; a bank named A yields " [
    // A ]".
    if (name.IsEmpty()) return CString();
    return CString(" [ ") + name + CString(" ]");
}

// These defaults do nothing, so callers can use them on any object; a derived class overrides
// those its control supports.
void CDrawOleObj::SetUseUnlinkedTarget(BOOL) {}
BOOL CDrawOleObj::GetUseUnlinkedTarget() { return FALSE; }
void CDrawOleObj::SettingGraphMode() {}
void CDrawOleObj::SetPropertyCaption(const CString&) {}
void CDrawOleObj::SetGraphTitle(const CString&) {}
void CDrawOleObj::SetDecimalDigits(SHORT, SHORT) {}
void CDrawOleObj::SetFirstDefaultValues(float, float, float, float) {}
void CDrawOleObj::SetSecondThirdDefaultValues(float, float, float, float, float) {}
void CDrawOleObj::SetTemplateNo(long) {}

ItemComponent* CDrawOleObj::BankChild(ItemComposite& entry) const {
    // Children past the 31st carry no bank bit and never match.
    if (m_bank == 0) return nullptr;
    for (entry.First(); !entry.IsDone(); entry.Next()) {
        // The bits are compared for equality, not masked: bank 4 finds only the child whose bit is
        // 4, and a value with several bits set finds no single-bit child. The entry's cursor is
        // left on the child found.
        if (entry.CurrentItem()->GetIndexBit() == m_bank) return entry.CurrentItem();
    }
    return nullptr;
}

// Returns the colour for the points and switches the control's pass/fail display to match. Pass
// and fail use the background colour of their pair, and the text colour is dropped. A warning
// gives 0, which is black, and any other result turns the display off and uses the child's own
// colour.
UINT CDrawOleObj::PushJudgeColour(const ItemComponent& child) {
    COLORREF back = 0;
    COLORREF text = 0;
    switch (child.GetJudgeResult()) {
    case ItemComponent::kPass:
        EnablePassFail(TRUE);
        child.GetPassTextColors(back, text);
        return back;
    case ItemComponent::kFail:
        EnablePassFail(TRUE);
        child.GetFailTextColors(back, text);
        return back;
    case ItemComponent::kWarning:
        EnablePassFail(TRUE);
        return 0;
    default:
        EnablePassFail(FALSE);
        return child.GetColor();
    }
}

void CDrawOleObj::PushItemNames(int from, int step, bool withBankSuffix) {
    if (m_pDocument == nullptr) return;
    const CString suffix = withBankSuffix ? GetBankSuffix() : CString();
    CString names[3];
    for (int i = 0; i < 3; ++i) {
        // Counting starts one step after from: 1100 with step 1 names items 1101, 1102 and 1103,
        // and -1100 with step -1 names -1101, -1102 and -1103.
        m_pDocument->GetItemName(from + (i + 1) * step, names[i]);
        names[i] += suffix;
    }
    SetItemNames(names[0], names[1], names[2]);
}

void CDrawOleObj::ColourPoint(const ItemComponent& child, int set, int space, float (&point)[3]) {
    // Starts at zero, so values the child does not fill in are sent as 0.
    double c[3] = {0, 0, 0};
    child.GetColorSpaceTriple(set, space, c[0], c[1], c[2]);
    for (int i = 0; i < 3; ++i) point[i] = static_cast<float>(c[i]);
}

// This helper and the three setters after it make the actual calls; the public virtuals do nothing
// here until a derived class forwards to them.
void CDrawOleObj::CallSettingGraphMode() { CallEditingMethod("settingGraphMode"); }

void CDrawOleObj::CallSetPropertyCaption(const CString& text) {
    CallMethod("setPropertyCaption", {LateBoundArgument::Text(text)});
}

void CDrawOleObj::CallSetGraphTitle(const CString& text) { CallMethod("setGraphTitle", {LateBoundArgument::Text(text)}); }

void CDrawOleObj::CallSetTemplateNo(long number) { CallMethod("setTemplateNo", {LateBoundArgument::I4(number)}); }

CString CDrawOleObj::ItemCaption() const {
    CString name;
    if (m_pDocument == nullptr) return name;
    m_pDocument->GetItemName(m_itemId, name);
    // Widened before negating, because the smallest int has no positive counterpart in int.
    const long long magnitude = m_itemId < 0 ? -static_cast<long long>(m_itemId) : m_itemId;
    // Only items from 300 to 800 and from 10000 up get the suffix, whatever their sign: 1007 stays
    // plain, while 12110 and -12110 name their bank.
    if ((magnitude >= 300 && magnitude <= 800) || magnitude >= 10000) name += GetBankSuffix();
    return name;
}
