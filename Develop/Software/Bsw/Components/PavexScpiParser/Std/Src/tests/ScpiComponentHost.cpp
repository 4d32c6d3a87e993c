/*
 * Builds the parser component together with the surroundings it needs, and takes them down again.
 * Start goes from the root object through the database, its partner links and the management
 * service to the component, each step using what earlier ones left in the members. Stop goes back
 * through those members and skips the calls for parts that are not there, so it also clears up
 * after a Start that gave up half way.
 */
#include "ScpiComponentHost.h"

#include "generator/database/CParameterDatabase.h"
#include "generator/database/DatabaseDescription.h"
#include "generator/scpi/ScpiServiceInstall.h"

namespace scpicomponent {

bool ScpiComponentHost::Start(const std::string& text, std::string& error) {
    m_root.Attach(CBtRootObject::Create());
    CDatabaseDescription description;
    if (!ParseDatabaseDescription(text, description, error)) return false;
    m_database.Attach(CParameterDatabase::Create(description, error));
    if (m_database == nullptr || FAILED(m_control.QueryFrom(m_database, IID_IBTTransactionControl))) return false;
    m_linkage.Attach(CBtLinkage::Create());
    for (const GUID& id : kPartnerIds) {
        if (FAILED(m_linkage->SetPartner(id, m_database))) return false;
    }
    error = "the component";
    if (BtInstallScpiParserManagement(RootUnknown(), &m_service) != S_OK) return false;
    if (CBTPavexScpiParser::CreateInstance(IID_IBTScpiCommandHandler, reinterpret_cast<void**>(&m_handler)) != S_OK) {
        return false;
    }
    // A borrowed pointer with no reference of its own: m_handler keeps the object alive, so Stop
    // clears this one before it releases the handler.
    m_component = static_cast<CBTPavexScpiParser*>(m_handler.GetInterfacePtr());
    CSmartPtr<IBTComponentManagement> management;
    if (FAILED(management.QueryFrom(m_handler, IID_IBTComponentManagement)) ||
        management->PutReferences(m_linkage, RootUnknown(), nullptr, 0, nullptr) != S_OK) {
        return false;
    }
    error.clear();
    return m_component->Activate() == S_OK;
}

void ScpiComponentHost::Stop() {
    if (m_component != nullptr && m_component->IsActivated()) m_component->Deactivate();
    m_component = nullptr;
    m_handler.Release();
    // Removal goes through the root, so it has to come before m_root is released.
    if (m_service != nullptr) BtRemoveScpiParserManagement(RootUnknown());
    m_service.Release();
    m_linkage.Release();
    m_control.Release();
    m_database.Release();
    m_root.Release();
}

}  // namespace scpicomponent
