/*
 * Refuses a non-empty reference map before the base checks it.
 */
#include "CParFunction.h"

namespace BtParameter {

long CParFunction::CheckMap(long count, CParRefMapEntry* entries) {
    return count == 0 ? CDepFunction::CheckMap(count, entries) : -1;
}

}  // namespace BtParameter
