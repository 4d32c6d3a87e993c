// From an item code to its value: the code is split into slot and item, the item's row of the dispatch
// table says where its results are cached, whether it needs the slot's illuminant and which handler
// computes it. An item without a row has no value.

#include "ColorCalculator.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "ItemCode.h"

using namespace tintoric;

namespace {

// Runs of items folded onto their first item, which carries the position in the run.
struct ItemRun {
    // Both ends belong to the run, and both carry the sign of the items.
    int first;
    int last;
};
constexpr ItemRun kFoldedRuns[] = {
    {-4030, -4000},  // strength at 400 + 10 n nm, folded onto -4000 counting down
    {800, 842},      // K/S at 360 + 10 n nm
    {900, 942},      // absorbance at 360 + 10 n nm
};

}  // namespace

// The pointer leads into a static table and stays valid for the life of the program. Null means
// that the item has no row.
const ColorCalculator::ItemRoute* ColorCalculator::findRoute(int item) {
    using C = ColorCalculator;
    // CodeSlot caches under the slot named in the code, so one item can have a result per slot.
    // SlotOne items share the first slot whatever the code names, and None items have no cache
    // slot.
    constexpr CacheSlot kSlot = CacheSlot::CodeSlot;
    constexpr CacheSlot kOne = CacheSlot::SlotOne;
    constexpr CacheSlot kNone = CacheSlot::None;
    // Ranges are of signed items; a difference is the negative item.
    static const ItemRoute kRoutes[] = {
        // colour spaces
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
        {1701, 1703, kOne, false, &C::munsellItem},
        // colour differences
        {-1653, -1651, kSlot, true, &C::colourDifferenceItem},
        {-1662, -1661, kSlot, true, &C::colourDifferenceItem},
        {-6008, -6000, kSlot, true, &C::colourDifferenceItem},
        {-6010, -6010, kSlot, false, &C::colourDifferenceItem},
        {-6021, -6020, kSlot, true, &C::colourDifferenceItem},
        {-6103, -6101, kSlot, true, &C::colourDifferenceItem},
        {2100, 2100, kSlot, true, &C::metamerismIndexItem},
        {2110, 2110, kSlot, true, &C::pseudoColourItem},
        {2120, 2120, kOne, false, &C::grossItem},
        // light sources and displays
        {2150, 2150, kSlot, false, &C::contrastItem},
        {2155, 2155, kSlot, false, &C::gamutItem},
        {2156, 2156, kSlot, false, &C::gamutComparisonItem},
        {2161, 2162, kSlot, true, &C::colourTemperatureItem},
        {2170, 2170, kSlot, false, &C::radiometricItem},
        {2180, 2180, kSlot, false, &C::radiometricItem},
        {3051, 3052, kSlot, false, &C::dominantWavelengthItem},
        {-3052, -3051, kSlot, false, &C::dominantWavelengthItem},
        {3061, 3062, kSlot, false, &C::dominantWavelengthItem},
        {-3062, -3061, kSlot, false, &C::dominantWavelengthItem},
        {3071, 3071, kNone, false, &C::peakWavelengthItem},
        {3900, 3915, kOne, false, &C::renderingItem},
        {3930, 3933, kOne, false, &C::visibleMetamerismItem},
        {3940, 3943, kOne, false, &C::metamerismGradeItem},
        // indices
        {2201, 2210, kOne, false, &C::indexItem},
        {-2210, -2201, kOne, false, &C::indexItem},
        {2301, 2306, kOne, false, &C::indexItem},
        {-2306, -2301, kOne, false, &C::indexItem},
        {2400, 2400, kOne, false, &C::indexItem},
        {-2400, -2400, kOne, false, &C::indexItem},
        {2460, 2460, kOne, false, &C::indexItem},
        {-2460, -2460, kOne, false, &C::indexItem},
        {-2462, -2461, kOne, false, &C::munsellValueDifferenceItem, true},
        {2601, 2601, kOne, false, &C::indexItem},
        {-2601, -2601, kOne, false, &C::indexItem},
        {2607, 2610, kOne, false, &C::indexItem},
        {-2610, -2607, kOne, false, &C::indexItem},
        {2701, 2701, kOne, false, &C::indexItem},
        {-2701, -2701, kOne, false, &C::indexItem},
        {2801, 2802, kOne, false, &C::indexItem},
        {-2802, -2801, kOne, false, &C::indexItem},
        {2901, 2902, kOne, false, &C::luminousRatioItem},
        {-2902, -2901, kOne, false, &C::luminousRatioItem},
        {2911, 2912, kOne, false, &C::hazeItem},
        {-2912, -2911, kOne, false, &C::hazeItem},
        {3001, 3003, kOne, false, &C::indexItem},
        {-3003, -3001, kOne, false, &C::indexItem},
        {3011, 3013, kOne, false, &C::indexItem},
        {-3013, -3011, kOne, false, &C::indexItem},
        {3021, 3023, kOne, false, &C::indexItem},
        {-3023, -3021, kOne, false, &C::indexItem},
        {3031, 3033, kOne, false, &C::indexItem},
        {-3033, -3031, kOne, false, &C::indexItem},
        {3041, 3043, kOne, false, &C::indexItem},
        {-3043, -3041, kOne, false, &C::indexItem},
        {-4232, -4231, kOne, false, &C::twoColourItem},
        {-4242, -4241, kOne, false, &C::twoColourItem},
        // spectral items and strength
        {800, 800, kOne, false, &C::spectralItem},
        {900, 900, kOne, false, &C::spectralItem},
        {-4000, -4000, kOne, false, &C::strengthItem},
        {-4104, -4101, kOne, false, &C::strengthItem},
        {-4124, -4121, kSlot, false, &C::tristimulusStrengthItem},
        {-4224, -4221, kSlot, false, &C::tristimulusStrengthItem},
    };
    // Every new code is looked up: a row per item instead of a walk down the table, one byte each from
    // the lowest routed item to the highest, so that little of it has to be fetched from memory.
    static_assert(std::size(kRoutes) < 128);
    // A byte holds the row number, or -1 for an item without a row, which is why the table must
    // stay below 128 rows.
    struct RowOfItem {
        int lowest = 0;
        std::vector<std::int8_t> rows;
    };
    // The index is built once, on the first lookup, from the route table itself, so a new row
    // needs no second entry elsewhere.
    static const RowOfItem kRowOfItem = [] {
        RowOfItem table;
        // Both bounds start at 0 and move outwards. The present rows run from -6103 to 3943, which
        // makes 10047 bytes.
        int highest = 0;
        for (const ItemRoute& route : kRoutes) {
            table.lowest = std::min(table.lowest, route.first);
            highest = std::max(highest, route.last);
        }
        table.rows.assign(highest - table.lowest + 1, -1);
        // If two ranges overlapped, the later row would win for the shared items.
        for (std::size_t row = 0; row < std::size(kRoutes); ++row)
            for (int routed = kRoutes[row].first; routed <= kRoutes[row].last; ++routed)
                table.rows[routed - table.lowest] = static_cast<std::int8_t>(row);
        return table;
    }();
    // With the lowest item at -6103, item -6101 is at position 2 and item 800 at position 6903.
    const int position = item - kRowOfItem.lowest;
    if (position < 0 || position >= static_cast<int>(kRowOfItem.rows.size()))
        return nullptr;
    const int row = kRowOfItem.rows[position];
    return row >= 0 ? &kRoutes[row] : nullptr;
}

// Only the code decides the result; the record key and side are added later by evaluateItem. That
// is what allows parsedCode to keep the result for every record.
void ColorCalculator::parse(int code, ParsedCode& parsed) const {
    // The target may be a position of the code table, so it starts from defaults and the early
    // returns leave nothing half filled.
    parsed = ParsedCode();
    parsed.code = code;
    // This flag also marks the table position as occupied. It is set before the checks, so that
    // codes without a value are remembered as well.
    parsed.parsed = true;
    ItemRequest& request = parsed.request;
    request.code = code;
    // Only slots 1 to 3 exist; a code naming any other slot has no value.
    const int slotNumber = ItemCode::slotOf(code);
    if (slotNumber > kSlotCount) {
        parsed.noValue = true;
        return;
    }
    // Slots are numbered from 1 in a code and from 0 in m_slots. A code that names no slot gets
    // -1, which must not be used as an index.
    request.slot = slotNumber >= 1 ? slotNumber - 1 : -1;
    request.item = ItemCode::itemOf(code);
    // Folding comes before the route lookup, since only the first item of a run has a row. Item
    // 805 becomes 800 with subIndex 5, which is 410 nm; item -4003 becomes -4000 with subIndex 3,
    // which is 430 nm.
    for (const ItemRun& run : kFoldedRuns) {
        if (request.item >= run.first && request.item <= run.last) {
            const bool countsDown = run.last < 0;
            request.subIndex = countsDown ? run.last - request.item : request.item - run.first;
            request.item = countsDown ? run.last : run.first;
            break;
        }
    }
    // Folding keeps the sign, so the test gives the same answer for a folded item as for the
    // original one.
    request.difference = request.item < 0;

    parsed.route = findRoute(request.item);
    if (parsed.route == nullptr) {
        parsed.noValue = true;
        return;
    }
    switch (parsed.route->cache) {
    case CacheSlot::CodeSlot: request.cacheSlot = request.slot; break;
    case CacheSlot::SlotOne: request.cacheSlot = 0; break;
    case CacheSlot::None: request.cacheSlot = -1; break;
    }
    // An item cached per slot needs a slot in its code even when it does not need an illuminant,
    // as with 2150. SlotOne items have a value without one.
    if (parsed.route->cache == CacheSlot::CodeSlot && request.cacheSlot < 0)
        parsed.noValue = true;
}

// A hash table with linear probing: a code starts at its hashed position and moves on until it is
// found or a free position appears. The reference points either into the table or to scratch, so
// scratch must outlive its use.
const ColorCalculator::ParsedCode& ColorCalculator::parsedCode(int code, ParsedCode& scratch) {
    // The mask wraps the probe around the end of the table, which works only while kParsedCodes is
    // a power of two, matching kParsedCodeBits.
    constexpr unsigned kMask = kParsedCodes - 1;
    // The product wraps at 32 bits and its top kParsedCodeBits bits give the position. The cast to
    // unsigned makes this well defined for negative codes.
    unsigned position = static_cast<unsigned>(code) * 2654435769u >> (32 - kParsedCodeBits);
    for (; m_parsedCodes[position].parsed; position = (position + 1) & kMask)
        if (m_parsedCodes[position].code == code)
            return m_parsedCodes[position];
    // Keeping a quarter of the positions free guarantees that the probe loop ends. Beyond that
    // limit a new code is parsed into scratch on each request, while codes already stored are
    // still found above.
    if (m_parsedCodeCount >= kParsedCodes * 3 / 4) {
        parse(code, scratch);
        return scratch;
    }
    ++m_parsedCodeCount;
    parse(code, m_parsedCodes[position]);
    return m_parsedCodes[position];
}

// False means that the code is not a colour item, and value is then left untouched. True means
// that the code was handled here, even if value is FLT_MAX because there is nothing to give.
bool ColorCalculator::evaluateItem(int kind, int key, int code, double& value) {
    if (!ItemCode::isColourItemCode(code))
        return false;
    value = FLT_MAX;
    // Kind and key are checked before anything else uses them, so the handlers receive a key from
    // 0 to recordCount() - 1.
    if ((kind != indexOf(Side::Sample) && kind != indexOf(Side::Target)) || key < 0 || key >= recordCount())
        return true;
    const Side side = kind == indexOf(Side::Sample) ? Side::Sample : Side::Target;
    // These codes bypass the parser and the route table altogether.
    if (ItemCode::isSpectral1nmCode(code)) {
        value = spectralValue(side, key, code);
        return true;
    }

    ParsedCode scratch;
    const ParsedCode& parsed = parsedCode(code, scratch);
    if (parsed.noValue)
        return true;
    // The route cannot be null here, because parse sets noValue whenever it finds no row.
    const ItemRoute& route = *parsed.route;
    // The slot test must come first, as it keeps -1 from indexing m_slots. An illuminant of 0
    // means that the slot is not set.
    if (route.needsIlluminant && (parsed.request.slot < 0 || m_slots[parsed.request.slot].illuminant == 0))
        return true;
    // A difference belongs to the sample; a target has none.
    if (parsed.request.difference && side == Side::Target && !route.targetHasDifference)
        return true;
    // The parsed request is shared by all records, so key and side go into a copy.
    ItemRequest request = parsed.request;
    request.key = key;
    request.side = side;
    value = (this->*route.handler)(request);
    return true;
}
