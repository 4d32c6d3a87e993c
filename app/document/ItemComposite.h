#pragma once
// One entry of a sample or target list: one child per record of the entry (a multi-point measurement
// gives several), with a cursor for walking them. The children are composites without children of their
// own, each wrapping one record; the entry itself wraps none. Every first-child reader moves the cursor
// to the first child; every set-all operation leaves it at the end.

#include <vector>

#include "ItemComponent.h"

struct OptionalToleranceOutline;

class ItemComposite : public ItemComponent {
public:
    // One child per record, in order, each with the settings and its index; with applyTolerances each
    // takes the default tolerances of the settings' set of its index.
    ItemComposite(const std::vector<CBaseData*>& records, CSerializeData* settings, bool applyTolerances);
    ~ItemComposite() override;

    // Takes ownership of the child.
    void Add(ItemComponent* child) override;

    // ---- walking ----
    void First() { m_cursor = 0; }
    void Next() { ++m_cursor; }
    bool IsDone() const { return m_cursor >= m_children.size(); }
    // The child at the cursor; null past the end.
    ItemComponent* CurrentItem() const { return IsDone() ? nullptr : m_children[m_cursor]; }
    int GetChildCount() const { return static_cast<int>(m_children.size()); }

    // ---- first-child readers (an entry without children answers as an empty record) ----
    int GetFirstNumber();
    CString GetFirstName();
    CString GetFirstComment();
    int GetFirstTargetNo();
    // "%d" of the linked target number, -1 included.
    CString GetFirstTargetNoText();
    CString GetFirstTargetName();
    int GetFirstKind();
    bool IsFirstKindFlagged();
    bool IsFirstBankKind();
    int GetFirstDataClass();
    CString GetFirstDataClassText();
    CString GetFirstKindText();
    CString GetFirstGroupName();
    bool IsFirstSelected();
    CString GetFirstPicturePath();
    void GetFirstPicturePosition(float& x, float& y);
    COLORREF GetFirstMarkColor();
    int GetFirstLinkNo();
    bool IsFirstUnlinked();
    CString GetFirstLinkName();
    CString GetFirstListName();
    bool HasOptionalTolerance(int code);
    bool GetOptionalToleranceOutline(int code, OptionalToleranceOutline& outline);

    // ---- set-all operations ----
    void SetName(const CString& name);
    void SetComment(const CString& comment);
    void SetSelected(bool selected);
    void SetTargetNo(int number);
    void SetTargetName(const CString& name);
    void SetPicturePath(const CString& path);
    void SetPicturePosition(float x, float y);
    void SetLinkName(const CString& name);
    void SetListName(const CString& name);
    void ClearTolerances();

    // Renumbers the children, judges each record and gives every child the common result: a failure
    // outranks a warning, a warning a pass. 3 without children. The item ids are not used.
    int JudgeChildren(const std::vector<int>& itemIds = {});

    // Computes the user formulas of the settings for every record of the entry and stores their values
    // in the records that carry the formula items. A token's condition 0 names the record itself, any
    // other the record of that measurement group (property 2010) in the entry; a formula that cannot be
    // computed stores the missing value.
    void CalculateFormulaValues();

private:
    ItemComposite() = default;
    // The first child, with the cursor on it; null without children.
    ItemComponent* FirstChild();
    template <typename Apply>
    void ForEachRecord(Apply apply);

    std::vector<ItemComponent*> m_children;
    std::size_t m_cursor = 0;
};
