#pragma once
// What the stored-data dialog of the driver is opened with, and what it hands back on OK: the records
// chosen for uploading or clearing and the colour space the user left it in.

#include <vector>

#include "DataPack.h"
#include "mfc/CString.h"

namespace zeltvaro20 {

struct StoredDataChoice {
    CString title;
    bool samples = false;     // sample mode, else target mode
    bool clearing = false;    // the clear mode: records chosen for deletion
    int colorSpace = 0;
    std::vector<DataPack> targets;
    std::vector<DataPack> chosenSamples;
};

}  // namespace zeltvaro20
