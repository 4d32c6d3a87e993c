#pragma once
// The one program that works on a data folder: a lock on a file inside the folder, held while the object
// lives. The lock belongs to the folder itself, so a second program finds it through any path to the
// folder (a link, another spelling) and whatever runtime folder its session has.

#include <string>

class DataFolderLock {
public:
    enum class Result { Taken, HeldElsewhere, Failed };

    DataFolderLock() = default;
    ~DataFolderLock() { Release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // The folder ends with a separator; fileName names the lock file in it, the same for every program
    // that shares the folder. Failed when the lock file cannot be made or locked; GetError then says why.
    Result Take(const std::string& folder, const std::string& fileName);
    void Release();
    bool IsHeld() const { return m_fd >= 0; }
    // The errno of the last Take that failed; 0 after one that did not.
    int GetError() const { return m_error; }

private:
    int m_fd = -1;
    int m_error = 0;
};
