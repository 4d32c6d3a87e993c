#pragma once
// Helpers of the data model tests: hex fixtures, archives over memory files, caught archive errors, and
// the application's resource library as the current resource module.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "mfc/AfxMessageBox.h"
#include "mfc/CArchive.h"
#include "mfc/CMemFile.h"
#include "mfc/ResourceHandle.h"
#include "win32/Module.h"

namespace model_test {

using Bytes = std::vector<BYTE>;

// "01 ff 4a"; everything that is not a hex digit is ignored, so fields can be spaced and commented.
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

// What a storing archive writes.
inline Bytes stored(const std::function<void(CArchive&)>& write) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    Bytes out(static_cast<std::size_t>(file.GetLength()));
    file.SeekToBegin();
    if (!out.empty()) file.Read(out.data(), static_cast<UINT>(out.size()));
    return out;
}

// Loads from the bytes; the cause of the archive exception thrown, or -1 when none was.
inline int loadCause(const Bytes& bytes, const std::function<void(CArchive&)>& read) {
    CMemFile file;
    if (!bytes.empty()) file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    try {
        read(ar);
    } catch (CException* e) {
        auto* archiveError = DYNAMIC_DOWNCAST(CArchiveException, e);
        const int cause = archiveError ? archiveError->m_cause : CArchiveException::none;
        e->Delete();
        ar.Abort();
        EXPECT_NE(archiveError, nullptr) << "not an archive exception";
        return cause;
    }
    ar.Close();
    return -1;
}

inline void load(const Bytes& bytes, const std::function<void(CArchive&)>& read) {
    ASSERT_EQ(loadCause(bytes, read), -1) << "loading threw";
}

// ZeltLumetra is the current resource module while a test runs; message boxes start unrecorded.
class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = AfxGetResourceHandle();
        m_texts = LoadLibrary("ZeltLumetra.dll");
        ASSERT_NE(m_texts, nullptr);
        AfxSetResourceHandle(m_texts);
        AfxClearMessageBoxRecords();
    }
    void TearDown() override {
        AfxSetResourceHandle(m_previous);
        if (m_texts != nullptr) FreeLibrary(m_texts);
        AfxClearMessageBoxRecords();
    }

    static std::vector<CString> messageTexts() {
        std::vector<CString> texts;
        for (const auto& record : AfxGetMessageBoxRecords()) texts.push_back(record.text);
        return texts;
    }

    static CString text(UINT id) {
        CString s;
        s.LoadString(id);
        return s;
    }

private:
    HINSTANCE m_previous = nullptr;
    HMODULE m_texts = nullptr;
};

}  // namespace model_test
