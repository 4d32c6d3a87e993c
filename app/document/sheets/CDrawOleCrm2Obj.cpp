/*
 * Feeds a graph control with up to five display-colour points for each entry. SetData clears the
 * control and hands the chosen entries to PushDisplayColors, which picks children by bank bit,
 * sorts their points into colour slots and sends them as a target or as data. The first entry
 * pushed also supplies the tolerance outlines, and m_tolerancesSent holds back those of later
 * entries. Commands reach the control by method name through CallMethod or through inherited
 * helpers.
 */
#include "CDrawOleCrm2Obj.h"

#include <array>
#include <cfloat>
#include <cstdlib>
#include <optional>

#include "CSheetDocument.h"
#include "CSerializeData.h"
#include "ItemComposite.h"

IMPLEMENT_SERIAL(CDrawOleCrm2Obj, CDrawOleObj, 0)

namespace {

constexpr int kPropertyGroup = 2010;
// The observer whose diagram is not the two-degree one.
constexpr int kTenDegreeObserver = 10;
constexpr int kColourCount = 5;

// The display colour a measurement group stands for: 0 white ... 4 blue; none for other groups.
std::optional<int> ColourSlot(int group) {
    // Groups 0 and 501 both mean white. Group 503 gives 503 - 501 = 2, which is red.
    if (group == 0) return 0;
    if (group >= 501 && group <= 505) return group - 501;
    return std::nullopt;
}

bool HasValue(const float (&point)[3]) {
    for (float value : point) {
        // FLT_MAX marks a missing coordinate, and one missing coordinate rejects the whole point.
        if (value >= FLT_MAX) return false;
    }
    return true;
}

}  // namespace

CDrawOleCrm2Obj::CDrawOleCrm2Obj() : CDrawOleCrm2Obj(CRect(0, 0, 0, 0)) {}

CDrawOleCrm2Obj::CDrawOleCrm2Obj(const CRect& position) : CDrawOleObj(position) { m_kind = kKind; }

// A missing document, like any observer other than 10, selects the two-degree diagram.
void CDrawOleCrm2Obj::Draw(CDC* pDC) {
    CDrawOleObj::Draw(pDC);
    // The control takes the observer only after a first drawing; the second shows the right diagram.
    SetObserver(m_pDocument == nullptr || m_pDocument->GetObserver() != kTenDegreeObserver);
    CDrawOleObj::Draw(pDC);
}

void CDrawOleCrm2Obj::SetData(CListManager::EntryList* targets, CListManager::EntryList* samples,
                              const std::vector<int>&, int) {
    ClearAll();
    RefreshCaption();
    // Without this reset a later SetData would send no outlines, because the flag would still be
    // set from the push before.
    m_tolerancesSent = false;
    if (targets != nullptr && samples != nullptr) {
        // When both lists are given, only the first target is shown, whether it is selected or
        // not, but all samples are sent. An empty target list is not the same as a null one: it
        // still takes this branch and leaves just the samples.
        if (!targets->empty()) PushDisplayColors(*targets->front(), true, TRUE);
        for (ItemComposite* entry : *samples) PushDisplayColors(*entry, false, entry->IsFirstSelected());
    } else if (targets != nullptr) {
        for (ItemComposite* entry : *targets) {
            // A lone target is shown even when it is not selected; of several, just the selected
            // ones are.
            if (targets->size() == 1 || entry->IsFirstSelected()) PushDisplayColors(*entry, true, TRUE);
        }
    } else if (samples == nullptr) {
        ClearAll();
    } else {
        for (ItemComposite* entry : *samples) PushDisplayColors(*entry, false, entry->IsFirstSelected());
    }
    InvalidateControl();
}

void CDrawOleCrm2Obj::PushDisplayColors(ItemComposite& entry, bool asTarget, BOOL active) {
    // This comes before the bank test, so the first entry's outlines go out even when it
    // contributes no colours.
    if (!m_tolerancesSent) {
        PushTolerances(entry);
        m_tolerancesSent = true;
    }
    // With no bank chosen the control gets no call at all. An entry whose children yield no usable
    // point still sends a call with five null arrays.
    if (m_bank == 0) return;
    float colours[kColourCount][3];
    std::array<bool, kColourCount> filled{};
    const int space = std::abs(m_itemId);
    int child = 0;
    // Stopping at 31 children keeps the shift within the positive bits of an int. A bank value of
    // 5 (binary 101) takes children 0 and 2.
    for (entry.First(); !entry.IsDone() && child < 31; entry.Next(), ++child) {
        if ((m_bank & (1 << child)) == 0) continue;
        const ItemComponent* component = entry.CurrentItem();
        const std::optional<int> slot = ColourSlot(component->GetPropertyValue(kPropertyGroup));
        // The first child with a usable point wins its colour, and later ones of the same colour
        // are skipped. A child with missing values does not fill the slot, so a later child still
        // can.
        if (!slot || filled[*slot]) continue;
        float point[3];
        ColourPoint(*component, 0, space, point);
        if (!HasValue(point)) continue;
        for (int i = 0; i < 3; ++i) colours[*slot][i] = point[i];
        filled[*slot] = true;
    }
    float* out[kColourCount];
    // Unfilled rows of colours are uninitialized, so they must go out as null. The other pointers
    // refer to a local array and are valid only until this method returns.
    for (int i = 0; i < kColourCount; ++i) out[i] = filled[i] ? colours[i] : nullptr;
    if (asTarget) {
        SetTargetColors(out[0], out[1], out[2], out[3], out[4], TRUE);
    } else {
        AddDataColors(out[0], out[1], out[2], out[3], out[4], active);
    }
}

void CDrawOleCrm2Obj::PushTolerances(ItemComposite& entry) {
    // Clearing first keeps outlines of an earlier entry from mixing with these.
    ClearTolerance();
    for (int i = 0; i < kToleranceCount; ++i) {
        if (!entry.HasOptionalTolerance(i)) continue;
        OptionalToleranceOutline outline;
        if (!entry.GetOptionalToleranceOutline(i, outline) || outline.enabled == 0) continue;
        for (const OptionalTolerancePoint& point : outline.points) {
            // Each outline point is its own call, tagged with the tolerance's index. Two enabled
            // outlines, 1 and 3, with four points each make eight calls.
            AddTolerance(static_cast<SHORT>(i), static_cast<float>(point.x), static_cast<float>(point.y));
        }
    }
}

void CDrawOleCrm2Obj::SetObserver(BOOL bTwoDegree) { CallMethod("setObserver", {LateBoundArgument::Bool(bTwoDegree)}); }

// The names are looked up at an offset of 10000: item 1300 asks for 11300.
void CDrawOleCrm2Obj::RefreshCaption() { PushItemNames(m_itemId + 10000, 1, false); }

void CDrawOleCrm2Obj::SetDecimalDigits(SHORT first, SHORT secondThird) {
    CallMethod("setDecimalDigit", {LateBoundArgument::I2(first), LateBoundArgument::I2(secondThird)});
}

void CDrawOleCrm2Obj::SetFirstDefaultValues(float v1, float v2, float v3, float v4) {
    CallMethod("setFstDefaultVal",
               {LateBoundArgument::R4(v1), LateBoundArgument::R4(v2), LateBoundArgument::R4(v3), LateBoundArgument::R4(v4)});
}

void CDrawOleCrm2Obj::SetSecondThirdDefaultValues(float v1, float v2, float v3, float v4, float v5) {
    CallMethod("setScdTrdDefaultVal", {LateBoundArgument::R4(v1), LateBoundArgument::R4(v2), LateBoundArgument::R4(v3),
                                       LateBoundArgument::R4(v4), LateBoundArgument::R4(v5)});
}

void CDrawOleCrm2Obj::SettingGraphMode() {
    // The diagrams of these items have one plot type only.
    if (m_itemId == 1300 || m_itemId == 1500) {
        CallMethod("setGraphMode", {LateBoundArgument::I2(1)});
    } else {
        CallSettingGraphMode();
    }
}

void CDrawOleCrm2Obj::SetPropertyCaption(const CString& text) { CallSetPropertyCaption(text); }
void CDrawOleCrm2Obj::SetGraphTitle(const CString& text) { CallSetGraphTitle(text); }
void CDrawOleCrm2Obj::SetTemplateNo(long number) { CallSetTemplateNo(number); }

// The arguments are matched by position, so this order must stay in step with the slot numbers
// from ColourSlot: PushDisplayColors passes slot 0 as white and slot 4 as blue.
void CDrawOleCrm2Obj::SetTargetColors(float* white, float* black, float* red, float* green, float* blue, BOOL active) {
    CallMethod("setTarget", {LateBoundArgument::R4Array(white), LateBoundArgument::R4Array(black),
                             LateBoundArgument::R4Array(red), LateBoundArgument::R4Array(green),
                             LateBoundArgument::R4Array(blue), LateBoundArgument::Bool(active)});
}

void CDrawOleCrm2Obj::AddDataColors(float* white, float* black, float* red, float* green, float* blue, BOOL active) {
    CallMethod("addData", {LateBoundArgument::R4Array(white), LateBoundArgument::R4Array(black),
                           LateBoundArgument::R4Array(red), LateBoundArgument::R4Array(green),
                           LateBoundArgument::R4Array(blue), LateBoundArgument::Bool(active)});
}

void CDrawOleCrm2Obj::AddTolerance(SHORT group, float x, float y) {
    CallMethod("addTolerance", {LateBoundArgument::I2(group), LateBoundArgument::R4(x), LateBoundArgument::R4(y)});
}

void CDrawOleCrm2Obj::ClearTolerance() { CallMethod("clearTolerance", {}); }
