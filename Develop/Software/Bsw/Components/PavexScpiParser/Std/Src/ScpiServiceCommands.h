#pragma once
// The service commands: a hardware board's EEPROM written and read, and a test request passed to the
// instrument's test report. Each hands its arguments to the database in one write transaction for the
// generator software to act on; the answer and the software's own error number come back through
// parameters. A database refusal also leaves a debug line "ERROR IN IecSink#<line>".

#include "ScpiCommandTable.h"

// The largest EEPROM block written or answered.
constexpr unsigned long kScpiEepromBlockLimit = 10000;

namespace scpi_form {

int WriteEeprom(ScpiCommandContext& context);
int ReadEeprom(ScpiCommandContext& context);
int RequestTest(ScpiCommandContext& context);
int ReadTest(ScpiCommandContext& context);

}  // namespace scpi_form
