// Out-of-line virtual destructors, so that each class has one home for its type information.

#include "CalibrationCapability.h"
#include "DataFormat.h"
#include "InstrumentCapability.h"
#include "InstrumentId.h"
#include "SetupCapability.h"

DataFormat::~DataFormat() = default;
CalibrationCapability::~CalibrationCapability() = default;
InstrumentCapability::~InstrumentCapability() = default;
InstrumentId::~InstrumentId() = default;
SetupCapability::~SetupCapability() = default;
