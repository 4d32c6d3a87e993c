#pragma once
// Putting the SCPI parser management service of an instrument at the platform's root object: it is
// registered in the root's interface registry as "ScpiParserManagement" under the service's own IID, the
// error queue's, the identification's and the further IIDs components fetch from it.

#include "generator/scpi/CScpiParserManagement.h"

// A new service registered at pRoot; *ppService gets a reference when not null. The registry's first
// failure (the registrations made before it are taken back), else S_OK.
HRESULT BtInstallScpiParserManagement(IUnknown* pRoot, CScpiParserManagement** ppService = nullptr);
// Takes the registrations back; S_FALSE when there were none.
HRESULT BtRemoveScpiParserManagement(IUnknown* pRoot);
