#pragma once
// The application globals in the parameter database: the names of the applications and the current
// application. The database is found once, through the linkage of the first object's component, and
// shared by all objects until the last one goes. GUI thread only.
//
// Platform failures raise the platform error; a refused parameter access throws the database's result.
// Without a database every access is skipped.

#include <QString>
#include <QStringList>

#include "com/Guid.h"
#include "generator/CSmartPtr.h"
#include "generator/database/DatabaseInterfaces.h"

namespace BtKorrinMMIMain {

// The linkage partner that is the parameter database.
inline constexpr GUID kDatabasePartnerGuid = com::guid("{B93FC9F5-7E98-4986-9789-DA464AD2C3C7}");
// The interface an ancestor of the component offers the front panel.
inline constexpr IID kFrontPanelParentIid = com::guid("{39A56C61-7B4A-11D5-B33A-00C04F306F7E}");

inline constexpr const char* kApplicationNamesPath = "MappedGroups:ApplicData:ApplicationNames";
inline constexpr const char* kCurrentApplicationPath = "MappedGroups:ApplicDataSaveRecall:CurrentApplication";

class CKorrinGlobalsAccess {
public:
    explicit CKorrinGlobalsAccess(IUnknown* pComponent);
    virtual ~CKorrinGlobalsAccess();
    CKorrinGlobalsAccess(const CKorrinGlobalsAccess&) = delete;
    CKorrinGlobalsAccess& operator=(const CKorrinGlobalsAccess&) = delete;

    QString GetCurrentApplication();
    QStringList GetApplicationNames();
    // The current application's place in the names (first exact match), -1 when it is not there.
    int GetCurrentApplicationIndex();
    // Makes the name at index current; an index outside the names writes nothing.
    void SetCurrentApplicationIndex(int index);

private:
    static void findDatabase(IUnknown* pComponent);
    static void releaseInstance();

    GUID m_guidObject = GUID_NULL;
    CSmartPtr<IUnknown> m_pComponent;

    static int s_iInstanceCount;
    static CSmartPtr<IBTDatabaseGroupNavigation> s_pDatabase;
};

}  // namespace BtKorrinMMIMain
