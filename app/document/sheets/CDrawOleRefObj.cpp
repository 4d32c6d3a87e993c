/*
 * Feeds whole spectra to a graph control. SetData clears the control and sets the group name, then
 * chooses the entries by which lists it was given, and repaints last. PushSpectrum turns each
 * entry into float arrays and sends the values first and their wavelengths after. The arrays are
 * locals of PushSpectrum, so the control may read them only during the calls.
 */
#include "CDrawOleRefObj.h"

#include <algorithm>

#include "ItemComposite.h"

IMPLEMENT_SERIAL(CDrawOleRefObj, CDrawOleObj, 0)

CDrawOleRefObj::CDrawOleRefObj() : CDrawOleRefObj(CRect(0, 0, 0, 0)) {}

CDrawOleRefObj::CDrawOleRefObj(const CRect& position) : CDrawOleObj(position) { m_kind = kKind; }

void CDrawOleRefObj::SetData(CListManager::EntryList* targets, CListManager::EntryList* samples,
                             const std::vector<int>&, int) {
    ClearAll();
    RefreshCaption();
    if (targets != nullptr && samples != nullptr) {
        // With both lists present only the front target is drawn, whether selected or not, while
        // each sample is offered to PushSpectrum.
        if (!targets->empty()) PushSpectrum(*targets->front(), true);
        for (ItemComposite* entry : *samples) PushSpectrum(*entry, false);
    } else if (targets != nullptr) {
        // Targets alone show just the first selected one; when none is selected no spectrum is
        // sent.
        const auto selected = std::find_if(targets->begin(), targets->end(),
                                           [](ItemComposite* entry) { return entry->IsFirstSelected(); });
        if (selected != targets->end()) PushSpectrum(**selected, true);
    } else if (samples == nullptr) {
        ClearAll();
    } else {
        for (ItemComposite* entry : *samples) PushSpectrum(*entry, false);
    }
    InvalidateControl();
}

void CDrawOleRefObj::PushSpectrum(ItemComposite& entry, bool asTarget) {
    if (!entry.IsFirstKindFlagged()) return;
    const BOOL active = entry.IsFirstSelected();
    std::vector<float> values;
    std::vector<float> wavelengths;
    UINT colour = 0;
    long count = 0;
    // An entry without a child in this bank skips the block and is still sent, with null arrays,
    // count 0 and colour 0. A child that fails the test inside sends nothing.
    if (const ItemComponent* child = BankChild(entry)) {
        const std::vector<double>& data = child->GetSpectralData();
        // Tristimulus records carry three values and no spectrum.
        if (!child->IsKindFlagged() || data.size() == 3) return;
        values.assign(data.begin(), data.end());
        child->GetWavelengths(wavelengths);
        colour = child->GetColor();
        // A data format that disagrees with the spectrum's length must not overrun either array.
        count = static_cast<long>(std::min(values.size(), wavelengths.size()));
    }
    // The count is the shorter length: 31 values with 36 wavelengths send 31 of each. Null
    // replaces the pointer when nothing is left to read.
    float* valuesOut = count > 0 ? values.data() : nullptr;
    float* wavelengthsOut = count > 0 ? wavelengths.data() : nullptr;
    if (asTarget) {
        SetTargetSpectrum(valuesOut, count, colour);
    } else {
        AddSpectrum(valuesOut, count, colour, active);
    }
    // Uses the same count as the values just sent, so both arrays agree in length.
    SetWaveLength(wavelengthsOut, count);
}

BOOL CDrawOleRefObj::GetHasRefDiff() { return CallGetter("getHasRefDiff"); }

void CDrawOleRefObj::EnableRefDiff(BOOL bOn) { CallMethod("enableRefDiff", {LateBoundArgument::Bool(bOn)}); }

// The group name is the bank suffix alone, hence empty for a bank without a name.
void CDrawOleRefObj::RefreshCaption() { SetGroupName(GetBankSuffix()); }

void CDrawOleRefObj::SetWaveLength(float* wavelengths, long count) {
    CallMethod("setWaveLength", {LateBoundArgument::R4Array(wavelengths), LateBoundArgument::I4(count)});
}

void CDrawOleRefObj::SetTargetSpectrum(float* values, long count, UINT colour) {
    CallMethod("setTarget",
               {LateBoundArgument::R4Array(values), LateBoundArgument::I4(count), LateBoundArgument::Uint(colour)});
}

void CDrawOleRefObj::AddSpectrum(float* values, long count, UINT colour, BOOL active) {
    CallMethod("addData", {LateBoundArgument::R4Array(values), LateBoundArgument::I4(count),
                           LateBoundArgument::Uint(colour), LateBoundArgument::Bool(active)});
}

void CDrawOleRefObj::SetGroupName(const CString& text) { CallMethod("setGroupName", {LateBoundArgument::Text(text)}); }
