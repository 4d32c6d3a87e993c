// The library's module object and its four exports.

#include "ZoVaroXYGraphIds.h"
#include "com/ui/COleControlModule.h"
#include "framework/ControlServer.h"

namespace zovaroxygraph {

namespace {

// Built with the library's other static objects, so it exists before a host can call an export.
COleControlModule theModule;

// Handed to the export macro below as a function, so the description is built when it is called.
// Each control contributes two interfaces, one for its dispatch methods and one for its events.
com::TypeLibInfo typeLibrary() {
    com::TypeLibInfo info;
    info.libId = LIBID_ZoVaroXYGraphLib;
    info.name = kTypeLibName;
    info.majorVersion = kVersionMajor;
    info.minorVersion = kVersionMinor;
    info.helpFile = kHelpFile;
    info.interfaces = {{IID_DZoVaroXYGraph, "_DZoVaroXYGraph"},
                       {IID_DZoVaroXYGraphEvents, "_DZoVaroXYGraphEvents"},
                       {IID_DZoVaroXYDiffGraph, "_DZoVaroXYDiffGraph"},
                       {IID_DZoVaroXYDiffGraphEvents, "_DZoVaroXYDiffGraphEvents"}};
    return info;
}

}  // namespace

}  // namespace zovaroxygraph

GRAPH_CONTROL_SERVER_EXPORTS(zovaroxygraph::typeLibrary)
