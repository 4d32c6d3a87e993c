// The library's module object and its four exports.

#include "ImagoraIds.h"
#include "com/ui/COleControlModule.h"
#include "framework/ControlServer.h"

namespace imagora {

namespace {

// Gathers the type library's identity, version, help file and two interfaces from the constants of
// ImagoraIds.h into one record, and hands the function that builds it to the export macro.
COleControlModule theModule;

com::TypeLibInfo typeLibrary() {
    com::TypeLibInfo info;
    info.libId = LIBID_IMAGORALib;
    info.name = kTypeLibName;
    info.majorVersion = kVersionMajor;
    info.minorVersion = kVersionMinor;
    info.helpFile = kHelpFile;
    info.interfaces = {{IID_DImagora, "_DImagora"}, {IID_DImagoraEvents, "_DImagoraEvents"}};
    return info;
}

}  // namespace

}  // namespace imagora

GRAPH_CONTROL_SERVER_EXPORTS(imagora::typeLibrary)
