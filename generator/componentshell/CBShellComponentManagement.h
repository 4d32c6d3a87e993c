/*
 * Routes component management calls to two companion objects: XML loading and saving go to the XML
 * parser, the property check and the loaded notification to the dispatch properties. Both pointers
 * are borrowed and stay null until SetShellMembers runs. Before that, XML calls fall back to the
 * base class and the two hooks answer S_OK.
 */
#pragma once
// The component management of the shell: the platform's CBComponentManagement with the properties as
// XML (CXMLParsing) and its two property hooks forwarded to the dispatch properties.

#include "generator/CBComponentManagement.h"
#include "generator/CBDispatchProperties.h"
#include "generator/CXMLParsing.h"

class CBShellComponentManagement : public CBComponentManagement {
public:
    void SetShellMembers(CXMLParsing* pXmlParsing, CBDispatchProperties* pProperties) {
        m_pXmlParsing = pXmlParsing;
        m_pProperties = pProperties;
    }

    HRESULT LoadPropertiesByXMLString(BSTR bsXml) override {
        if (m_pXmlParsing == nullptr) return CBComponentManagement::LoadPropertiesByXMLString(bsXml);
        const HRESULT hr = m_pXmlParsing->LoadProperties(bsXml);
        // The hook runs only after a successful load, and its result replaces the load's own
        // success code, so a failing hook makes the whole call fail.
        return FAILED(hr) ? hr : PropertiesLoaded();
    }
    HRESULT SavePropertiesByXMLString(BSTR* pbsXml) override {
        if (m_pXmlParsing == nullptr) return CBComponentManagement::SavePropertiesByXMLString(pbsXml);
        return m_pXmlParsing->SaveProperties(pbsXml);
    }
    HRESULT CheckAllProperties() override {
        return m_pProperties != nullptr ? m_pProperties->CheckAllProperties() : S_OK;
    }
    HRESULT PropertiesLoaded() override {
        return m_pProperties != nullptr ? m_pProperties->PropertiesLoaded() : S_OK;
    }

private:
    CXMLParsing* m_pXmlParsing = nullptr;
    CBDispatchProperties* m_pProperties = nullptr;
};
