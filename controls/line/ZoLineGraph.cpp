// The library's module object and its four exports.

#include "ZoLineGraphIds.h"
#include "com/ui/COleControlModule.h"
#include "framework/ControlServer.h"

namespace zolinegraph {

namespace {

// The only object with static storage in this file.
COleControlModule theModule;

// Handed by name to the export macro at the end of the file, so it has to stay callable without
// arguments. Each call builds a fresh description from the constants in ZoLineGraphIds.h.
com::TypeLibInfo typeLibrary() {
    com::TypeLibInfo info;
    info.libId = LIBID_ZoLineGraphLib;
    info.name = kTypeLibName;
    info.majorVersion = kVersionMajor;
    info.minorVersion = kVersionMinor;
    info.helpFile = kHelpFile;
    info.interfaces = {{IID_DZoLineGraph, "_DZoLineGraph"}, {IID_DZoLineGraphEvents, "_DZoLineGraphEvents"}};
    return info;
}

}  // namespace

}  // namespace zolinegraph

GRAPH_CONTROL_SERVER_EXPORTS(zolinegraph::typeLibrary)
