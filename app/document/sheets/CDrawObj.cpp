/*
 * Stores, loads, copies and recolours a drawing object and passes changes on to its views and
 * document. Loading also ties the object to the archive's document, and that pointer is what later
 * lets a change repaint the views and set the modified flag. The colour setters share one path:
 * change the field, Invalidate, MarkModified. Without a document both of those last steps do
 * nothing, so the object is recoloured silently. Other virtual methods here are neutral defaults
 * for derived objects.
 */
#include "CDrawObj.h"

#include "CSheetDocument.h"
#include "SheetView.h"
#include "gdi/CGdiObject.h"
#include "mfc/CArchive.h"

IMPLEMENT_SERIAL(CDrawObj, CObject, 0)

namespace {

// Banks of files from older versions: 101 and -1 stood for the first bank, 102 for the second.
int LoadedBank(int stored) {
    // Other values pass through unchanged: a stored 2 stays 2, while a stored 102 becomes 2 and is
    // written as 2 at the next save.
    switch (stored) {
    case 101:
    case -1: return 1;
    case 102: return 2;
    default: return stored;
    }
}

}  // namespace

void CDrawObj::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The order and width of the fields form the record. The loading half reads them back one
        // for one, so a change on one side needs the same change on the other.
        ar << m_versionMajor << m_versionMinor;
        ar << static_cast<int>(m_position.left) << static_cast<int>(m_position.top)
           << static_cast<int>(m_position.right) << static_cast<int>(m_position.bottom);
        // The on flags keep only their low 16 bits in the file.
        ar << static_cast<WORD>(m_bPen);
        ar << static_cast<int>(m_logpen.lopnStyle) << static_cast<int>(m_logpen.lopnWidth.x)
           << static_cast<int>(m_logpen.lopnWidth.y) << static_cast<DWORD>(m_logpen.lopnColor);
        ar << static_cast<WORD>(m_bBrush);
        ar << static_cast<int>(m_logbrush.lbStyle) << static_cast<DWORD>(m_logbrush.lbColor)
           << static_cast<int>(m_logbrush.lbHatch);
        ar << m_itemId << m_kind << m_bank;
        return;
    }
    // The cast gives null when the archive has no document or one of another class.
    m_pDocument = dynamic_cast<CSheetDocument*>(ar.m_pDocument);
    ar >> m_versionMajor >> m_versionMinor;
    int left = 0, top = 0, right = 0, bottom = 0;
    ar >> left >> top >> right >> bottom;
    m_position = CRect(left, top, right, bottom);
    WORD on = 0;
    ar >> on;
    m_bPen = on;
    int style = 0, widthX = 0, widthY = 0;
    DWORD color = 0;
    ar >> style >> widthX >> widthY >> color;
    m_logpen.lopnStyle = static_cast<UINT>(style);
    m_logpen.lopnWidth = POINT{widthX, widthY};
    m_logpen.lopnColor = color;
    ar >> on;
    m_bBrush = on;
    int hatch = 0;
    ar >> style >> color >> hatch;
    m_logbrush.lbStyle = static_cast<UINT>(style);
    m_logbrush.lbColor = color;
    // Going through UINT keeps a negative stored value from being sign-extended where ULONG_PTR
    // has 64 bits: -1 becomes 0xFFFFFFFF.
    m_logbrush.lbHatch = static_cast<ULONG_PTR>(static_cast<UINT>(hatch));
    int bank = 0;
    ar >> m_itemId >> m_kind >> bank;
    m_bank = LoadedBank(bank);
}

// There is no comparison with the old colour, so setting the same one again still repaints and
// marks the document as modified.
void CDrawObj::SetLineColor(COLORREF color) {
    m_logpen.lopnColor = color;
    Invalidate(nullptr);
    MarkModified();
}

void CDrawObj::SetFillColor(COLORREF color) {
    m_logbrush.lbColor = color;
    Invalidate(nullptr);
    MarkModified();
}

// The base object has no picture of its own.
void CDrawObj::Draw(CDC*) {}

// Opening forwards to the virtual OnEditProperties, so a derived class that overrides only that
// method also reacts to opening.
void CDrawObj::OnOpen(SheetView*) { OnEditProperties(); }

void CDrawObj::OnEditProperties() {}

// The document pointer is left out because it is not part of the record; the copy keeps its own.
void CDrawObj::CopyStoredTo(CDrawObj& copy) const {
    copy.m_versionMajor = m_versionMajor;
    copy.m_versionMinor = m_versionMinor;
    copy.m_position = m_position;
    copy.m_bPen = m_bPen;
    copy.m_logpen = m_logpen;
    copy.m_bBrush = m_bBrush;
    copy.m_logbrush = m_logbrush;
    copy.m_itemId = m_itemId;
    copy.m_kind = m_kind;
    copy.m_bank = m_bank;
}

// This creates a plain CDrawObj whatever the class of the original, so a derived class needs its
// own override to keep its type and extra fields. With a null pDoc the copy belongs to the caller.
CDrawObj* CDrawObj::Clone(int page, CSheetDocument* pDoc) {
    auto* copy = new CDrawObj(m_position);
    CopyStoredTo(*copy);
    if (pDoc != nullptr) pDoc->AddDrawObject(copy, page);
    return copy;
}

// The object must have been created with new, and the caller must not touch it afterwards.
void CDrawObj::Remove() { delete this; }

void CDrawObj::SetData(CListManager::EntryList*, CListManager::EntryList*, const std::vector<int>&, int) {}
void CDrawObj::EnableGrid(BOOL) {}
void CDrawObj::ClearAll() {}
BOOL CDrawObj::GetHasGrid() { return FALSE; }
BOOL CDrawObj::GetStatisticalMode() { return FALSE; }
void CDrawObj::EnableStatisticalVal(BOOL) {}
BOOL CDrawObj::GetHasRefDiff() { return FALSE; }
void CDrawObj::EnableRefDiff(BOOL) {}
void CDrawObj::SetLabelText(const CString&) {}
BOOL CDrawObj::GetHasTolerance() { return FALSE; }
void CDrawObj::EnableTolerance(BOOL) {}
void CDrawObj::SetObserver(BOOL) {}
void CDrawObj::SetItemId(int itemId) { m_itemId = itemId; }
void CDrawObj::RefreshCaption() {}

// A given view takes precedence over the document. In the broadcast, the null sender means that no
// view is left out.
void CDrawObj::Invalidate(SheetView* pView) {
    if (pView != nullptr) {
        pView->InvalidateObject(this);
    } else if (m_pDocument != nullptr) {
        m_pDocument->UpdateAllViews(nullptr, kHintObject, this);
    }
}

void CDrawObj::MarkModified() {
    if (m_pDocument != nullptr) m_pDocument->SetModifiedFlag();
}

bool CDrawObj::MakePen(const LOGPEN& logpen, CPen& pen) { return pen.CreatePenIndirect(&logpen) != FALSE; }

bool CDrawObj::MakeBrush(const LOGBRUSH& logbrush, CBrush& brush) { return brush.CreateBrushIndirect(&logbrush) != FALSE; }
