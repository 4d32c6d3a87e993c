#pragma once
// The three user-defined illuminants (codes 101 .. 103), one store per process shared by every
// calculator, counted by its users, and kept in the file "UserIlluminant" in the application's data
// folder: three records (name as an archive string, 401 doubles from 380 to 780 nm), no header.
//
// Calculators on several threads may acquire and release it together; an entry's values are read
// through the pointer GetIlluminant gives, so changing an entry while another thread calculates with it
// is the caller's to avoid.

#include "mfc/CObject.h"
#include "mfc/CString.h"

class UserIlluminantStore : public CObject {
public:
    static constexpr int kEntries = 3;
    static constexpr int kPoints = 401;

    // The one store, created by the first caller; each Acquire is balanced by one Release, and the last
    // Release deletes the store.
    static UserIlluminantStore* Acquire();
    static void Release();

    // Entry n (1 .. 3): its name, and its 401 values, which stay owned by the store. A number outside
    // 1 .. 3 gives null and an empty name.
    double* GetIlluminant(int n, CString& name);
    // Copies the name and 401 values into entry n; false, with nothing changed, for a number outside
    // 1 .. 3 or a null spectrum.
    bool SetIlluminant(int n, const CString& name, const double* spd);

    // Loads or stores the three records. A load that fails part way keeps the entries it completed,
    // empties the others and lets the archive's exception go on.
    void Serialize(CArchive& ar) override;

    static CString GetFolderPath();
    static CString GetFilePath();

    // Reads the file into the store; the store keeps its entries when there is no file, and a damaged
    // file gives what could be read of it. Never throws, never writes.
    void LoadFromFile();
    // Rewrites the file with all three entries; false when it cannot be written (the entries stay).
    bool SaveToFile();

private:
    struct Entry {
        CString name;
        double spectrum[kPoints] = {};  // never set: no light
    };

    UserIlluminantStore() = default;
    void clearFrom(int first);

    Entry m_entries[kEntries];

    static UserIlluminantStore* s_instance;
    static int s_users;
};
