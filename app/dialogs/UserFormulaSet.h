#pragma once
// The three user formulas of the colour-space item selection, free of any window. A formula exists in
// four forms:
//
//   formula text   [11100$101]-[11100$102]   item code "$" condition; what the document keeps
//   display text   [L*$SCI]-[L*$SCE]         item text "$" condition name; what the formula edit shows
//   working text   [#]-[#]                   each resolved token's content replaced by "#"
//   grid formula   =A@101-A@102              column letters of the item's chosen-list position "@"
//                                            condition, brackets dropped; what the lists compute
//
// A token refers to an item by its position in the chosen-items list, so the dialog re-validates the
// formulas after every change of that list, which brings the positions up to date. Text outside the
// tokens is copied between the forms as it is.

#include <array>
#include <vector>

#include "ItemMap.h"
#include "mfc/CString.h"

// An item of the chosen-items list that a token can name.
struct FormulaLookupEntry {
    int listIndex = 0;  // position in the chosen-items list, from 0
    int code = 0;
    CString text;       // the entry's text, as the list shows it
};

// One resolved token.
struct FormulaReference {
    int listIndex = 0;
    int code = 0;
    int condition = 0;

    friend bool operator==(const FormulaReference&, const FormulaReference&) = default;
};

struct UserFormulaSlot {
    bool used = false;
    CString displayText;
    CString workingText;
    std::vector<FormulaReference> references;
    CString initialText;  // the formula text handed in, to tell whether it changed
};

class UserFormulaSet {
public:
    static constexpr int kSlotCount = 3;
    static constexpr int kFirstFormulaItem = 42501;
    static constexpr int kLastFormulaItem = kFirstFormulaItem + kSlotCount - 1;

    static bool IsFormulaItem(int code) { return code >= kFirstFormulaItem && code <= kLastFormulaItem; }

    // The entries of the chosen-items list that formulas can use: data attributes and instrument
    // properties (codes 1000 to 9999) cannot be.
    static std::vector<FormulaLookupEntry> MakeLookupEntries(const std::vector<ItemMap>& chosen);

    // Column letters of a chosen-list position: 0 A, 25 Z, 26 AA, 27 AB, 52 BA, 701 ZZ, 702 AAA.
    static CString ColumnLetters(int listIndex);

    // n = 0: how many times pattern occurs (each search starting one character after the previous
    // hit); n > 0: the position of the n-th occurrence, -1 when there are fewer; n < 0: -1.
    static int FindOccurrence(const CString& text, const CString& pattern, int n);

    // Formula item 42501 + j fills slot j; any other id is ignored.
    void SetFormula(int id, const CString& formulaText);
    int GetFormulaCount() const;
    // n counts the used slots from 1. True when the formula text differs from the one handed in; with
    // fewer than n used slots id is 0, both texts are empty and the answer is false.
    bool GetFormula(int n, int& id, CString& gridFormula, CString& formulaText) const;

    // Turns the formula text of every used slot into its display and working texts.
    void LoadFormulas(const std::vector<FormulaLookupEntry>& entries);
    void LoadFormula(int slot, const std::vector<FormulaLookupEntry>& entries);

    // slotNumber 1 to 3: that slot takes editText as its formula, its tokens are rewritten to the
    // canonical "name$condition" form. slotNumber 0: every slot's references are brought up to date from
    // its display text. False when a formula's brackets do not pair up (unbalanced, reversed or nested)
    // or a "#" is written (it would be taken for a token); a failing slot keeps what it had.
    bool ValidateFormulas(int slotNumber, const CString& editText, const std::vector<FormulaLookupEntry>& entries);

    // The grid formula and the formula text of a slot, from its working text and references.
    void BuildFormulaOutput(int slot, CString& gridFormula, CString& formulaText) const;

    // Adding the formula item marks its slot used; removing it empties the slot.
    void AddFormulaItem(int code);
    void RemoveFormulaItem(int code);
    void ClearAll();

    const UserFormulaSlot& Slot(int slot) const { return m_slots.at(static_cast<std::size_t>(slot)); }

private:
    bool ValidateSlot(UserFormulaSlot& slot, const CString& source, bool rewrite,
                      const std::vector<FormulaLookupEntry>& entries) const;

    std::array<UserFormulaSlot, kSlotCount> m_slots;
};
