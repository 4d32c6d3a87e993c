#pragma once
// A component's properties as XML, for IBTComponentManagement's LoadPropertiesByXMLString and
// SavePropertiesByXMLString:
//
//   <Properties><Property Name="ObjectName">Generator</Property>...</Properties>
//
// Loading reads the whole text first and changes nothing when it is not well formed; then every
// <Property> whose name the map knows goes to Callback, which writes it through the dispatch interface.
// Names the map does not know are skipped, so a text written by a newer component still loads.

#include <string>
#include <utility>
#include <vector>

#include "com/Dispatch.h"
#include "generator/PropertyMap.h"

class CXMLParsing {
public:
    // pObject: the object's dispatch interface; pMap: its extended property map. Both outlive this.
    CXMLParsing(IDispatch* pObject, const ExtendedPropertyMapEntry* pMap);
    virtual ~CXMLParsing();
    CXMLParsing(const CXMLParsing&) = delete;
    CXMLParsing& operator=(const CXMLParsing&) = delete;

    // E_INVALIDARG for a text that is not well formed, longer than kMaxXmlChars or without a
    // <Properties> root; the first failure of a property put otherwise.
    HRESULT LoadProperties(BSTR bsXml);
    HRESULT SaveProperties(BSTR* pbsXml);

    // One property read from the text.
    virtual HRESULT Callback(const ExtendedPropertyMapEntry& entry, const std::u16string& value);

    static constexpr std::size_t kMaxXmlChars = 1u << 20;

private:
    IDispatch* m_pObject;
    const ExtendedPropertyMapEntry* m_pMap;
};
