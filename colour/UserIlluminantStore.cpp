#include "UserIlluminantStore.h"

#include <algorithm>
#include <exception>
#include <mutex>

#include "mfc/CArchive.h"
#include "mfc/CFile.h"
#include "win32/Module.h"

UserIlluminantStore* UserIlluminantStore::s_instance = nullptr;
int UserIlluminantStore::s_users = 0;

namespace {

constexpr int kArchiveBuffer = 4096;

// Calculators on several threads share the one store: its count, its creation and deletion, and loading,
// storing and changing its entries happen under this lock.
std::mutex& storeLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

UserIlluminantStore* UserIlluminantStore::Acquire() {
    const std::lock_guard<std::mutex> hold(storeLock());
    if (s_instance == nullptr)
        s_instance = new UserIlluminantStore;
    ++s_users;
    return s_instance;
}

void UserIlluminantStore::Release() {
    const std::lock_guard<std::mutex> hold(storeLock());
    if (s_users <= 0)
        return;
    if (--s_users == 0) {
        delete s_instance;
        s_instance = nullptr;
    }
}

double* UserIlluminantStore::GetIlluminant(int n, CString& name) {
    if (n < 1 || n > kEntries) {
        name.Empty();
        return nullptr;
    }
    const std::lock_guard<std::mutex> hold(storeLock());
    name = m_entries[n - 1].name;
    return m_entries[n - 1].spectrum;
}

bool UserIlluminantStore::SetIlluminant(int n, const CString& name, const double* spd) {
    if (n < 1 || n > kEntries || spd == nullptr)
        return false;
    const std::lock_guard<std::mutex> hold(storeLock());
    Entry& entry = m_entries[n - 1];
    entry.name = name;
    std::copy(spd, spd + kPoints, entry.spectrum);
    return true;
}

void UserIlluminantStore::clearFrom(int first) {
    for (int i = first; i < kEntries; ++i)
        m_entries[i] = Entry{};
}

void UserIlluminantStore::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        for (const Entry& entry : m_entries) {
            ar << entry.name;
            for (double value : entry.spectrum)
                ar << value;
        }
        return;
    }
    int done = 0;
    try {
        for (; done < kEntries; ++done) {
            // Read into a spare record so that a file cut inside an entry leaves no half entry behind.
            Entry entry;
            ar >> entry.name;
            for (double& value : entry.spectrum)
                ar >> value;
            m_entries[done] = entry;
        }
    } catch (...) {
        clearFrom(done);
        throw;
    }
}

CString UserIlluminantStore::GetFolderPath() {
    // The file lives beside the library on Windows; here the application's writable data folder
    // stands in for that place.
    return CString(lumetraHome());
}

CString UserIlluminantStore::GetFilePath() { return GetFolderPath() + "UserIlluminant"; }

void UserIlluminantStore::LoadFromFile() {
    const std::lock_guard<std::mutex> hold(storeLock());
    CFile file;
    if (!file.Open(GetFilePath(), CFile::modeRead | CFile::typeBinary | CFile::shareDenyWrite))
        return;
    try {
        CArchive ar(&file, CArchive::load, kArchiveBuffer);
        Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        // A damaged file: what was read stays, the rest is empty, and the file is left as it is.
        e->Delete();
    } catch (const std::exception&) {
        // A length field beyond reason may fail to allocate; the file is just as damaged.
    }
    file.Abort();
}

bool UserIlluminantStore::SaveToFile() {
    const std::lock_guard<std::mutex> hold(storeLock());
    CFile file;
    if (!file.Open(GetFilePath(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary | CFile::shareExclusive))
        return false;
    try {
        CArchive ar(&file, CArchive::store, kArchiveBuffer);
        Serialize(ar);
        ar.Close();
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        return false;
    }
    return true;
}
