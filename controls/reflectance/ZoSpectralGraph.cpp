// The library's module object and its four exports.

#include "ZoSpectralGraphIds.h"
#include "com/ui/COleControlModule.h"
#include "framework/ControlServer.h"

namespace zospectralgraph {

namespace {

// Its message boxes, the pages' among them, carry the name "Spectral Graph".
COleControlModule theModule(IDS_APPLICATION_NAME);

com::TypeLibInfo typeLibrary() {
    com::TypeLibInfo info;
    info.libId = LIBID_ZoSpectralGraphLib;
    info.name = kTypeLibName;
    info.majorVersion = kVersionMajor;
    info.minorVersion = kVersionMinor;
    info.helpFile = kHelpFile;
    info.interfaces = {{IID_DZoSpectralGraph, "_DZoSpectralGraph"},
                       {IID_DZoSpectralGraphEvents, "_DZoSpectralGraphEvents"}};
    return info;
}

}  // namespace

}  // namespace zospectralgraph

GRAPH_CONTROL_SERVER_EXPORTS(zospectralgraph::typeLibrary)
