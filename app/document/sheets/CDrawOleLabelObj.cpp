/*
 * Shows one item of one measurement in a label control, as text or as a patch of colour. SetData
 * clears the label, renews its caption and lets a SingleEntryChoice pick the entry from the saved
 * source and flag. PushLabel then takes the entry's child for the current bank and chooses by item
 * id between colour, formula text and ordinary item text.
 */
#include "CDrawOleLabelObj.h"

#include "ItemComposite.h"
#include "SingleEntryChoice.h"
#include "mfc/CArchive.h"

IMPLEMENT_SERIAL(CDrawOleLabelObj, CDrawOleObj, 0)

namespace {

constexpr WORD kLabelMinorWritten = 3;
// Version 1.3 as one number, 65539, with the major version in the high word.
constexpr long kFlagVersion = 65536L + 3;
constexpr int kDisplayColour = 1007;

bool IsColourItem(int itemId) { return itemId == 12110 || itemId == 22110 || itemId == 32110; }
// Both ends are included: 42503 is read as a formula, 42504 as ordinary item text.
bool IsFormulaItem(int itemId) { return itemId >= 42501 && itemId <= 42503; }

}  // namespace

CDrawOleLabelObj::CDrawOleLabelObj() : CDrawOleLabelObj(CRect(0, 0, 0, 0)) {}

CDrawOleLabelObj::CDrawOleLabelObj(const CRect& position) : CDrawOleObj(position) {
    m_kind = kKind;
    m_versionMinor = kLabelMinorWritten;
}

void CDrawOleLabelObj::Serialize(CArchive& ar) {
    // Raised before the base part is written, because the flag is always stored and a reader looks
    // for it only from 1.3 on.
    if (ar.IsStoring()) m_versionMinor = kLabelMinorWritten;
    CDrawOleObj::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_textMode << m_source << m_useUnlinked;
        return;
    }
    ar >> m_textMode >> m_source;
    // A record of version 1.2 (65538) ends after the source, so the flag is set to 0 first;
    // reading it regardless would consume bytes of whatever follows.
    m_useUnlinked = 0;
    if (GetVersion() >= kFlagVersion) ar >> m_useUnlinked;
}

CDrawObj* CDrawOleLabelObj::Clone(int page, CSheetDocument* pDoc) {
    return CloneObject(page, pDoc, [](const CDrawOleObj& from, CDrawOleObj& to) {
        const auto& source = static_cast<const CDrawOleLabelObj&>(from);
        auto& copy = static_cast<CDrawOleLabelObj&>(to);
        copy.m_textMode = source.m_textMode;
        copy.m_source = source.m_source;
        copy.m_useUnlinked = source.m_useUnlinked;
    });
}

void CDrawOleLabelObj::SetData(CListManager::EntryList* targets, CListManager::EntryList* samples,
                               const std::vector<int>&, int) {
    ClearAll();
    RefreshCaption();
    SingleEntryChoice choice;
    choice.fromTargets = m_source == 0;
    // A source other than 0, 1 or 2 selects neither list, whereas the picture object treats any
    // nonzero source as a sample.
    choice.fromSamples = m_source == 1 || m_source == 2;
    choice.useUnlinked = m_useUnlinked != 0;
    // Set here but not by the picture object, so the two can choose differently from the same
    // lists.
    choice.singleTargetCounts = true;
    choice.Run(
        targets, samples, [this](ItemComposite& entry) { PushLabel(entry); }, [this] { ClearAll(); });
}

void CDrawOleLabelObj::PushLabel(ItemComposite& entry) {
    ItemComponent* child = BankChild(entry);
    // Without a child for the bank the label stays as SetData's ClearAll left it.
    if (child == nullptr) return;
    CString text;
    if (m_itemId == kDisplayColour || IsColourItem(m_itemId)) {
        // Item 1007 takes the child's own display colour; the colour items hold their colour as
        // the item's integer value.
        const ULONG colour = m_itemId == kDisplayColour ? child->GetColor()
                                                        : static_cast<ULONG>(child->GetItemValueAsInt(m_itemId));
        // The text is still empty here, so the patch carries no characters; text and background
        // then get the same colour.
        SetDataString(text);
        SetLabelColors(colour, colour);
        return;
    }
    if (IsFormulaItem(m_itemId)) {
        child->GetFormulaText(m_itemId, text, m_textMode != 0);
    } else {
        child->GetItemText(m_itemId, text, m_textMode != 0);
    }
    SetDataString(text);
}

void CDrawOleLabelObj::ClearAll() {
    SetNumericalMode(TRUE);
    SetDataString(CString());
}

// The caption comes from ItemCaption, which adds the bank suffix only for certain ranges of item
// ids.
void CDrawOleLabelObj::RefreshCaption() { SetLabelText(ItemCaption()); }

void CDrawOleLabelObj::SetLabelText(const CString& text) {
    CallMethod("setItemString", {LateBoundArgument::Text(text)});
}

void CDrawOleLabelObj::SetNumericalMode(BOOL bOn) { CallMethod("setNumericalMode", {LateBoundArgument::Bool(bOn)}); }

void CDrawOleLabelObj::SetLabelColors(ULONG textColour, ULONG backColour) {
    CallMethod("setLabelColors", {LateBoundArgument::UI4(textColour), LateBoundArgument::UI4(backColour)});
}

void CDrawOleLabelObj::SetDataString(const CString& text) {
    CallMethod("setDataString", {LateBoundArgument::Text(text)});
}
