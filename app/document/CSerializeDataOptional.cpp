/*
 * Keeps each optional tolerance polygon together with an outline derived from it, in two maps that
 * share the same ids, and tests points against the outlines. Storing a polygon builds its outline
 * at once for the given observer. The point tests read only the outlines, so another observer
 * counts only after the outlines are rebuilt.
 */
#include "CSerializeData.h"

#include "OptionalToleranceGeometry.h"

namespace {

constexpr int kAllOptionalTolerances = -1;
constexpr int kFirstGroup = 501;
constexpr int kLastGroup = 505;

// The bit of a measurement group in a polygon's group bits; -1 for a group that no polygon serves.
int groupBit(int group) {
    // Group 0 shares bit 0 with group 501; group 503 gives bit 2 and group 506 gives -1.
    if (group == 0) return 0;
    if (group >= kFirstGroup && group <= kLastGroup) return group - kFirstGroup;
    return -1;
}

// The test for a negative bit stands before the shift, because shifting by -1 is undefined.
bool applies(const OptionalToleranceOutline& outline, int bit) {
    return outline.enabled != 0 && bit >= 0 && (outline.groupBits & (1 << bit)) != 0;
}

}  // namespace

void CSerializeData::SetOptionalTolerance(int observer, int id, const OptionalTolerancePolygon& polygon) {
    m_optionalTolerances[id] = polygon;
    OptionalToleranceOutline& outline = m_optionalOutlines[id];
    // The switch and the group bits are copied here, since BuildOptionalOutline fills only the
    // points.
    outline.enabled = polygon.inUse;
    outline.groupBits = polygon.groupFlags;
    BuildOptionalOutline(observer, id);
}

bool CSerializeData::GetOptionalTolerance(int id, OptionalTolerancePolygon& polygon) const {
    const auto found = m_optionalTolerances.find(id);
    if (found == m_optionalTolerances.end()) return false;
    polygon = found->second;
    return true;
}

bool CSerializeData::GetOptionalToleranceOutline(int id, OptionalToleranceOutline& outline) const {
    const auto found = m_optionalOutlines.find(id);
    if (found == m_optionalOutlines.end()) return false;
    outline = found->second;
    return true;
}

void CSerializeData::RemoveOptionalTolerance(int id) {
    if (id == kAllOptionalTolerances) {
        m_optionalTolerances.clear();
        m_optionalOutlines.clear();
        return;
    }
    m_optionalTolerances.erase(id);
    m_optionalOutlines.erase(id);
}

void CSerializeData::RebuildOptionalOutlines(int observer) {
    // Each id looked up by BuildOptionalOutline already exists in the polygon map, so that map
    // does not grow during the loop.
    for (const auto& [id, polygon] : m_optionalTolerances) BuildOptionalOutline(observer, id);
}

// Returns -1 at the first applying outline that excludes the point, 1 when the point lies inside
// every applying one, and 0 when none applies.
int CSerializeData::IsInsideOptionalTolerances(const double point[2], int group) const {
    const int bit = groupBit(group);
    bool applied = false;
    for (const auto& [id, outline] : m_optionalOutlines) {
        if (!applies(outline, bit)) continue;
        if (!OptionalToleranceGeometry::IsInside(point, outline.points)) return -1;
        applied = true;
    }
    return applied ? 1 : 0;
}

int CSerializeData::IsInsideOptionalTolerance(const double point[2], int id, int group) const {
    const auto found = m_optionalOutlines.find(id);
    if (found == m_optionalOutlines.end() || !applies(found->second, groupBit(group))) return 0;
    return OptionalToleranceGeometry::IsInside(point, found->second.points) ? 1 : -1;
}

// The stored corners stay as the editor or the file gave them; only the outline puts the locus corners
// on the locus of the observer.
void CSerializeData::BuildOptionalOutline(int observer, int id) {
    OptionalToleranceGeometry geometry(observer);
    std::vector<OptionalTolerancePoint> corners = m_optionalTolerances[id].points;
    geometry.BuildOutline(corners, m_optionalOutlines[id].points);
}
