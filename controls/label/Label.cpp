// The library's module object and its four exports.

#include "LabelIds.h"
#include "com/ui/COleControlModule.h"
#include "framework/ControlServer.h"

namespace label {

namespace {

COleControlModule theModule;

// Handed to the export macro below as a function, it gathers the library's identity from
// LabelIds.h; the interfaces listed here are the ones LabelLibraryTest expects in the registry.
com::TypeLibInfo typeLibrary() {
    com::TypeLibInfo info;
    info.libId = LIBID_LabelLib;
    info.name = kTypeLibName;
    info.majorVersion = kVersionMajor;
    info.minorVersion = kVersionMinor;
    info.helpFile = kHelpFile;
    info.interfaces = {{IID_DLabel, "_DLabel"}, {IID_DLabelEvents, "_DLabelEvents"}};
    return info;
}

}  // namespace

}  // namespace label

GRAPH_CONTROL_SERVER_EXPORTS(label::typeLibrary)
