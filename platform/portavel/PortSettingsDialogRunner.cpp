#include "portavel/PortSettingsDialog.h"

#include <atomic>

namespace portavel {

namespace {
std::atomic<PortSettingsDialogRunner> g_runner{nullptr};
}

void setPortSettingsDialogRunner(PortSettingsDialogRunner runner) { g_runner = runner; }

PortSettingsDialogRunner portSettingsDialogRunner() { return g_runner.load(); }

}  // namespace portavel
