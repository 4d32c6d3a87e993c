#include "GeneratorErrorReport.h"

#include <string>

#include "generator/PavexError.h"
#include "generator/scpi/ScpiErrors.h"

namespace pavexhost {

void ReportGeneratorError(CScpiDeviceStatus& status, int iError) {
    if (iError == PavexError::ERR_AVPLAYER_COMPUTER_NAME || iError == PavexError::ERR_AVGENERATOR_COMPUTER_NAME)
        return;
    std::string text = std::to_string(iError);
    if (const char* meaning = PavexError::Text(iError); meaning != nullptr) text += std::string(" ") + meaning;
    status.ReportUnlessWaiting(scpi_error::kExecutionError, text);
}

}  // namespace pavexhost
