/*
 * Fills one solid rectangle for each column that has both limits, clipped to the element's
 * rectangle, once UpdateScale has prepared the value-to-pixel mapping.
 */
#include "CAlarmZoneBand.h"

#include "framework/DcGuards.h"

namespace zolinegraph {

void CAlarmZoneBand::Draw(CDC* pDC) {
    if (columns == nullptr || columns->empty()) return;
    UpdateScale();
    const graphfw::ClipScope clip(pDC->m_hDC, left, top, right, bottom);
    const int count = static_cast<int>(columns->size());
    const int w = (right - left) / count;
    // FillSolidRect changes the background colour; the painter gives it back.
    const COLORREF background = pDC->GetBkColor();
    for (int i = 0; i < count; ++i) {
        const CLineColumn& column = *(*columns)[static_cast<std::size_t>(i)];
        if (!column.HasAlarmZone()) continue;
        // With left 10 and w 40, column 1 has its middle at 70 and its band from 60 to 80.
        const int middle = left + i * w + w / 2;
        CRect band(middle - w / 4, ValueToPixel(column.alarmUpper), middle + w / 4, ValueToPixel(column.alarmLower));
        // Limits given in reverse order would make top exceed bottom; normalizing swaps them.
        band.NormalizeRect();
        pDC->FillSolidRect(&band, color);
    }
    pDC->SetBkColor(background);
}

}  // namespace zolinegraph
