// The library's module object and its four exports.

#include "ZovSpectralGraphIds.h"
#include "com/ui/COleControlModule.h"
#include "framework/ControlServer.h"

namespace zovspectralgraph {

namespace {

COleControlModule theModule;

// Builds a fresh description on each call; the export macro below is handed the function itself,
// not a result.
com::TypeLibInfo typeLibrary() {
    com::TypeLibInfo info;
    info.libId = LIBID_ZovSpectralGraphLib;
    info.name = kTypeLibName;
    info.majorVersion = kVersionMajor;
    info.minorVersion = kVersionMinor;
    info.helpFile = kHelpFile;
    info.interfaces = {{IID_DZovSpectralGraph, "_DZovSpectralGraph"},
                       {IID_DZovSpectralGraphEvents, "_DZovSpectralGraphEvents"}};
    return info;
}

}  // namespace

}  // namespace zovspectralgraph

// Stands at global scope, so the function needs its qualified name, which also reaches into the
// unnamed namespace.
GRAPH_CONTROL_SERVER_EXPORTS(zovspectralgraph::typeLibrary)
