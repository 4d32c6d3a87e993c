/*
 * Keeps a current drive and directory and completes file names against them. SetPartners seeds
 * both from the partners' special values; ResolvePath then refreshes them from the ordinary values
 * before each resolution and passes them to the static ResolveAgainst, which works on text plus a
 * volume lookup. A failed read leaves the last known drive or directory in force, starting with
 * the constructor's defaults.
 */
#include "CMmemDriver.h"

#include <QDir>
#include <memory>

#include "MmemPathText.h"
#include "generator/componentshell/QStringBstr.h"
#include "generator/database/CDbParStringScalar.h"
#include "generator/database/DbAccessResult.h"

namespace {

// The partner's string parameter: its special value 3 or its value. False, and text untouched, when the
// partner is missing, is no parameter, or refuses the read.
bool readPartner(IUnknown* pPartner, bool bSpecial, CBtString& text) {
    // A null partner is an expected state, since either one may be absent, and counts as a failed
    // read.
    if (pPartner == nullptr) return false;
    CSmartPtr<IBTDatabaseGroupNavigation> navigation;
    if (FAILED(navigation.QueryFrom(pPartner, IID_IBTDatabaseGroupNavigation))) return false;
    try {
        CDbParStringScalar parameter(navigation, CBtString(u""), 0);
        if (!bSpecial) {
            text = parameter.Val();
            return true;
        }
        CBtString special;
        long state = 0;
        // The special value is read into a local first, so text keeps its old content if the
        // parameter has none.
        if (!parameter.Special(3, special, state)) return false;
        text = special;
        return true;
    } catch (CDbAccessResult* refusal) {
        // The database throws its refusal as a heap pointer, so the catch block takes ownership to
        // free it.
        std::unique_ptr<CDbAccessResult> owned(refusal);
        return false;
    }
}

}  // namespace

CMmemDriver::CMmemDriver() : m_bstrCurrentDrive(u"D:"), m_bstrCurrentDirectory(u"\\") {}

void CMmemDriver::SetPartners(IUnknown* pDrivePartner, IUnknown* pDirectoryPartner) {
    m_pDrivePartner = pDrivePartner;
    m_pDirectoryPartner = pDirectoryPartner;
    m_bstrUnused.Empty();
    // The results are ignored on purpose of the fallback: when a read fails, the member keeps its
    // previous value.
    readPartner(m_pDrivePartner, true, m_bstrCurrentDrive);
    readPartner(m_pDirectoryPartner, true, m_bstrCurrentDirectory);
}

CBtString CMmemDriver::ResolvePath(BSTR bstrName) {
    CBtString text;
    if (readPartner(m_pDrivePartner, false, text)) {
        m_bstrCurrentDrive = BstrFromQString(ToBackslashes(QStringFromBstr(text)));
    }
    if (readPartner(m_pDirectoryPartner, false, text)) {
        m_bstrCurrentDirectory = BstrFromQString(ToBackslashes(QStringFromBstr(text)));
    }
    return BstrFromQString(ResolveAgainst(QStringFromBstr(bstrName), QStringFromBstr(m_bstrCurrentDrive),
                                          QStringFromBstr(m_bstrCurrentDirectory)));
}

QString CMmemDriver::ResolveAgainst(const QString& fileName, const QString& currentDrive,
                                    const QString& currentDirectory) {
    const QString name = CleanPath(fileName);
    QString drive;
    QString directory;
    QString root;
    if (name.isEmpty()) {
        // An empty name stands for the current directory itself.
        drive = currentDrive;
        directory = currentDirectory;
    } else if (!IsUncPath(name) && !HasDriveLetter(name)) {
        drive = currentDrive;
        QString slashed = name;
        slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // With directory "\media", the name "sub\a.txt" becomes "\media\sub\a.txt", while the
        // rooted "\a.txt" replaces the directory and keeps the current drive.
        directory = QDir::isRelativePath(slashed) ? JoinPath(currentDirectory, name) : CleanPath(name);
    } else if (FindVolumeRoot(name, root)) {
        drive = root;
        directory = name.mid(root.size());
        // A bare "D:" leaves nothing after the root, so the separator is added here and the result
        // is "D:\".
        if (!directory.startsWith(QLatin1Char('\\'))) directory.prepend(QLatin1Char('\\'));
    } else if (IsUncPath(name)) {
        // A network share is no volume here: the name keeps its network form rather than being read as
        // a folder of the current drive.
        directory = name;
    } else {
        drive = currentDrive;
        directory = name;
    }

    // Cleaning after the join resolves parent steps across the seam: "\media" joined with "..\x"
    // becomes "\x".
    directory = StripTrailingSeparators(CleanPath(directory));
    QString pattern;
    const bool bPattern = SplitWildcard(directory, pattern);
    const QString full = drive + directory;
    // For "D:" and "\x\*.wv" the split gives "\x" and "*.wv", and the join returns "D:\x\*.wv".
    return bPattern ? JoinPath(full, pattern) : full;
}
