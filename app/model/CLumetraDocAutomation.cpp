// The document's automation face: the dispatch interface ILumetra, which offers no methods or properties;
// clients automate the application object.

#include "CLumetraDoc.h"
#include "com/ui/DispatchMap.h"

namespace {

// {DEBAE529-215B-4211-96E5-1E12FBECB92D}
constexpr IID kLumetraInterface = {0xDEBAE529, 0x215B, 0x4211, {0x96, 0xE5, 0x1E, 0x12, 0xFB, 0xEC, 0xB9, 0x2D}};

}  // namespace

const IID& CLumetraDoc::GetLumetraInterfaceId() { return kLumetraInterface; }

BEGIN_DISPATCH_MAP(CLumetraDoc, COleDocument)
END_DISPATCH_MAP()

BEGIN_INTERFACE_MAP(CLumetraDoc, COleDocument)
    INTERFACE_PART(CLumetraDoc, kLumetraInterface, Dispatch)
END_INTERFACE_MAP()
