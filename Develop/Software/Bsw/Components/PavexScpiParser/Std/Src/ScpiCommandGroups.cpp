#include "ScpiCommandGroups.h"

#include "ScpiParameterAccess.h"

// The command groups of the AV player and the AV generator are not served yet; their commands answer
// "not handled".
int HandleAvPlayer(CIecSink&, const ScpiCommandCall&) {
    return scpi_result::kNotHandled;
}

int HandleAvGenerator(CIecSink&, const ScpiCommandCall&) {
    return scpi_result::kNotHandled;
}
