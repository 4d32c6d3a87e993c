// The header of document and template files, written and read by the application object.

#include "CLumetraApp.h"
#include "DocumentFileHeader.h"

void CLumetraApp::Serialize(CArchive& ar) { SerializeDocumentFileHeader(ar); }
