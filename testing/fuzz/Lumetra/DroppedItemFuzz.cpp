/*
 * Offers the input as a global memory block under CDrawItem's clipboard format, then lets
 * CDrawItem check it and create itself from it, whatever the check answered.
 */
#include "DroppedItemFuzz.h"

#include <cstring>

#include "DocumentClasses.h"
#include "CDrawItem.h"
#include "com/ui/COleDataObject.h"
#include "com/ui/COleDataSource.h"
#include "win32/GlobalMemory.h"

namespace {

constexpr std::size_t kMaxInput = std::size_t{1} << 21;

}  // namespace

int fuzzDroppedItem(const std::uint8_t* data, std::size_t size) {
    RegisterDocumentClasses();
    if (size > kMaxInput) return 0;
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, size);
    if (block == nullptr) return 0;
    if (size > 0) {
        std::memcpy(::GlobalLock(block), data, size);
        ::GlobalUnlock(block);
    }
    COleDataSource source;
    // The data source takes over the block here, so it is not freed in this function.
    source.CacheGlobalData(CDrawItem::GetItemClipboardFormat(), block);
    COleDataObject dropped;
    dropped.Attach(source.GetStore());
    CDrawItem::CanCreateFromData(&dropped);
    CDrawItem item;
    item.CreateFromData(&dropped);
    return 0;
}
