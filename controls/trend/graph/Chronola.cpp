// The library's module object and its four exports.

#include "ChronolaIds.h"
#include "com/ui/COleControlModule.h"
#include "framework/ControlServer.h"

namespace chronola {

namespace {

// Its message boxes are captioned with the library's own application name.
COleControlModule theModule(IDS_APPLICATION_NAME);

com::TypeLibInfo typeLibrary() {
    com::TypeLibInfo info;
    info.libId = LIBID_ChronolaLib;
    info.name = kTypeLibName;
    info.majorVersion = kVersionMajor;
    info.minorVersion = kVersionMinor;
    info.helpFile = kHelpFile;
    info.interfaces = {{IID_DChronola, "_DChronola"}, {IID_DChronolaEvents, "_DChronolaEvents"}};
    return info;
}

}  // namespace

}  // namespace chronola

GRAPH_CONTROL_SERVER_EXPORTS(chronola::typeLibrary)
