#pragma once
// What the Varo-30 answers about its stored samples and targets: the head of a record ("MDR", "TDR") and
// the number fields of a colour-values line ("&").

#include <optional>
#include <vector>

#include "mfc/CString.h"

namespace zeltvaro30 {

// The settings a stored record was measured with, as the settings code them.
struct StoredRecordHead {
    int lens = 0;
    int sync = 0;
    int speed = 0;
    double integrationTime = 0.0;  // seconds
    bool flagged = false;          // field 5 is 1: the record carries warning 16
};

// "OK00,<mode index>,<integration time>,<lens index>,<flag>": mode indexes 0..7 stand for syncs 8, 3, 2, 8,
// 8, 3, 2, 8 with speed 9 for the first four and 8 for the others, lens indexes 0..4 for lenses 1, 8, 0, 9,
// 10. Nothing when either index is not one of these.
std::optional<StoredRecordHead> storedRecordHead(const CString& reply);

// Fields `first` to `first + count - 1` of a line as numbers in the "C" conventions; a missing field or
// one that is no number reads 0.
std::vector<double> numberFields(const CString& line, int first, int count);

}  // namespace zeltvaro30
