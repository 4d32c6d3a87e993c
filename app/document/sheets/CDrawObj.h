#pragma once
// The base of the layout's drawing objects: rectangles, polygons and embedded controls on the two layout
// sheets of a document. Positions are logical units of 1/100 inch with the y axis pointing up, so an
// upright object has top greater than bottom. Each object draws itself, reports its resize handles,
// answers hit tests and writes its record into the document file; the document owns the objects.

#include <vector>

#include "CListManager.h"
#include "gdi/Objects.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"
#include "win32/Cursors.h"
#include "win32/Geometry.h"

class CArchive;
class CBrush;
class CDC;
class CPen;
class CSheetDocument;
class SheetView;

class CDrawObj : public CObject {
    DECLARE_SERIAL(CDrawObj)
public:
    // Selection states that show handles or a frame.
    static constexpr int kSelected = 1;
    static constexpr int kSelectedActive = 2;
    // Hit rectangles and handle blocks reach this far around a point.
    static constexpr int kHandleReach = 3;
    // Update hint of one object.
    static constexpr LPARAM kHintObject = 1;

    CDrawObj() = default;
    explicit CDrawObj(const CRect& position) : m_position(position) {}
    ~CDrawObj() override = default;

    void Serialize(CArchive& ar) override;

    virtual int GetHandleCount();
    // The logical point of handle 1 to GetHandleCount().
    virtual CPoint GetHandle(int nHandle);
    virtual HCURSOR GetHandleCursor(int nHandle);
    virtual void SetLineColor(COLORREF color);
    virtual void SetFillColor(COLORREF color);
    virtual void Draw(CDC* pDC);
    virtual void MoveTo(const CRect& position, SheetView* pView, BOOL bModify);
    // A selected object answers the handle under the point (0 for none); an unselected one 1 when the
    // point lies on its position, else 0.
    virtual int HitTest(CPoint point, SheetView* pView, BOOL bSelected);
    virtual bool Intersects(const CRect& rect);
    virtual void MoveHandleTo(int nHandle, CPoint point, SheetView* pView);
    virtual void OnOpen(SheetView* pView);
    virtual void OnEditProperties();
    // A copy; with a document it is appended to that page of the document.
    virtual CDrawObj* Clone(int page, CSheetDocument* pDoc);
    // Deletes the object; the caller has taken it out of its list.
    virtual void Remove();
    virtual void DrawHandles(CDC* pDC, int state);
    virtual void DrawSelectionFrame(CDC* pDC, int state);

    // Hooks of the embedded-control objects; plain shapes do nothing and answer 0.
    virtual void SetData(CListManager::EntryList* targets, CListManager::EntryList* samples,
                         const std::vector<int>& itemIds, int reserved);
    virtual void EnableGrid(BOOL bOn);
    virtual void ClearAll();
    virtual BOOL GetHasGrid();
    virtual BOOL GetStatisticalMode();
    virtual void EnableStatisticalVal(BOOL bOn);
    virtual BOOL GetHasRefDiff();
    virtual void EnableRefDiff(BOOL bOn);
    virtual void SetLabelText(const CString& text);
    virtual BOOL GetHasTolerance();
    virtual void EnableTolerance(BOOL bOn);
    virtual void SetObserver(BOOL bTwoDegree);
    virtual void SetItemId(int itemId);
    // Rebuilds the caption from the document's current observer, illuminants and measurement type.
    virtual void RefreshCaption();

    // The handle's rectangle in logical units, through the view's window coordinates (snapped).
    CRect GetHandleRect(int nHandle, SheetView* pView);

    int GetItemId() const { return m_itemId; }
    int GetKind() const { return m_kind; }
    int GetBank() const { return m_bank; }
    void SetBank(int bank) { m_bank = bank; }

    const CRect& GetPosition() const { return m_position; }
    void SetPosition(const CRect& position) { m_position = position; }
    CSheetDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CSheetDocument* document) { m_pDocument = document; }

    BOOL IsPenOn() const { return m_bPen; }
    const LOGPEN& GetLogPen() const { return m_logpen; }
    BOOL IsBrushOn() const { return m_bBrush; }
    const LOGBRUSH& GetLogBrush() const { return m_logbrush; }
    WORD GetVersionMajor() const { return m_versionMajor; }
    WORD GetVersionMinor() const { return m_versionMinor; }
    // The record version as one number, major x 65536 + minor.
    long GetVersion() const { return m_versionMajor * 65536L + m_versionMinor; }

protected:
    // Repaints the object where it is now: through the view when one is given, else through every view.
    void Invalidate(SheetView* pView);
    void MarkModified();
    // What the object's record holds of it: version, position, pen on, pen, brush on, brush, item id, kind
    // and bank. A clone stores what its original stores.
    void CopyStoredTo(CDrawObj& copy) const;
    // The hollow stock brush or null stock pen where the fill or outline is off.
    static bool MakePen(const LOGPEN& logpen, CPen& pen);
    static bool MakeBrush(const LOGBRUSH& logbrush, CBrush& brush);

    CRect m_position{0, 0, 0, 0};
    CSheetDocument* m_pDocument = nullptr;
    BOOL m_bPen = TRUE;
    LOGPEN m_logpen{PS_SOLID, POINT{1, 1}, RGB(0, 0, 0)};
    BOOL m_bBrush = TRUE;
    LOGBRUSH m_logbrush{BS_SOLID, RGB(192, 192, 192), 0};
    int m_itemId = -1;
    int m_kind = -1;
    int m_bank = 1;
    WORD m_versionMajor = 0;
    WORD m_versionMinor = 0;
};
