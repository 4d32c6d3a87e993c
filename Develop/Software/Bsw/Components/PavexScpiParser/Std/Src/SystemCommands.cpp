#include "ScpiCommandGroups.h"

#include "ScpiParameterAccess.h"

// The system commands are not served yet; they answer "not handled".
int HandleSystem(CIecSink&, const ScpiCommandCall&) {
    return scpi_result::kNotHandled;
}
