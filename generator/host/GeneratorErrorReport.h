#pragma once
// What a remote client hears of the generator's errors. A play or a file that fails reports its error
// number to the product's services only; the host puts each such error, as it becomes current or is
// signalled, into the SCPI error queue as an execution error with its number and meaning as the
// device-dependent text ("303754 the outputs cannot carry the video format"). An entry that still waits
// unread is not queued twice. A changed computer name is news for the front panel, not a failed command,
// and stays out; a default name the computer did not take goes in like any failure.

#include "generator/scpi/CScpiDeviceStatus.h"

namespace pavexhost {

void ReportGeneratorError(CScpiDeviceStatus& status, int iError);

}  // namespace pavexhost
