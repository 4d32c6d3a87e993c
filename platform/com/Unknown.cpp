/*
 * Drops one reference and deletes the object at zero.
 */
#include "com/Unknown.h"

namespace com {

ULONG RefCounted::release() {
    // Kept in a local because m_refs is gone after the delete.
    const ULONG left = --m_refs;
    if (left == 0) delete this;
    return left;
}

}  // namespace com
