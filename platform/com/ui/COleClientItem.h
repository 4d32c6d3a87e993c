#pragma once
// COleClientItem: an OLE object embedded in a COleDocument, in practice an ActiveX control. The item is
// the object's client site: it makes the object by class id, draws it into a device context at a
// rectangle, knows its extent and activates it in place in a view's window; it hears of the object's
// changes (OnChange) and activation (item states).
//
// Stored data of an item (Serialize, little-endian): draw aspect (32 bits), the object's class id
// (16 bytes: 32-, 16- and 16-bit fields, then 8 bytes), the length of the object's data (32 bits) and the
// data: the object's binary stream (for a control: version, extent, stock properties, its properties). A
// blank item stores the null class id and no data. Loading makes the object only from a class the program
// registered: any other class id fails with COleException REGDB_E_CLASSNOTREG.

#include "com/ui/CDocItem.h"
#include "com/ui/OleInterfaces.h"
#include "win32/Geometry.h"

#include <memory>
#include <vector>

class CDC;
class CView;
class CWnd;
class COleDocument;

enum OLE_NOTIFICATION {
    OLE_CHANGED = 0,         // the object's picture changed (dwParam: the aspect)
    OLE_SAVED = 1,           // the object saved itself
    OLE_CLOSED = 2,          // the object closed
    OLE_RENAMED = 3,
    OLE_CHANGED_STATE = 4,   // the item state changed (dwParam: the new state)
    OLE_CHANGED_ASPECT = 5,  // the draw aspect changed (dwParam: the new aspect)
};

class COleClientItem : public CDocItem {
    DECLARE_DYNAMIC(COleClientItem)
public:
    explicit COleClientItem(COleDocument* pContainerDoc = nullptr);
    // Releases the object.
    ~COleClientItem() override;

    enum ItemState { emptyState = 0, loadedState = 1, openState = 2, activeState = 3, activeUIState = 4 };

    // A new object of a class the program registered, reset to its defaults; FALSE (the item stays
    // empty) when there is no such class or the item already holds an object. The rendering arguments
    // are accepted for the callers' sake: objects always draw themselves.
    BOOL CreateNewItem(REFCLSID clsid, OLERENDER render = OLERENDER_DRAW, CLIPFORMAT cf = 0, void* lpFormatEtc = nullptr);
    // A new object of the source's class loaded with the source object's data, with its draw aspect.
    BOOL CloneFrom(const COleClientItem* pSrcItem);

    UINT GetItemState() const { return m_nItemState; }
    BOOL IsBlank() const override { return m_lpObject == nullptr; }
    BOOL IsInPlaceActive() const { return m_nItemState == activeState || m_nItemState == activeUIState; }
    BOOL IsOpen() const { return m_nItemState == openState; }
    // The object changed since it was last saved.
    BOOL IsModified() const;
    // CLSID_NULL for an empty item.
    void GetClassID(CLSID* pClassID) const;
    DVASPECT GetDrawAspect() const { return m_nDrawAspect; }
    virtual void SetDrawAspect(DVASPECT nDrawAspect);

    // Draws the object into pDC within lpBounds (logical units of pDC); FALSE for an empty item.
    // (DVASPECT)-1 draws with the item's aspect.
    BOOL Draw(CDC* pDC, LPCRECT lpBounds, DVASPECT nDrawAspect = static_cast<DVASPECT>(-1));
    // The object's extent in HIMETRIC (0.01 mm); FALSE when it has none.
    BOOL GetExtent(LPSIZE lpSize, DVASPECT nDrawAspect = static_cast<DVASPECT>(-1));
    void SetExtent(const CSize& size, DVASPECT nDrawAspect = DVASPECT_CONTENT);

    // Verbs. The active ones make the object's window a child of the view at OnGetItemPosition.
    void Activate(LONG nVerb, CView* pView, LPMSG lpMsg = nullptr);
    BOOL DoVerb(LONG nVerb, CView* pView, LPMSG lpMsg = nullptr);
    void Deactivate();
    void DeactivateUI();
    // Tells the object active in place its position and clip rectangle in the view (null: from
    // OnGetItemPosition); FALSE when it is not active in place.
    BOOL SetItemRects(LPCRECT lpPosRect = nullptr, LPCRECT lpClipRect = nullptr);
    // The object's window while it is active in place.
    CWnd* GetInPlaceWindow();
    CView* GetActiveView() const { return m_pView; }
    // Deactivates the object (saving it when dirty and asked to); the item stays loaded.
    void Close(OLECLOSE dwCloseOption = OLECLOSE_SAVEIFDIRTY);
    // Closes and lets go of the object; the item becomes empty.
    virtual void Release(OLECLOSE dwCloseOption = OLECLOSE_NOSAVE);
    // Releases the object and leaves the document; deletes the item when asked.
    virtual void Delete(BOOL bAutoDelete = TRUE);
    // Embedded objects have no links to update.
    BOOL UpdateLink() { return TRUE; }

    // What the item hears. The base marks the document modified on OLE_CHANGED and OLE_SAVED.
    virtual void OnChange(OLE_NOTIFICATION nCode, DWORD dwParam);
    // The object's place in the active view, in that window's pixels. The base gives an empty rectangle.
    virtual void OnGetItemPosition(CRect& rPosition);
    // The object asks for another place; the base moves it there.
    virtual BOOL OnChangeItemPosition(const CRect& rectPos);
    // The object became active in place (the base: state activeState), UI-active (activeUIState), left
    // UI activation (activeState) or left in-place activation (loadedState); each base reports the
    // state with OnChange(OLE_CHANGED_STATE).
    virtual void OnActivate();
    virtual void OnActivateUI();
    virtual void OnDeactivateUI(BOOL bUndoable);
    virtual void OnDeactivate();

    void Serialize(CArchive& ar) override;

    IOleObject* m_lpObject = nullptr;

protected:
    // Makes the object of a class the program registered and loads it from its binary stream; the item
    // must be empty. REGDB_E_CLASSNOTREG for any other class; on failure the item stays empty.
    HRESULT LoadObject(REFCLSID clsid, const std::vector<BYTE>& data);

    UINT m_nItemState = emptyState;
    DVASPECT m_nDrawAspect = DVASPECT_CONTENT;
    CView* m_pView = nullptr;

private:
    struct Site;
    struct SiteDeleter {
        void operator()(Site* site) const;
    };
    template <class, class>
    friend class AfxOwnedFace;
    HRESULT queryFace(REFIID riid, void** ppv);
    BOOL attach(IUnknown* object);
    void changeState(UINT state);

    std::unique_ptr<Site, SiteDeleter> m_site;
};
