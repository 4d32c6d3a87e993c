#include "PortSettingsDialog.h"

namespace portavel {

bool runPortSettingsDialog(HWND /*parent*/, int /*flag*/, const PortChoices& /*choices*/,
                           PortSettings& /*settings*/) {
    // TODO(dialog model): run the settings dialog once the platform's dialog model can host it. Until
    // then the dialog answers as the operator's Cancel would, and the port keeps its settings.
    return false;
}

}  // namespace portavel
