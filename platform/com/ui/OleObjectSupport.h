#pragma once
// What the control site and the client item do alike with an OLE object: reset it or load and save its
// binary stream, and find its default source interface in its class information.

#include <vector>

#include "com/Stream.h"
#include "com/ui/OleInterfaces.h"

class CArchive;

namespace afxole {

// QueryInterface of a container's site: its client site (also its IUnknown), its in-place site, and one
// interface more (extraIid, answered with extra).
HRESULT querySite(REFIID riid, void** ppv, IOleClientSite* client, IOleInPlaceSite* inPlace, REFIID extraIid,
                  IUnknown* extra);

// The object's default source interface (implementation flags default and source, not restricted);
// IID_NULL when it has no class information or fires nothing.
IID defaultSourceIid(IUnknown* object);
// IPersistStreamInit::InitNew, or nothing for an object that cannot persist itself.
HRESULT initNew(IUnknown* object);
HRESULT loadFromBytes(IUnknown* object, const std::vector<BYTE>& bytes);
// clearDirty: the object counts as saved afterwards.
HRESULT saveToBytes(IUnknown* object, std::vector<BYTE>& bytes, BOOL clearDirty);

// A class id in an archive: 32-, 16- and 16-bit fields, then 8 bytes. Loading throws CArchiveException
// endOfFile when the archive ends first.
void storeGuid(CArchive& ar, const GUID& guid);
GUID loadGuid(CArchive& ar);

}  // namespace afxole
