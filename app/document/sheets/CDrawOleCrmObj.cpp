/*
 * Fills a colour plot with one point per measurement and value set. SetData clears the control,
 * renews the captions and sorts the entries into targets, master targets and samples;
 * PushColorValues then finds the entry's child for the current bank, has its judgement set the
 * colour and sends the points. The value sets in m_sets steer which points are sent, how many
 * samples take part and which captions appear, and they are saved and cloned with the object.
 */
#include "CDrawOleCrmObj.h"

#include <algorithm>
#include <cstdlib>

#include "ItemComposite.h"
#include "mfc/CArchive.h"

IMPLEMENT_SERIAL(CDrawOleCrmObj, CDrawOleObj, 0)

CDrawOleCrmObj::CDrawOleCrmObj() : CDrawOleCrmObj(CRect(0, 0, 0, 0)) {}

CDrawOleCrmObj::CDrawOleCrmObj(const CRect& position) : CDrawOleObj(position) { m_kind = kKind; }

// Storing and loading share this one path, so the item must stay first and the value sets second
// in both directions.
void CDrawOleCrmObj::Serialize(CArchive& ar) {
    CDrawOleObj::Serialize(ar);
    m_sets.Serialize(ar);
}

// A clone starts with the default value sets.
CDrawObj* CDrawOleCrmObj::Clone(int page, CSheetDocument* pDoc) {
    // The callback copies the source's value sets into the clone. The casts hold because
    // CloneObject creates the copy from this object's own runtime class.
    return CloneObject(page, pDoc, [](const CDrawOleObj& from, CDrawOleObj& to) {
        static_cast<CDrawOleCrmObj&>(to).m_sets = static_cast<const CDrawOleCrmObj&>(from).m_sets;
    });
}

void CDrawOleCrmObj::SetData(CListManager::EntryList* targets, CListManager::EntryList* samples,
                             const std::vector<int>&, int) {
    ClearAll();
    RefreshCaption();
    if (targets != nullptr && samples != nullptr) {
        // A lone target is plotted whether or not it is selected. Among several, the selected ones
        // go as targets and the unlinked ones as master targets; an entry that is both counts as
        // selected.
        if (targets->size() == 1) {
            PushColorValues(*targets->front(), Push::kTarget);
        } else {
            for (ItemComposite* entry : *targets) {
                if (entry->IsFirstSelected()) {
                    PushColorValues(*entry, Push::kTarget);
                } else if (entry->IsFirstUnlinked()) {
                    PushColorValues(*entry, Push::kMasterTarget);
                }
            }
        }
        if (m_sets.allSets == 0) {
            for (ItemComposite* entry : *samples) PushColorValues(*entry, Push::kSample);
        } else {
            // With allSets nonzero only the first selected sample is plotted; if none is selected,
            // no sample is.
            const auto first = std::find_if(samples->begin(), samples->end(),
                                            [](ItemComposite* entry) { return entry->IsFirstSelected(); });
            if (first != samples->end()) PushColorValues(**first, Push::kSample);
        }
    } else if (targets != nullptr) {
        for (ItemComposite* entry : *targets) {
            if (targets->size() == 1 || entry->IsFirstSelected()) PushColorValues(*entry, Push::kTarget);
        }
    } else if (samples == nullptr) {
        ClearAll();
    } else {
        for (ItemComposite* entry : *samples) PushColorValues(*entry, Push::kSample);
    }
    InvalidateControl();
}

void CDrawOleCrmObj::PushColorValues(ItemComposite& entry, Push as) {
    const BOOL active = entry.IsFirstSelected();
    ItemComponent* child = BankChild(entry);
    if (child == nullptr) return;
    // Not a mere lookup: the call also switches the control's pass/fail display before the points
    // go out.
    const UINT colour = PushJudgeColour(*child);
    // The sign is dropped, so items 1100 and -1100 read the same colour space.
    const int space = std::abs(m_itemId);
    // set.set chooses the values to read from the child, while set.index is the number handed to
    // the control.
    for (const ColourPlotValueSets::Pushed& set : m_sets.PushedSets()) {
        float p[3];
        ColourPoint(*child, set.set, space, p);
        switch (as) {
        case Push::kTarget: SetTargetPoint(p[0], p[1], p[2], colour, FALSE, set.index); break;
        case Push::kMasterTarget: SetMstTargetPoint(p[0], p[1], p[2], colour, FALSE, set.index); break;
        case Push::kSample: AddDataPoint(p[0], p[1], p[2], colour, active, set.index); break;
        }
    }
}

// The names are those of the three items after the sum: with item 1100 and a caption base of 0
// they are 1101, 1102 and 1103, each with the bank suffix.
void CDrawOleCrmObj::RefreshCaption() { PushItemNames(m_itemId + m_sets.CaptionBase(), 1, true); }

void CDrawOleCrmObj::SettingGraphMode() { CallSettingGraphMode(); }
void CDrawOleCrmObj::SetPropertyCaption(const CString& text) { CallSetPropertyCaption(text); }
void CDrawOleCrmObj::SetGraphTitle(const CString& text) { CallSetGraphTitle(text); }
void CDrawOleCrmObj::SetTemplateNo(long number) { CallSetTemplateNo(number); }
