#pragma once
// The records one side of a calculator holds (its samples or its targets), addressed by record key.
// A record keeps a spectrum at 10 nm or at 1 nm; tristimulus values given instead of a spectrum are
// kept per illuminant slot with the observer and illuminant they were given for.

#include <cstddef>

namespace tintoric {

inline constexpr int kSlotCount = 3;    // illuminant slots 1 .. 3
inline constexpr int kMaxRecords = 5;   // record keys 0 .. 4
inline constexpr int kPoints10nm = 43;  // 360, 370 .. 780 nm
inline constexpr int kPoints1nm = 401;  // 380, 381 .. 780 nm

// X, Y, Z a caller gave for one slot; observer and illuminant 0 mean "whatever the slot has".
struct GivenTristimulus {
    bool present = false;  // a colorimetric addition was made for this slot
    bool valid = false;    // ... and it held three values
    double XYZ[3] = {};
    int observer = 0;
    int illuminant = 0;
};

struct CalculationRecord {
    enum Validity { kNoSpectrum = 0, kSpectrum10nm = 1, kSpectrum1nm = 2 };

    int attribute = 0;
    int validity = kNoSpectrum;
    double values10nm[kPoints10nm] = {};  // percent x 1000
    double values1nm[kPoints1nm] = {};    // in the caller's units
    GivenTristimulus given[kSlotCount];

    // X, Y, Z of the 1-nm values against the 2-degree (0) and 10-degree (1) colour-matching functions,
    // kept by the engine until the values change: every slot of a light source integrates the same.
    mutable bool radianceKnown[2] = {};
    mutable double radianceXYZ[2][3] = {};

    // Everything as in a new record; the 1-nm values are left as they are when the caller overwrites
    // all of them next.
    void reset(bool whole1nmFollows);
    // The first count values (at most kPoints1nm); the rest stay as they were.
    void set1nm(const double* values, std::size_t count);
};

struct RecordList {
    // Kinds of data; the list's data type is the kind of its last addition.
    enum DataType { kNothing = 0, kSpectral = 1, kColorimetric = 2, kSpectralRadiance = 3 };

    int count = 0;  // additions since the last clear
    int dataType = kNothing;
    int typeByKey[kMaxRecords] = {};       // kNothing for a key never added
    int observer = 0;                      // given with the last colorimetric addition
    int slotIlluminants[kSlotCount] = {};  // likewise, per slot
    bool slotHasData[kSlotCount] = {};

    // The record of key 0 .. kMaxRecords - 1, created empty (no spectrum) when absent. A list is
    // refilled for every measurement: whole1nmFollows spares clearing 1-nm values about to be replaced.
    CalculationRecord& record(int key, bool whole1nmFollows = false);
    // Null for a key without a record (or outside 0 .. kMaxRecords - 1).
    const CalculationRecord* find(int key) const;
    int typeOf(int key) const;
    // The number of keys that have a record.
    int size() const;
    bool empty() const { return count == 0; }
    bool hasDataFor(int slot) const { return slot >= 0 && slot < kSlotCount && slotHasData[slot]; }
    void clear();

private:
    // Records live in place, one per key: a list is refilled for every measurement it computes.
    bool m_present[kMaxRecords] = {};
    CalculationRecord m_records[kMaxRecords];
};

}  // namespace tintoric
