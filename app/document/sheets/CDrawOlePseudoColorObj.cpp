/*
 * Shows one colour in an embedded control, taken from either a target or a sample. SetData clears
 * the control, refreshes the caption and lets SingleEntryChoice run with PushColor and ClearAll as
 * its callbacks. PushColor reads the colour from the child of the object's bank. The value set,
 * source and unlinked flag steer this and travel through Serialize and Clone.
 */
#include "CDrawOlePseudoColorObj.h"

#include <climits>

#include "CSheetDocument.h"
#include "ItemComposite.h"
#include "SingleEntryChoice.h"
#include "mfc/CArchive.h"

IMPLEMENT_SERIAL(CDrawOlePseudoColorObj, CDrawOleObj, 0)

namespace {

constexpr WORD kMinorConstructed = 1;
constexpr WORD kPseudoColorMinorWritten = 3;

}  // namespace

CDrawOlePseudoColorObj::CDrawOlePseudoColorObj() : CDrawOlePseudoColorObj(CRect(0, 0, 0, 0)) {}

CDrawOlePseudoColorObj::CDrawOlePseudoColorObj(const CRect& position) : CDrawOleObj(position) {
    m_kind = kKind;
    m_versionMinor = kMinorConstructed;
}

void CDrawOlePseudoColorObj::Serialize(CArchive& ar) {
    // Raised before the base call, so that the stored record carries the version that matches the
    // three fields below.
    if (ar.IsStoring()) m_versionMinor = kPseudoColorMinorWritten;
    CDrawOleObj::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_valueSet << m_source << m_useUnlinked;
        return;
    }
    ar >> m_valueSet >> m_source;
    m_useUnlinked = 0;
    // The sum stands for version 1.1. An older record ends after the source, and reading a flag
    // there would consume bytes that belong to whatever follows.
    if (GetVersion() >= 65536L + 1) ar >> m_useUnlinked;
}

CDrawObj* CDrawOlePseudoColorObj::Clone(int page, CSheetDocument* pDoc) {
    return CloneObject(page, pDoc, [](const CDrawOleObj& from, CDrawOleObj& to) {
        const auto& source = static_cast<const CDrawOlePseudoColorObj&>(from);
        auto& copy = static_cast<CDrawOlePseudoColorObj&>(to);
        copy.m_valueSet = source.m_valueSet;
        copy.m_source = source.m_source;
        copy.m_useUnlinked = source.m_useUnlinked;
    });
}

void CDrawOlePseudoColorObj::SetData(CListManager::EntryList* targets, CListManager::EntryList* samples,
                                     const std::vector<int>&, int) {
    ClearAll();
    RefreshCaption();
    SingleEntryChoice choice;
    choice.fromTargets = m_source == 0;
    choice.fromSamples = m_source != 0;
    choice.useUnlinked = m_useUnlinked != 0;
    choice.singleTargetCounts = true;
    choice.Run(
        targets, samples, [this](ItemComposite& entry) { PushColor(entry); }, [this] { ClearAll(); });
}

void CDrawOlePseudoColorObj::PushColor(ItemComposite& entry) {
    const ItemComponent* child = BankChild(entry);
    // Without a child in this bank no colour is sent, and the control stays as ClearAll left it.
    if (child == nullptr) return;
    m_itemId = kColourItem;
    if (m_valueSet < 0 || m_valueSet > 2) return;
    // Value sets 0, 1 and 2 give the codes 12110, 22110 and 32110.
    SetColor(static_cast<ULONG>(child->GetItemValueAsInt(m_valueSet * 10000 + 10000 + kColourItem)));
}

void CDrawOlePseudoColorObj::RefreshCaption() {
    // A stored value set far out of range names no item.
    const long long code = m_valueSet * 10000LL + m_itemId + 10000;
    // The 64-bit product keeps the test valid: a value set of 300000 gives over 3,000,000,000,
    // more than an int holds, and returns before the cast.
    if (m_pDocument == nullptr || code < INT_MIN || code > INT_MAX) return;
    CString name;
    m_pDocument->GetItemName(static_cast<int>(code), name);
    if (name.IsEmpty()) return;
    SetLabelText(name + GetBankSuffix());
}

void CDrawOlePseudoColorObj::SetLabelText(const CString& text) { CallMethod("setLabel", {LateBoundArgument::Text(text)}); }

void CDrawOlePseudoColorObj::SetColor(ULONG colour) { CallMethod("setColor", {LateBoundArgument::UI4(colour)}); }
