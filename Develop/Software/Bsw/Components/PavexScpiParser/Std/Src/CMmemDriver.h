#pragma once
// Turns the file name of a remote command into an absolute Windows name: relative to the instrument's
// current drive and directory, with a drive letter, as a network name, or with a wildcard last part. The
// current drive and directory are two string parameters of the mass-memory partners; without them "D:"
// and "\" apply.

#include <QString>

#include "generator/CBtString.h"
#include "generator/CSmartPtr.h"

// The linkage partners of the current drive and the current directory.
inline constexpr GUID kMmemDrivePartnerId = com::guid("{EA7F7B54-95B6-11D7-8259-00B0D0D4F3D0}");
inline constexpr GUID kMmemDirectoryPartnerId = com::guid("{EA7F7B55-95B6-11D7-8259-00B0D0D4F3D0}");

class CMmemDriver {
public:
    CMmemDriver();

    // Either may be null. Takes the partners' special value 3 as the current drive and directory.
    void SetPartners(IUnknown* pDrivePartner, IUnknown* pDirectoryPartner);

    // The absolute name, read against the partners' current values.
    CBtString ResolvePath(BSTR bstrName);
    // The absolute name of a file name given against a current drive and directory.
    static QString ResolveAgainst(const QString& name, const QString& currentDrive, const QString& currentDirectory);

    const CBtString& CurrentDrive() const { return m_bstrCurrentDrive; }
    const CBtString& CurrentDirectory() const { return m_bstrCurrentDirectory; }

private:
    CSmartPtr<IUnknown> m_pDrivePartner;
    CSmartPtr<IUnknown> m_pDirectoryPartner;
    CBtString m_bstrCurrentDrive;
    CBtString m_bstrCurrentDirectory;
    CBtString m_bstrUnused;
};
