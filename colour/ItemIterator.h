#pragma once
// Walks a list of (id, name) entries: the observer and illuminant selections of a document, handed to
// the colour library and to the instrument control. The application implements it. The order of the
// virtual operations is part of the contract between the libraries: do not reorder or insert any.
//
// Use: First(), then Next() while IsDone() is false.

#include "ItemMap.h"

class ItemIterator {
public:
    // Moves to the first entry.
    virtual void First() = 0;
    // The entry at the position, by value; then moves past it. Not to be called once IsDone().
    virtual ItemMap Next() = 0;
    // True when the position is past the last entry (at once for an empty list).
    virtual bool IsDone() const = 0;
    virtual ~ItemIterator() = default;
};
