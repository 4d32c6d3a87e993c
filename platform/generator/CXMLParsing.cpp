/*
 * Converts an object's properties to and from a small XML text: a Properties root with one
 * Property element each, the name in an attribute and the value as element text. Both directions
 * go through the object's Invoke and use BSTR values. Loading parses the whole text before the
 * first put, so malformed XML changes nothing.
 */
#include "generator/CXMLParsing.h"

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

constexpr const char* kRoot = "Properties";
constexpr const char* kProperty = "Property";
constexpr const char* kName = "Name";

QString qstringOf(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

}  // namespace

CXMLParsing::CXMLParsing(IDispatch* pObject, const ExtendedPropertyMapEntry* pMap)
    : m_pObject(pObject), m_pMap(pMap) {}

CXMLParsing::~CXMLParsing() = default;

HRESULT CXMLParsing::LoadProperties(BSTR bsXml) {
    const std::u16string_view text = com::bstrView(bsXml);
    // Counts UTF-16 units and is checked before the text is copied and parsed.
    if (text.size() > kMaxXmlChars) return E_INVALIDARG;
    QXmlStreamReader reader(qstringOf(text));
    std::vector<std::pair<const ExtendedPropertyMapEntry*, std::u16string>> found;
    bool bRoot = false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        if (!bRoot) {
            // The first element must be the root; any other name refuses the text.
            if (reader.name() != QLatin1String(kRoot)) return E_INVALIDARG;
            bRoot = true;
            continue;
        }
        if (reader.name() != QLatin1String(kProperty)) {
            // Skips the whole subtree, so a Property nested in an unknown element is not picked
            // up.
            reader.skipCurrentElement();
            continue;
        }
        const QString name = reader.attributes().value(QLatin1String(kName)).toString();
        // A child element inside a Property raises a reader error, which refuses the whole text.
        const QString value = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (reader.hasError()) break;
        // Names the map does not hold are ignored. A name given twice is kept twice and put in
        // document order, so the later value is put last.
        if (const ExtendedPropertyMapEntry* entry = FindPropertyEntry(m_pMap, name.toStdString()))
            found.emplace_back(entry, value.toStdU16String());
    }
    if (reader.hasError() || !bRoot) return E_INVALIDARG;
    for (const auto& [entry, value] : found) {
        const HRESULT hr = Callback(*entry, value);
        // Puts made before a failing one are not undone.
        if (FAILED(hr)) return hr;
    }
    return S_OK;
}

// Passes the value as text whatever type the map gives; converting it is left to the object.
HRESULT CXMLParsing::Callback(const ExtendedPropertyMapEntry& entry, const std::u16string& value) {
    if (m_pObject == nullptr) return E_UNEXPECTED;
    VARIANT argument;
    argument.vt = VT_BSTR;
    argument.bstrVal = SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
    com::VariantHolder holder(argument);
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters;
    parameters.rgvarg = holder.get();
    parameters.rgdispidNamedArgs = &named;
    parameters.cArgs = 1;
    parameters.cNamedArgs = 1;
    return m_pObject->Invoke(entry.dispid, IID_NULL, 0, DISPATCH_PROPERTYPUT, &parameters, nullptr, nullptr, nullptr);
}

HRESULT CXMLParsing::SaveProperties(BSTR* pbsXml) {
    if (pbsXml == nullptr) return E_POINTER;
    *pbsXml = nullptr;
    if (m_pObject == nullptr) return E_UNEXPECTED;
    QString xml;
    QXmlStreamWriter writer(&xml);
    // No document start is written, so the text begins directly with the root element and has no
    // XML declaration.
    writer.writeStartElement(QLatin1String(kRoot));
    for (const ExtendedPropertyMapEntry* entry = m_pMap; entry != nullptr && entry->pszName != nullptr; ++entry) {
        com::VariantHolder value;
        DISPPARAMS none;
        HRESULT hr = m_pObject->Invoke(entry->dispid, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, value.get(), nullptr,
                                       nullptr);
        if (SUCCEEDED(hr)) hr = VariantChangeType(value.get(), value.get(), 0, VT_BSTR);
        // One property that cannot be read or turned into text fails the whole save, and the
        // caller's pointer stays null.
        if (FAILED(hr)) return hr;
        writer.writeStartElement(QLatin1String(kProperty));
        writer.writeAttribute(QLatin1String(kName), QString::fromUtf8(entry->pszName));
        writer.writeCharacters(qstringOf(com::bstrView(value->bstrVal)));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    *pbsXml = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(xml.utf16()), static_cast<UINT>(xml.size()));
    return *pbsXml != nullptr || xml.isEmpty() ? S_OK : E_OUTOFMEMORY;
}
