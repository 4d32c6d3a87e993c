#pragma once
// The generator's parameter databases as a host loads them from their descriptions, and the partners the
// components find of them through the linkage, by object GUID:
//   the application tasks of PavexFSoft: the AV player, AV generator, setup and global databases;
//   PavexScpiParser: the global database (instrument selection, remote state; also the id it only holds),
//   the AV player, the AV generator and the setup database (network, service and test parameters), and
//   the mass memory's current drive and directory, each one parameter of the global database;
//   the front panel: the global database, whose "MappedGroups:" paths it reads and writes.

#include <map>
#include <string>

#include "CParameterDatabase.h"
#include "generator/Linkage.h"

namespace pavexhost {

// Application keys of IBTFSoftCommand, which also name the databases.
inline constexpr long kAvGeneratorKey = 10;
inline constexpr long kAvPlayerKey = 2030;
inline constexpr long kSetupKey = 300;
inline constexpr long kCurrentApplicationKey = 2099;

struct DatabaseEntry {
    const char* pszFile;
    long iKey;
    // The database's plug-in bindings (its rules and the parameters a plug-in function fills), kept
    // apart so that the parameters alone can be loaded where no plug-in is at hand; null: none.
    const char* pszPluginFile;
};
// The applications in the order they are activated; the global database last.
inline constexpr DatabaseEntry kDatabaseFiles[] = {
    {"AVPlayer.json", kAvPlayerKey, "AVPlayerRules.json"},
    {"AVGenerator.json", kAvGeneratorKey, "AVGeneratorRules.json"},
    {"SetupTask.json", kSetupKey, nullptr},
    {"Global.json", kCurrentApplicationKey, nullptr},
};

// The description of a database with its plug-in bindings merged in; false with the file and the reason.
bool LoadPavexDatabaseDescription(const std::string& folder, const DatabaseEntry& entry,
                                  CDatabaseDescription& description, std::string& error);

class CPavexDatabases {
public:
    CPavexDatabases() = default;
    CPavexDatabases(const CPavexDatabases&) = delete;
    CPavexDatabases& operator=(const CPavexDatabases&) = delete;

    // Loads every database of the folder (data/pavex/database) with its plug-in bindings; false with the
    // file and the reason. The plug-ins are loaded from the program's folder.
    bool Load(const std::string& folder, std::string& error);
    // Publishes every partner on the linkage.
    void Link(CBtLinkage& linkage) const;
    void Unlink(CBtLinkage& linkage) const;
    void Clear();

    // The database of an application key (2099: the global one), or null.
    CParameterDatabase* Database(long iKey) const;
    const std::map<long, CSmartPtr<CParameterDatabase>>& All() const { return m_databases; }

private:
    struct Partner {
        GUID objectGuid;
        CSmartPtr<IBTDatabaseGroupNavigation> navigation;
    };
    std::map<long, CSmartPtr<CParameterDatabase>> m_databases;
    std::vector<Partner> m_partners;
};

}  // namespace pavexhost
