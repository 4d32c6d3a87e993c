/*
 * Builds the parameter databases from their description files and keeps them by application key,
 * together with a list of partners that expose them by GUID. Load merges each description with its
 * plug-in bindings, creates the databases and then resolves the partner table against them. Link
 * and Unlink walk that list to publish and withdraw the partners. A failed Load leaves both
 * collections empty.
 */
#include "CPavexDatabases.h"

#include <memory>

#include "CDbGroupNavigation.h"
#include "DbAccessResult.h"

namespace pavexhost {

namespace {

struct PartnerId {
    GUID objectGuid;
    long iKey;            // the database
    const char* pszPath;  // null: the whole database; else the one parameter the partner stands for
};
constexpr PartnerId kPartners[] = {
    {com::guid("{DF93E025-D5BD-4BA9-BFE4-778290E12AE2}"), kAvPlayerKey, nullptr},
    {com::guid("{C63E8B2A-295F-4732-9C42-D3308056642B}"), kAvGeneratorKey, nullptr},
    {com::guid("{0FB7707A-AFD8-44FB-8577-100DC7CEF529}"), kSetupKey, nullptr},
    {com::guid("{B3426722-868B-4887-80ED-1E78FF694ADB}"), kSetupKey, nullptr},
    {com::guid("{10F9F81D-AA51-46A8-89F2-468849C8ACBF}"), kCurrentApplicationKey, nullptr},
    {com::guid("{0FBF9846-46AA-4287-8E5F-DCB15B45590B}"), kCurrentApplicationKey, nullptr},
    {com::guid("{B93FC9F5-7E98-4986-9789-DA464AD2C3C7}"), kCurrentApplicationKey, nullptr},
    {com::guid("{EA7F7B54-95B6-11D7-8259-00B0D0D4F3D0}"), kCurrentApplicationKey, "MassMemory:CurrentDrive"},
    {com::guid("{EA7F7B55-95B6-11D7-8259-00B0D0D4F3D0}"), kCurrentApplicationKey, "MassMemory:CurrentDirectory"},
};

}  // namespace

// On failure the description may already hold part of the bindings, so a caller has to discard it.
bool LoadPavexDatabaseDescription(const std::string& folder, const DatabaseEntry& entry,
                                  CDatabaseDescription& description, std::string& error) {
    std::string message;
    if (!LoadDatabaseDescription(folder + "/" + entry.pszFile, description, message)) {
        error = std::string(entry.pszFile) + ": " + message;
        return false;
    }
    if (entry.pszPluginFile == nullptr)
        return true;
    CDatabaseDescription bindings;
    if (!LoadDatabaseDescription(folder + "/" + entry.pszPluginFile, bindings, message)) {
        error = std::string(entry.pszPluginFile) + ": " + message;
        return false;
    }
    // Bindings name the database they belong to; a mismatch stops the load before anything is
    // merged.
    if (bindings.name != description.name) {
        error = std::string(entry.pszPluginFile) + ": bindings of \"" + bindings.name + "\", not of \"" +
                description.name + "\"";
        return false;
    }
    for (auto& [path, parameter] : bindings.parameters) {
        // emplace does not overwrite: a path present in both files fails the load instead of one
        // description silently winning.
        if (!description.parameters.emplace(path, std::move(parameter)).second) {
            error = std::string(entry.pszPluginFile) + ": " + path + ": described twice";
            return false;
        }
    }
    description.rules.insert(description.rules.end(), bindings.rules.begin(), bindings.rules.end());
    return true;
}

bool CPavexDatabases::Load(const std::string& folder, std::string& error) {
    Clear();
    for (const DatabaseEntry& entry : kDatabaseFiles) {
        CDatabaseDescription description;
        std::string message;
        CSmartPtr<CParameterDatabase> database;
        // The error is already filled when the description fails; only a failure of Create needs
        // its message prefixed with the file.
        if (LoadPavexDatabaseDescription(folder, entry, description, error)) {
            database.Attach(CParameterDatabase::Create(description, message));
            if (database == nullptr)
                error = std::string(entry.pszFile) + ": " + message;
        }
        if (database == nullptr) {
            Clear();
            return false;
        }
        m_databases[entry.iKey] = database;
    }
    for (const PartnerId& id : kPartners) {
        // Each key in kPartners also occurs in kDatabaseFiles, so this lookup finds a loaded
        // database. A partner with a key outside that table would insert a null entry here.
        CParameterDatabase* database = m_databases[id.iKey];
        Partner partner{id.objectGuid, {}};
        if (id.pszPath == nullptr) {
            partner.navigation = static_cast<IBTDatabaseGroupNavigation*>(database);
        } else {
            try {
                // Create reports a missing path by throwing a heap object, which the handler takes
                // into a unique_ptr so that it is freed.
                partner.navigation.Attach(CDbGroupNavigation::Create(database, id.pszPath));
            } catch (CDbAccessResult* refusal) {
                std::unique_ptr<CDbAccessResult> owned(refusal);
                // The message needs the database's name, so it is composed before Clear lets the
                // databases go.
                error = database->Name() + ": no parameter " + id.pszPath;
                Clear();
                return false;
            }
        }
        m_partners.push_back(std::move(partner));
    }
    return true;
}

void CPavexDatabases::Link(CBtLinkage& linkage) const {
    for (const Partner& partner : m_partners)
        linkage.SetPartner(partner.objectGuid, partner.navigation);
}

// Works from the partner list, so it has to run before Clear; afterwards there would be no GUIDs
// left to remove.
void CPavexDatabases::Unlink(CBtLinkage& linkage) const {
    for (const Partner& partner : m_partners)
        linkage.RemovePartner(partner.objectGuid);
}

void CPavexDatabases::Clear() {
    m_partners.clear();
    m_databases.clear();
}

// The pointer carries no reference of its own: a caller that keeps it past Clear or another Load
// must hold one.
CParameterDatabase* CPavexDatabases::Database(long iKey) const {
    const auto found = m_databases.find(iKey);
    return found == m_databases.end() ? nullptr : found->second.GetInterfacePtr();
}

}  // namespace pavexhost
