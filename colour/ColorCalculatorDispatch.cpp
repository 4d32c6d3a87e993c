// From an item code to its value: the code is split into slot and item, the item's row of the dispatch
// table says where its results are cached, whether it needs the slot's illuminant and which handler
// computes it. An item without a row has no value.

#include "ColorCalculator.h"

#include "ItemCode.h"

using namespace tintoric;

namespace {

// Runs of items folded onto their first item, which carries the position in the run.
struct ItemRun {
    int first;
    int last;
};
constexpr ItemRun kFoldedRuns[] = {
    {-4030, -4000},  // strength at 400 + 10 n nm, folded onto -4000 counting down
    {800, 842},      // K/S at 360 + 10 n nm
    {900, 942},      // absorbance at 360 + 10 n nm
};

} // namespace

const ColorCalculator::ItemRoute* ColorCalculator::findRoute(int item)
{
    using C = ColorCalculator;
    constexpr CacheSlot kSlot = CacheSlot::CodeSlot;
    // Ranges are of signed items; a difference is the negative item. Index, ratio, strength,
    // direct-conversion, Munsell and light-source groups join as rows of their own; until then their
    // items have no value, like any item without a row.
    static const ItemRoute kRoutes[] = {
        {1001, 1003, kSlot, true, &C::colourSpaceItem},
        {-1003, -1001, kSlot, true, &C::colourSpaceItem},
        {1101, 1103, kSlot, true, &C::colourSpaceItem},
        {-1103, -1101, kSlot, true, &C::colourSpaceItem},
        {1122, 1123, kSlot, true, &C::colourSpaceItem},
        {-1123, -1122, kSlot, true, &C::colourSpaceItem},
        {1202, 1203, kSlot, true, &C::colourSpaceItem},
        {-1203, -1202, kSlot, true, &C::colourSpaceItem},
        {1221, 1223, kSlot, true, &C::colourSpaceItem},
        {-1223, -1221, kSlot, true, &C::colourSpaceItem},
        {1301, 1301, kSlot, true, &C::luminanceItem},
        {1302, 1303, kSlot, true, &C::colourSpaceItem},
        {-1301, -1301, kSlot, true, &C::luminanceDifferenceItem},
        {-1303, -1302, kSlot, true, &C::colourSpaceItem},
        {-1305, -1304, kSlot, true, &C::luminanceDifferenceItem},
        {1402, 1403, kSlot, true, &C::colourSpaceItem},
        {-1403, -1402, kSlot, true, &C::colourSpaceItem},
        {1502, 1503, kSlot, true, &C::colourSpaceItem},
        {-1503, -1502, kSlot, true, &C::colourSpaceItem},
        {1601, 1603, kSlot, true, &C::colourSpaceItem},
        {-1603, -1601, kSlot, true, &C::colourSpaceItem},
        {-1653, -1651, kSlot, true, &C::colourDifferenceItem},
        {-1662, -1661, kSlot, true, &C::colourDifferenceItem},
        {2100, 2100, kSlot, true, &C::metamerismIndexItem},
        {2110, 2110, kSlot, true, &C::pseudoColourItem},
        {-6008, -6000, kSlot, true, &C::colourDifferenceItem},
        {-6010, -6010, kSlot, false, &C::colourDifferenceItem},
        {-6021, -6020, kSlot, true, &C::colourDifferenceItem},
        {-6103, -6101, kSlot, true, &C::colourDifferenceItem},
    };
    for (const ItemRoute& route : kRoutes)
        if (item >= route.first && item <= route.last)
            return &route;
    return nullptr;
}

std::optional<double> ColorCalculator::evaluateItem(int kind, int key, int code)
{
    if (!ItemCode::isColourItemCode(code))
        return std::nullopt;
    if ((kind != indexOf(Side::Sample) && kind != indexOf(Side::Target)) || key < 0 || key >= recordCount())
        return FLT_MAX;
    const Side side = kind == indexOf(Side::Sample) ? Side::Sample : Side::Target;
    if (ItemCode::isSpectral1nmCode(code))
        return spectralValue(side, key, code);

    ItemRequest request{};
    request.code = code;
    request.key = key;
    request.side = side;
    // Only slots 1 to 3 exist; a code naming any other slot is treated as naming none.
    const int slotNumber = ItemCode::slotOf(code);
    request.slot = slotNumber >= 1 && slotNumber <= kSlotCount ? slotNumber - 1 : -1;
    request.item = ItemCode::itemOf(code);
    for (const ItemRun& run : kFoldedRuns) {
        if (request.item >= run.first && request.item <= run.last) {
            const bool countsDown = run.last < 0;
            request.subIndex = countsDown ? run.last - request.item : request.item - run.first;
            request.item = countsDown ? run.last : run.first;
            break;
        }
    }
    request.difference = request.item < 0;

    const ItemRoute* route = findRoute(request.item);
    if (route == nullptr)
        return FLT_MAX;
    switch (route->cache) {
    case CacheSlot::CodeSlot:
        request.cacheSlot = request.slot;
        break;
    case CacheSlot::SlotOne:
        request.cacheSlot = 0;
        break;
    case CacheSlot::None:
        request.cacheSlot = -1;
        break;
    }
    if (route->cache == CacheSlot::CodeSlot && request.cacheSlot < 0)
        return FLT_MAX;
    if (route->needsIlluminant && (request.slot < 0 || m_slots[request.slot].illuminant == 0))
        return FLT_MAX;
    // A difference belongs to the sample; a target has none.
    if (request.difference && side == Side::Target)
        return FLT_MAX;
    return (this->*route->handler)(request);
}
