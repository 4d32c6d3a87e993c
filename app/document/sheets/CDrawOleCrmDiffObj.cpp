/*
 * Sends colour-difference points and their tolerances to a graph control and keeps the extra
 * fields of the record. SetData decides which entries are pushed and in which role, and
 * PushDiffData turns one entry into a call for each pushed value set. Targets then send their
 * tolerances, while the dE00 call waits for an active sample because it also takes that sample's
 * point. The value sets steer which points, samples and tolerances go out, and the master swap
 * chooses between plain and master target calls.
 */
#include "CDrawOleCrmDiffObj.h"

#include <cstdlib>

#include "ItemComposite.h"
#include "mfc/CArchive.h"

IMPLEMENT_SERIAL(CDrawOleCrmDiffObj, CDrawOleObj, 0)

namespace {

constexpr int kDeltaE00 = -6003;

}  // namespace

CDrawOleCrmDiffObj::CDrawOleCrmDiffObj() : CDrawOleCrmDiffObj(CRect(0, 0, 0, 0)) {}

CDrawOleCrmDiffObj::CDrawOleCrmDiffObj(const CRect& position) : CDrawOleObj(position) { m_kind = kKind; }

void CDrawOleCrmDiffObj::Serialize(CArchive& ar) {
    // The version must be raised before the base class writes it, so that it matches the swap byte
    // stored below.
    if (ar.IsStoring()) m_versionMinor = kVersionMinorWritten;
    CDrawOleObj::Serialize(ar);
    m_sets.Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_masterSwap;
    } else if (GetVersion() > 65536L) {
        // Version 1.0 is 65536 as one number, and 1.1 is 65537, the first with a swap byte.
        ar >> m_masterSwap;
    } else {
        // A 1.0 record ends before the swap, so reading a byte here would consume data that
        // belongs to whatever follows.
        m_masterSwap = 0;
    }
}

CDrawObj* CDrawOleCrmDiffObj::Clone(int page, CSheetDocument* pDoc) {
    // The casts rely on CloneObject passing two objects of this class. A new stored field has to
    // be added here as well as in Serialize, or clones lose it.
    return CloneObject(page, pDoc, [](const CDrawOleObj& from, CDrawOleObj& to) {
        const auto& source = static_cast<const CDrawOleCrmDiffObj&>(from);
        auto& copy = static_cast<CDrawOleCrmDiffObj&>(to);
        copy.m_sets = source.m_sets;
        copy.m_masterSwap = source.m_masterSwap;
    });
}

void CDrawOleCrmDiffObj::SetData(CListManager::EntryList* targets, CListManager::EntryList* samples,
                                 const std::vector<int>&, int) {
    ClearAll();
    RefreshCaption();
    if (targets != nullptr && samples != nullptr) {
        if (targets->size() == 1) {
            // A lone target takes the plain call whatever its selection or link state.
            PushDiffData(*targets->front(), Push::kTarget, TRUE, false);
        } else {
            for (ItemComposite* entry : *targets) {
                // Of several targets, a selected one asks for the master call unless it is
                // unlinked. An unselected one is pushed only when it is unlinked, and then as
                // inactive; the rest are left out.
                if (entry->IsFirstSelected()) {
                    PushDiffData(*entry, Push::kTarget, TRUE, !entry->IsFirstUnlinked());
                } else if (entry->IsFirstUnlinked()) {
                    PushDiffData(*entry, Push::kMasterTarget, FALSE, true);
                }
            }
        }
        for (ItemComposite* entry : *samples) {
            const BOOL selected = entry->IsFirstSelected();
            // With a single value set every sample goes out and the selected ones are active. With
            // all sets on, just the first selected sample is pushed, and the loop ends there.
            if (m_sets.allSets == 0) {
                PushDiffData(*entry, Push::kSample, selected, false);
            } else if (selected) {
                PushDiffData(*entry, Push::kSample, selected, false);
                break;
            }
        }
    } else if (targets != nullptr) {
        for (ItemComposite* entry : *targets) {
            if (targets->size() == 1 || entry->IsFirstSelected()) PushDiffData(*entry, Push::kTarget, TRUE, false);
        }
    } else if (samples == nullptr) {
        ClearAll();
    }
    InvalidateControl();
}

// The masterRequest flag alone does not lead to a master call. With the swap at 0, a requesting
// kMasterTarget takes it and a kTarget stays plain; with the swap on, the two trade places.
// Samples never take it.
void CDrawOleCrmDiffObj::PushDiffData(ItemComposite& entry, Push as, BOOL active, bool masterRequest) {
    // The swap decides whether the chosen targets or the unlinked ones take the master calls.
    const bool master = masterRequest && (m_masterSwap != 0 ? as == Push::kTarget : as == Push::kMasterTarget);
    ItemComponent* child = BankChild(entry);
    // An entry without a child for the bank sends neither points nor tolerances.
    if (child == nullptr) return;
    const UINT colour = PushJudgeColour(*child);
    const int space = std::abs(m_itemId);
    // Declared outside the loop because SetDeltaE00 below uses the values left by the last set
    // pushed.
    float point[3] = {0, 0, 0};
    for (const ColourPlotValueSets::Pushed& set : m_sets.PushedSets()) {
        ColourPoint(*child, set.set, space, point);
        if (as == Push::kSample) {
            AddDataPoint(point[0], point[1], point[2], colour, active, set.index);
        } else if (master) {
            SetMstTargetPoint(point[0], point[1], point[2], colour, active, set.index);
        } else {
            SetTargetPoint(point[0], point[1], point[2], colour, active, set.index);
        }
    }
    const bool oneSet = m_sets.allSets == 0 || m_sets.OnlyFirstOfAll();
    if (as != Push::kSample) {
        // Tolerances go out only when one set is shown. In single-set mode with valueSet 2 they
        // are those of set 2; in all-sets mode with only the first shown, those of set 0.
        if (oneSet) PushDiffTolerances(m_sets.allSets == 0 ? m_sets.valueSet : 0, space, *child, master);
        return;
    }
    if (!oneSet || !child->IsToleranceEnabledFor(m_sets.valueSet, kDeltaE00) || !active) return;
    // The limit and weights come from the entry that was tested, in the set it was tested for.
    double limit = 0;
    double kL = 0;
    double kC = 0;
    double kH = 0;
    child->GetDeltaE00Tolerance(m_sets.valueSet, limit, kL, kC, kH);
    SetDeltaE00(static_cast<float>(limit), static_cast<float>(kL), static_cast<float>(kC), static_cast<float>(kH),
                point[0], point[1], point[2]);
}

// The caption depends on the value sets as well as the item id, so it has to be refreshed after
// either changes.
void CDrawOleCrmDiffObj::RefreshCaption() { PushItemNames(m_itemId - m_sets.CaptionBase(), -1, true); }

void CDrawOleCrmDiffObj::SettingGraphMode() { CallSettingGraphMode(); }
void CDrawOleCrmDiffObj::SetPropertyCaption(const CString& text) { CallSetPropertyCaption(text); }
void CDrawOleCrmDiffObj::SetGraphTitle(const CString& text) { CallSetGraphTitle(text); }
