#pragma once
// Byte fixtures for archive tests: hex text to bytes, what a storing archive writes, and what a loading
// archive throws.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "mfc/CArchive.h"
#include "mfc/CArchiveException.h"
#include "mfc/CMemFile.h"

namespace archive_bytes {

using Bytes = std::vector<BYTE>;

// "01 ff 4a" or "01ff4a"; everything but hex digits is ignored, so fields can be spaced and commented.
inline Bytes hex(const std::string& text) {
    Bytes out;
    int high = -1;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) continue;
        const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<BYTE>(high * 16 + v));
            high = -1;
        }
    }
    return out;
}

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes contentsOf(CMemFile& file) {
    Bytes out(static_cast<std::size_t>(file.GetLength()));
    file.SeekToBegin();
    if (!out.empty()) file.Read(out.data(), static_cast<UINT>(out.size()));
    return out;
}

// What a storing archive writes.
inline Bytes stored(const std::function<void(CArchive&)>& write) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    return contentsOf(file);
}

// A memory file holding a copy of the bytes, ready to load from.
inline void fill(CMemFile& file, const Bytes& bytes) {
    if (!bytes.empty()) file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
}

// Runs the load and answers the cause of the CArchiveException it threw (deleted here), or -1 when it
// threw none. Any other exception fails the test and answers -2.
inline int archiveFailure(const Bytes& bytes, const std::function<void(CArchive&)>& read) {
    CMemFile file;
    fill(file, bytes);
    CArchive ar(&file, CArchive::load);
    try {
        read(ar);
    } catch (CArchiveException* e) {
        const int cause = e->m_cause;
        e->Delete();
        ar.Abort();
        return cause;
    } catch (CException* e) {
        ADD_FAILURE() << "unexpected exception of class " << e->GetRuntimeClass()->m_lpszClassName;
        e->Delete();
        ar.Abort();
        return -2;
    }
    ar.Close();
    return -1;
}

}  // namespace archive_bytes
