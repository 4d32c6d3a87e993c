/*
 * Collects the distinct picture paths of the records, gives each a unique stored name and sorts
 * them into storage order. Each use remembers its record, original path and file index, which lets
 * the records be switched to the stored names and back. The records are held by plain pointer and
 * must outlive the switched state, since the destructor also restores them.
 */
#include "PackagePictures.h"

#include <algorithm>
#include <numeric>

#include "CBaseData.h"
#include "PathParts.h"

namespace {

// Stored names are compared as Windows compares file names.
bool NameTaken(const std::vector<PackagePicture>& files, const CString& storedName) {
    return std::any_of(files.begin(), files.end(),
                       [&](const PackagePicture& p) { return p.storedName.CompareNoCase(storedName) == 0; });
}

}  // namespace

PackagePictures::PackagePictures(const std::vector<CBaseData*>& records, const CString& base) {
    std::vector<PackagePicture> named;
    std::vector<std::size_t> lastUse;
    for (CBaseData* record : records) {
        const CString path = record->GetPicturePath();
        if (path.IsEmpty()) continue;
        auto it = std::find_if(named.begin(), named.end(), [&](const PackagePicture& p) { return p.path == path; });
        // For a new path this is the size of the list, the very index the push_back below fills.
        std::size_t file = static_cast<std::size_t>(it - named.begin());
        if (it == named.end()) {
            CString name = path_parts::FileNameOf(path);
            CString stored = ".\\" + base + "\\" + name;
            while (NameTaken(named, stored)) {
                const int dot = name.ReverseFind('.');
                const CString extension = dot < 0 ? CString() : name.Mid(dot);
                // A taken "photo.jpg" becomes "photo001.jpg", then "photo001001.jpg" if that is
                // taken too. The max keeps the count from going negative for names under four
                // characters.
                name = name.Left(std::max(0, name.GetLength() - 4)) + "001" + extension;
                stored = ".\\" + name;
            }
            named.push_back({path, stored});
            lastUse.push_back(0);
        }
        // Overwritten at each use, so the last one remains.
        lastUse[file] = m_uses.size();
        m_uses.push_back({record, path, file});
    }
    // Storage order: by the last record that points to each file.
    std::vector<std::size_t> order(named.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Uses A, B, A give A the last use 2 and B 1, so B is stored first. No two files share a last
    // use, so the order is unambiguous.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return lastUse[a] < lastUse[b]; });
    std::vector<std::size_t> position(named.size());
    m_files.clear();
    for (std::size_t i = 0; i < order.size(); ++i) {
        position[order[i]] = i;
        m_files.push_back(named[order[i]]);
    }
    // The uses still hold indices in order of first appearance; they must follow the sorted list.
    for (Use& use : m_uses) use.file = position[use.file];
}

PackagePictures::~PackagePictures() { RestoreRecords(); }

void PackagePictures::PointRecordsToStoredNames() {
    for (const Use& use : m_uses) use.record->SetPicturePath(m_files[use.file].storedName);
    m_pointed = true;
}

void PackagePictures::RestoreRecords() {
    // Makes a second call harmless, such as the destructor's after an explicit restore.
    if (!m_pointed) return;
    for (const Use& use : m_uses) use.record->SetPicturePath(use.path);
    m_pointed = false;
}
