#pragma once
// Helpers of the data model tests: hex fixtures, archives over memory files, caught archive errors, and
// the application's resource library as the current resource module.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CArchive.h"
#include "mfc/CMemFile.h"
#include "mfc/ResourceHandle.h"
#include "win32/Module.h"

namespace model_test {

using archive_bytes::Bytes;
using archive_bytes::hex;
using archive_bytes::operator+;
using archive_bytes::stored;

// The bytes of a file (none when it cannot be read), and a file made of bytes.
inline Bytes fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void writeFileBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Loads from the bytes; the cause of the archive exception thrown, or -1 when none was.
inline int loadCause(const Bytes& bytes, const std::function<void(CArchive&)>& read) {
    return archive_bytes::archiveFailure(bytes, read);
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
