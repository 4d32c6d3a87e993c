#pragma once
// Keeps the file-history selection on the entry that names the selected file, and clears the selection
// and the name when the file is gone.

#include "CDepFunction.h"

class DepNativeFileHistorySelect : public BtParameter::CDepFunction {
public:
    void GetReferenceMap(long* count, const char* const** names) override;
    void Calculate() override;
};
