#pragma once
// The client item through which an embedded-control drawing object holds its control. Besides the usual
// client-item duties it reads from the control's type information a description of every method and
// property of the control's default dispatch interface (and of its default event interface), and it makes
// the late-bound calls through which the drawing objects drive their controls by name.
//
// Sources: CDrawItem.cpp (life, position, activation), CDrawItemTypeInfo.cpp (the descriptions),
// CDrawItemInvoke.cpp (calls, results as text, the event sink), CDrawItemStorage.cpp (the item's block),
// CDrawItemClipboard.cpp (the item's data on the clipboard and in drags).
//
// The item's block in the document file, after its class record (little-endian): "LMCI", a 16-bit version
// (1), the control's class id (16 bytes), its extent (2 x int32, HIMETRIC), a 32-bit length and the
// control's binary property stream.

#include <vector>

#include "CMethodInfo.h"
#include "com/ConnectionPoints.h"
#include "com/ui/COleClientItem.h"
#include "win32/Clipboard.h"

class CDrawOleObj;
class CSheetDocument;
class COleDataObject;
class COleDataSource;

class CDrawItem : public COleClientItem {
    DECLARE_SERIAL(CDrawItem)
public:
    // The block's marker and version.
    static constexpr char kBlockMarker[4] = {'L', 'M', 'C', 'I'};
    static constexpr WORD kBlockVersion = 1;
    // A control's stream longer than this is taken for damage.
    static constexpr DWORD kMaxBlockBytes = 1024u * 1024u;

    explicit CDrawItem(CSheetDocument* pContainer = nullptr, CDrawOleObj* pDrawObj = nullptr);
    ~CDrawItem() override;

    CDrawOleObj* GetDrawObj() const { return m_pDrawObj; }
    void SetDrawObj(CDrawOleObj* pDrawObj) { m_pDrawObj = pDrawObj; }
    CSheetDocument* GetSheetDocument() const;

    // Fills both description arrays and attaches the control's IDispatch.
    HRESULT ReadTypeInfo();
    const CMethodInfoArray& GetMethodInfoArray() const { return m_methods; }
    const CMethodInfoArray& GetEventInfoArray() const { return m_events; }
    IDispatch* GetControlDispatch() const { return m_pDispatch; }

    // Late-bound calls. Errors are swallowed and the document's modified flag is left as it was; the
    // result is the result's text through atoi.
    int InvokeMethod(DISPID dispid, DISPPARAMS* pParams);
    // The same, with the result left in the caller's variant.
    int InvokeMethodResult(DISPID dispid, DISPPARAMS* pParams, VARIANT* pResult);

    // The drawing object takes the item's extent; true when it changed (the object is repainted).
    bool UpdateExtent();
    // The control's stored state, as the item's block keeps it, without counting it saved; false when the
    // item holds no control that can store itself.
    bool GetControlState(std::vector<BYTE>& bytes);

    // ---- the item's data on the clipboard and in drags ----
    // The registered format "Embedded Object" holding the item's block, and "Object Descriptor".
    static CLIPFORMAT GetItemClipboardFormat();
    static CLIPFORMAT GetObjectDescriptorFormat();
    // The data hold an item's block that names a control class the program has.
    static BOOL CanCreateFromData(COleDataObject* pDataObject);
    // The item's control made from the block of the data; FALSE, the item left empty, when there is none
    // or it names a control class the program does not have.
    BOOL CreateFromData(COleDataObject* pDataObject);
    // Adds the item's block, an "Object Descriptor" (the extent and, from lpOffset, the grab offset in
    // HIMETRIC) and a picture of the control (CF_DIB) to the data source. Links are not offered.
    void GetClipboardData(COleDataSource* pDataSource, BOOL bIncludeLink = FALSE, LPPOINT lpOffset = nullptr,
                          LPSIZE lpSize = nullptr);

    // What the event sink received last.
    DISPID GetLastEventDispid() const { return m_lastEventDispid; }
    const std::vector<VARIANT>& GetLastEventArgs() const { return m_lastEventArgs; }
    IDispatch* GetEventSink() { return &m_xEventHandler; }

    // An item read with a control class the program does not have, or with data its control refuses, keeps
    // its block to write it back.
    BOOL IsBlank() const override { return COleClientItem::IsBlank() && !m_keptBlock; }
    bool HasKeptBlock() const { return m_keptBlock; }

    void OnChange(OLE_NOTIFICATION nCode, DWORD dwParam) override;
    void OnGetItemPosition(CRect& rPosition) override;
    BOOL OnChangeItemPosition(const CRect& rectPos) override;
    void OnActivate() override;
    void OnDeactivateUI(BOOL bUndoable) override;
    void Release(OLECLOSE dwCloseOption = OLECLOSE_NOSAVE) override;
    void Serialize(CArchive& ar) override;

private:
    class XEventHandler final : public IDispatch {
    public:
        explicit XEventHandler(CDrawItem* owner) : m_owner(owner) {}
        HRESULT QueryInterface(REFIID riid, void** ppv) override;
        ULONG AddRef() override;
        ULONG Release() override;
        HRESULT GetTypeInfoCount(UINT* pctinfo) override;
        HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
        HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
        HRESULT Invoke(DISPID dispid, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pParams, VARIANT* pResult,
                       EXCEPINFO* pExcepInfo, UINT* puArgErr) override;

    private:
        CDrawItem* m_owner;
    };

    HRESULT ReadInterfaceMethods(CMethodInfoArray& array, ITypeInfo* pTypeInfo);
    int Invoke(DISPID dispid, DISPPARAMS* pParams, VARIANT* pResult);
    void ClearLastEvent();
    void StoreBlock(CArchive& ar);
    void LoadBlock(CArchive& ar);
    // The block's marker and version checked; the control's class id.
    static CLSID ReadBlockHead(CArchive& ar);

    CDrawOleObj* m_pDrawObj = nullptr;
    IDispatch* m_pDispatch = nullptr;   // owned reference
    DISPID m_lastEventDispid = DISPID_UNKNOWN;
    std::vector<VARIANT> m_lastEventArgs;
    std::vector<DISPID> m_lastEventNamedArgs;
    CMethodInfoArray m_events;
    CMethodInfoArray m_methods;
    IConnectionPoint* m_pConnectionPoint = nullptr;
    DWORD m_dwCookie = 0;
    XEventHandler m_xEventHandler{this};

    // The block of a control class the program does not have, kept as read.
    bool m_keptBlock = false;
    CLSID m_keptClsid{};
    SIZE m_keptExtent{0, 0};
    std::vector<BYTE> m_keptData;
};

// "TRUE" or "FALSE" for VT_BOOL, else the value changed to text; empty when it cannot be.
CString VariantToText(const VARIANT& value);
