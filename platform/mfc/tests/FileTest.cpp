/*
 * Exercises CFile, CStdioFile and CArchive on files in a temporary folder, and CMemFile in memory.
 * What one object writes is read back as raw bytes or through a second object, so writers must be
 * closed first, by Close or by the end of their scope. Failures come in two forms: Open returns
 * FALSE and fills the CFileException it is given, while constructors and other operations throw a
 * pointer that the handler releases with Delete.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TempHomeTest.h"
#include "mfc/CArchive.h"
#include "mfc/CMemFile.h"
#include "mfc/CStdioFile.h"

namespace {

class FileTest : public testing_support::TempHomeTest {
protected:
    std::string path(const char* name) const { return (folder() / name).string(); }
    // Binary mode keeps CR LF pairs as they are on disk, which the line-ending checks depend on.
    std::string read(const char* name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

}  // namespace

TEST_F(FileTest, OpenFailuresCarryTheirCause) {
    struct Case {
        std::string path;
        UINT flags;
        int cause;
    };
    // modeCreate makes the file but not its folder, so the second case fails with fileNotFound
    // too.
    const Case cases[] = {
        {path("missing.lmd"), CFile::modeRead, CFileException::fileNotFound},
        {path("no-folder/new.lmd"), CFile::modeCreate | CFile::modeWrite, CFileException::fileNotFound},
        {folder().string(), CFile::modeRead, CFileException::accessDenied},  // a folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path.c_str(), c.flags, &error));
        EXPECT_EQ(error.m_cause, c.cause);
        EXPECT_EQ(error.m_strFileName, c.path.c_str());
        EXPECT_FALSE(file.IsOpen());
    }
    try {
        CFile file(path("missing.lmd").c_str(), CFile::modeRead);
        ADD_FAILURE() << "opened a missing file";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        e->Delete();
    }
}

TEST_F(FileTest, WindowsPathsAndArchivesOnDisk) {
    // The backslash must act as a folder separator: the bytes are read back below as doc.lmd
    // inside the same folder.
    const std::string windowsPath = folder().string() + "\\doc.lmd";
    {
        CFile file(windowsPath.c_str(), CFile::modeCreate | CFile::modeWrite);
        EXPECT_EQ(file.GetFileName(), "doc.lmd");
        CArchive ar(&file, CArchive::store, 4096);
        ar << CString("Environment Setting") << 1100000;
        // The archive buffers up to 4096 bytes and writes the rest on Close, so it has to be
        // closed before the file.
        ar.Close();
        file.Close();
    }
    // One length byte 0x13 (19), 19 characters and the int 1100000 = 0x0010C8E0 with its low byte
    // first: 1 + 19 + 4 = 24. The explicit 24 keeps the final zero byte, and the split literal
    // stops the hex escape from swallowing the E.
    EXPECT_EQ(read("doc.lmd"), std::string("\x13" "Environment Setting" "\xe0\xc8\x10\x00", 24));

    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(windowsPath.c_str(), status));
    EXPECT_EQ(status.m_size, 24u);
    EXPECT_FALSE(CFile::GetStatus(path("none").c_str(), status));

    // modeNoTruncate makes modeCreate keep an existing file's content, so all 24 bytes are still
    // there.
    CFile file(windowsPath.c_str(), CFile::modeReadWrite | CFile::modeNoTruncate | CFile::modeCreate);
    EXPECT_EQ(file.GetLength(), 24u);
    // 24 - 4 = 20 is where the stored int begins.
    EXPECT_EQ(file.Seek(-4, CFile::end), 20u);
    int version = 0;
    EXPECT_EQ(file.Read(&version, 4), 4u);
    EXPECT_EQ(version, 1100000);
    // At the end of the file a read returns 0 and does not throw.
    EXPECT_EQ(file.Read(&version, 4), 0u);
    file.SetLength(1);
    EXPECT_EQ(file.GetLength(), 1u);
    file.Close();
    CFile::Rename(windowsPath.c_str(), path("renamed.lmd").c_str());
    CFile::Remove(path("renamed.lmd").c_str());
    EXPECT_FALSE(std::filesystem::exists(path("renamed.lmd")));
    try {
        CFile::Remove(path("renamed.lmd").c_str());
        ADD_FAILURE() << "removed a missing file";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        e->Delete();
    }
}

TEST_F(FileTest, StdioTextLinesAreWindowsLines) {
    {
        // typeText turns each LF into CR LF on writing; typeBinary below leaves the text alone.
        CStdioFile out(path("lines.txt").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        out.WriteString("[Opt-Tolerance]\nname\n");
        out.WriteString("last");
    }
    EXPECT_EQ(read("lines.txt"), "[Opt-Tolerance]\r\nname\r\nlast");
    {
        CStdioFile raw(path("raw.txt").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        raw.WriteString("a\nb\r\n\n");
    }
    EXPECT_EQ(read("raw.txt"), "a\nb\r\n\n");

    CStdioFile in(path("raw.txt").c_str(), CFile::modeRead);
    CString line;
    std::vector<std::string> lines;
    while (in.ReadString(line)) lines.push_back(line.str());
    // This overload drops the line end, whether LF or CR LF. The empty last line counts, and
    // nothing follows its LF.
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", ""}));

    CStdioFile again(path("lines.txt").c_str(), CFile::modeRead);
    // Room for seven characters and the terminator. Unlike the CString overload, this one keeps
    // the LF when it fits.
    char buffer[8];
    ASSERT_NE(again.ReadString(buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "[Opt-To");  // cut to the buffer, the rest follows
    ASSERT_NE(again.ReadString(buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "lerance");
    ASSERT_NE(again.ReadString(buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "]\n");  // the CR before the LF is dropped
}

TEST(MemFile, GrowsSeeksAndHandsOverItsBuffer) {
    // Grows in steps of 16 bytes, so the 20 bytes written below already need a second step.
    CMemFile file(16);
    const char text[] = "0123456789abcdefghij";
    file.Write(text, 20);
    EXPECT_EQ(file.GetLength(), 20u);
    file.Seek(25, CFile::begin);  // past the end: the gap reads as zeros once written
    file.Write("z", 1);
    EXPECT_EQ(file.GetLength(), 26u);
    file.SeekToBegin();
    char back[26] = {};
    // The read is limited by the file's length: 30 asked, 26 given.
    EXPECT_EQ(file.Read(back, 30), 26u);
    EXPECT_EQ(std::string(back, 20), std::string(text, 20));
    EXPECT_EQ(std::string(back + 20, 6), std::string("\0\0\0\0\0z", 6));
    try {
        file.Seek(-1, CFile::begin);
        ADD_FAILURE() << "seek before the start";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::badSeek);
        e->Delete();
    }
    // Detach passes ownership of the buffer to the caller, who releases it with free, and leaves
    // the file empty.
    BYTE* buffer = file.Detach();
    EXPECT_EQ(buffer[25], 'z');
    EXPECT_EQ(file.GetLength(), 0u);
    std::free(buffer);
}

TEST(MemFile, AttachedBufferWithoutGrowthIsFixed) {
    BYTE data[4] = {1, 2, 3, 4};
    CMemFile file(data, 4);
    EXPECT_EQ(file.GetLength(), 4u);
    BYTE b = 0;
    file.Seek(3, CFile::begin);
    EXPECT_EQ(file.Read(&b, 1), 1u);
    EXPECT_EQ(b, 4);
    // The read moved the position to 4, the end of the attached buffer. Without a growth step the
    // write has nowhere to go and raises CMemoryException, not CFileException.
    try {
        file.Write(&b, 1);
        ADD_FAILURE() << "wrote past a fixed buffer";
    } catch (CMemoryException* e) {
        e->Delete();
    }
    EXPECT_EQ(data[3], 4);
}
