/*
 * Runs the remote-command component in the test process and exchanges text with it. Start loads
 * and links the databases, installs the parser service, activates the component and opens a client
 * context, through which Send and Errors then talk. Stop takes this down from the context back to
 * the root and copes with a Start that broke off.
 */
#include "ScpiOnDatabases.h"

#include "ScpiTestComponent.h"
#include "generator/scpi/ScpiServiceInstall.h"

namespace hosttest {

std::string DatabaseFolder() { return PAVEX_DATABASE_FOLDER; }

bool ScpiOnDatabases::Start(std::string& error) {
    m_root.Attach(CBtRootObject::Create());
    m_linkage.Attach(CBtLinkage::Create());
    if (!m_databases.Load(DatabaseFolder(), error))
        return false;
    m_databases.Link(*m_linkage);
    error = "the parser service or the component";
    IUnknown* root = static_cast<IBTInterfaceRegistration*>(m_root);
    if (BtInstallScpiParserManagement(root, &m_service) != S_OK)
        return false;
    if (CBTPavexScpiParser::CreateInstance(IID_IBTScpiCommandHandler, reinterpret_cast<void**>(&m_handler)) != S_OK) {
        return false;
    }
    // A borrowed pointer: m_handler holds the reference, so Stop clears this one before releasing
    // the handler.
    m_component = static_cast<CBTPavexScpiParser*>(m_handler.GetInterfacePtr());
    CSmartPtr<IBTComponentManagement> management;
    if (FAILED(management.QueryFrom(m_handler, IID_IBTComponentManagement)) ||
        management->PutReferences(m_linkage, root, nullptr, 0, nullptr) != S_OK || m_component->Activate() != S_OK ||
        m_service->CreateClientContext(&m_context) != S_OK) {
        return false;
    }
    error.clear();
    return true;
}

void ScpiOnDatabases::Stop() {
    m_context.Release();
    if (m_component != nullptr && m_component->IsActivated())
        m_component->Deactivate();
    m_component = nullptr;
    m_handler.Release();
    if (m_service != nullptr)
        BtRemoveScpiParserManagement(static_cast<IBTInterfaceRegistration*>(m_root));
    m_service.Release();
    if (m_linkage != nullptr)
        m_databases.Unlink(*m_linkage);
    m_databases.Clear();
    m_linkage.Release();
    m_root.Release();
}

std::string ScpiOnDatabases::Send(std::string_view message) {
    std::string response = scpitest::Exchange(m_context, std::string(message) + "\n");
    if (!response.empty() && response.back() == '\n')
        response.pop_back();
    return response;
}

std::vector<int> ScpiOnDatabases::Errors() {
    std::vector<int> numbers;
    // The limit of 40 ends the loop even if the component keeps reporting errors.
    for (int i = 0; i < 40; ++i) {
        // stoi reads the leading number and ignores the text after it: an answer of
        // -113,"Undefined header" gives -113.
        const int number = std::stoi(Send("SYST:ERR?"));
        if (number == 0)
            break;
        numbers.push_back(number);
    }
    return numbers;
}

}  // namespace hosttest
