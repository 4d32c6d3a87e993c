#pragma once
// A layout object that embeds an ActiveX control (graph, label or picture) through its client item. It
// draws the item, clones and stores it with the object, and drives the control through small late-bound
// calls by method name: a call the control has no method for, or whose method declares another number of
// parameters, does nothing (and a getter answers 0).
//
// Sources: CDrawOleObj.cpp (life, drawing, moving, record), CDrawOleObjCalls.cpp (the late-bound calls).
//
// Record after the base record: the extent (2 x int32), then the item through the archive's object
// mechanism (class record or back reference, then the item's block).

#include <functional>
#include <initializer_list>

#include "CDrawObj.h"
#include "LateBoundArgument.h"

class CDrawItem;
class CMethodInfo;
class ItemComponent;
class ItemComposite;

class CDrawOleObj : public CDrawObj {
    DECLARE_SERIAL(CDrawOleObj)
public:
    // Record version written by this class: 1.0.
    static constexpr WORD kVersionMajor = 1;
    static constexpr WORD kVersionMinor = 0;

    CDrawOleObj();
    explicit CDrawOleObj(const CRect& position);
    ~CDrawOleObj() override;

    void Serialize(CArchive& ar) override;
    void Draw(CDC* pDC) override;
    void OnEditProperties() override;
    CDrawObj* Clone(int page, CSheetDocument* pDoc) override;
    void Remove() override;

    // ---- late-bound calls of every embedded control ----
    void SetData(CListManager::EntryList* targets, CListManager::EntryList* samples, const std::vector<int>& itemIds,
                 int reserved) override;
    void EnableGrid(BOOL bOn) override;
    BOOL GetHasGrid() override;
    // "clearAll", for the objects whose controls clear through it.
    void ClearAll() override;
    virtual void CopyToClipboard();
    virtual void SetWarningLevel(long level);
    void InvalidateControl();
    void SetTargetPoint(float first, float second, float third, UINT colour, BOOL active, SHORT index);
    void SetMstTargetPoint(float first, float second, float third, UINT colour, BOOL active, SHORT index);
    void AddDataPoint(float first, float second, float third, UINT colour, BOOL active, SHORT index);
    void EnablePassFail(BOOL bOn);
    void SetItemNames(const CString& first, const CString& second, const CString& third);

    // ---- hooks the embedded-control classes fill in ----
    virtual void SetUseUnlinkedTarget(BOOL bUse);
    virtual BOOL GetUseUnlinkedTarget();
    virtual void SettingGraphMode();
    virtual void SetPropertyCaption(const CString& text);
    virtual void SetGraphTitle(const CString& text);
    // Set-up calls of the creating tool; only the colour plots pass them on.
    virtual void SetDecimalDigits(SHORT first, SHORT secondThird);
    virtual void SetFirstDefaultValues(float v1, float v2, float v3, float v4);
    virtual void SetSecondThirdDefaultValues(float v1, float v2, float v3, float v4, float v5);
    virtual void SetTemplateNo(long number);

    // Moves the object; an item active in place takes its new rectangles. Nothing happens when the
    // rectangle is the position already.
    virtual void MoveItemTo(const CRect& position, SheetView* pView);

    // The description of the control's method with exactly that name (case-sensitive); the first wins.
    const CMethodInfo* FindMethod(const CString& name) const;
    // All views repaint the object.
    void UpdateViews();
    // The item's bank suffix " [ name ]" of the object's bank; empty when the bank has no name.
    CString GetBankSuffix() const;

    CDrawItem* m_pClientItem = nullptr;
    // Last known extent of the item (HIMETRIC).
    CSize m_extent{0, 0};

protected:
    // The call family: the method by name with one argument per declared parameter, in reverse order.
    void CallMethod(const char* name, std::initializer_list<LateBoundArgument> args);
    // A getter: the result's 16-bit field, sign-extended; 0 when the control has no such method.
    int CallGetter(const char* name);
    // A method without arguments through which the person changes the control (its property sheet, its
    // plot-type dialog). The control's own modified flag cannot tell such a change from a data push, so the
    // document is marked modified when the control's stored state differs afterwards.
    void CallEditingMethod(const char* name);
    // The child of the entry whose bank bit is the object's bank value; null when none is.
    ItemComponent* BankChild(ItemComposite& entry) const;
    // The pass/fail colouring of a colour point by the child's judge result, with its "enablePassFail".
    UINT PushJudgeColour(const ItemComponent& child);
    // "setItemNames" with the document's names of item ids from + step, from + 2 step and from + 3 step,
    // each with the bank suffix when asked.
    void PushItemNames(int from, int step, bool withBankSuffix);
    // The three components of a colour space in one value set, as the controls take them.
    static void ColourPoint(const ItemComponent& child, int set, int space, float (&point)[3]);
    // The calls of the colour-point controls behind the hooks of the same names.
    void CallSettingGraphMode();
    void CallSetPropertyCaption(const CString& text);
    void CallSetGraphTitle(const CString& text);
    void CallSetTemplateNo(long number);
    // The name of the object's item, with the bank suffix for wavelength items (300 to 800) and items of
    // 10000 or more.
    CString ItemCaption() const;
    // The clone family: a new object of this class with a clone of the item and everything this object's
    // record holds, the class's own fields by `copyFields`; its type information is read and it is appended
    // to the page. A failed clone leaves nothing behind and passes the exception on.
    CDrawObj* CloneObject(int page, CSheetDocument* pDoc,
                          const std::function<void(const CDrawOleObj& from, CDrawOleObj& to)>& copyFields = {});
};
