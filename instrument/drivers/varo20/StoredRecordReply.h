#pragma once
// A stored sample ("SDR") or target ("TDR") as the instrument answers it: fields at fixed character
// positions counted from the "OK" of the reply; a target's fields stand two characters further on, after
// its kind digit. Decoded into the pack the upload and download dialogs keep, and into the texts of the
// upload list's columns.

#include "DataPack.h"
#include "mfc/CString.h"

class ZeltVaro20Pro;

namespace zeltvaro20 {

constexpr int kStoredColumns = 13;
enum StoredColumn {
    kColumnNumber, kColumnFirst, kColumnSecond, kColumnThird, kColumnDate, kColumnTime, kColumnObserver,
    kColumnChannel, kColumnId, kColumnLens, kColumnAngle, kColumnSpeed, kColumnMode
};

struct StoredRecordTexts {
    CString columns[kStoredColumns];
};

// The text of `length` characters at `position`, shorter or empty where the reply ends earlier.
CString replyField(const CString& reply, int position, int length);

// Decodes the reply into the pack (one colorimetric record; for a target its number `number` and the kind
// digit, for a sample its number and channel). False, with the rest left undecoded, when the record's
// observer is not `observer` (the application's when -1). Values that are negative are FLT_MAX; a date and time that form no
// valid local time leave the time at `uploadTime` and show "------".
bool decodeStoredRecord(ZeltVaro20Pro& sensor, const CString& reply, bool target, int number,
                        DataPack& pack, StoredRecordTexts& texts, int observer = -1);

}  // namespace zeltvaro20
