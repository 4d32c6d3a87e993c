#include <gtest/gtest.h>

#include <string>

#include "ArchiveTestSupport.h"
#include "mfc/CArchive.h"
#include "mfc/CMemFile.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace archive_test_file {

using namespace archive_test;

TEST(Archive, StoresNumbersLittleEndian) {
    const Bytes bytes = stored([](CArchive& ar) {
        ar << BYTE{0x12} << WORD{0x3456} << short{-2} << -3 << DWORD{0x89ABCDEF} << 1.5f << -2.25 << true << 'x';
    });
    // Python: struct.pack('<BHhiIfd?c', 0x12, 0x3456, -2, -3, 0x89ABCDEF, 1.5, -2.25, True, b'x')
    EXPECT_EQ(bytes, hex("12"                         // BYTE
                         "56 34"                      // WORD
                         "fe ff"                      // short -2
                         "fd ff ff ff"                // int -3
                         "ef cd ab 89"                // DWORD
                         "00 00 c0 3f"                // float 1.5
                         "00 00 00 00 00 00 02 c0"    // double -2.25
                         "01"                         // bool
                         "78"));                      // char

    CMemFile file;
    fill(file, bytes);
    CArchive ar(&file, CArchive::load);
    BYTE by = 0;
    WORD w = 0;
    short s = 0;
    int i = 0;
    DWORD dw = 0;
    float f = 0;
    double d = 0;
    bool b = false;
    char c = 0;
    ar >> by >> w >> s >> i >> dw >> f >> d >> b >> c;
    EXPECT_EQ(by, 0x12);
    EXPECT_EQ(w, 0x3456);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(i, -3);
    EXPECT_EQ(dw, 0x89ABCDEFu);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(d, -2.25);
    EXPECT_TRUE(b);
    EXPECT_EQ(c, 'x');
    EXPECT_EQ(archiveFailure(bytes, [](CArchive& a) { double x; for (;;) a >> x; }), CArchiveException::endOfFile);
}

TEST(Archive, StringLengthPrefixes) {
    struct Case {
        int length;
        const char* prefix;
    };
    const Case cases[] = {
        {0, "00"},
        {254, "fe"},
        {255, "ff ff 00"},                    // 0xFF, then a 16-bit length
        {65533, "ff fd ff"},
        {65534, "ff ff ff fe ff 00 00"},      // 0xFF, 0xFFFF, then a 32-bit length
        {70000, "ff ff ff 70 11 01 00"},      // 70000 = 0x00011170
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        CString text;
        for (int n = 0; n < c.length; ++n) text += static_cast<char>('a' + n % 26);
        const Bytes bytes = stored([&](CArchive& ar) { ar << text; });
        const Bytes prefix = hex(c.prefix);
        ASSERT_EQ(bytes.size(), prefix.size() + static_cast<std::size_t>(c.length));
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(prefix.size())), prefix);
        EXPECT_EQ(std::string(bytes.begin() + static_cast<long>(prefix.size()), bytes.end()), text.str());

        CMemFile file;
        fill(file, bytes);
        CArchive ar(&file, CArchive::load);
        CString back;
        ar >> back;
        EXPECT_EQ(back, text);
    }
}

TEST(Archive, StringBytesAreKeptAsTheyAre) {
    // "なし" in code page 932, as the earlier product's files hold it.
    const Bytes bytes = stored([](CArchive& ar) { ar << CString("\x82\xc8\x82\xb5") << "TGTS"; });
    EXPECT_EQ(bytes, hex("04 82c882b5  04 54475453"));
}

TEST(Archive, WideStringsAreConvertedToTheAnsiCodePage) {
    struct Case {
        const char* bytes;
        std::string text;
    };
    const Case cases[] = {
        // 0xFF, 0xFFFE marks the wide form; "Aあ" in UTF-16LE; あ is 82 A0 in code page 932.
        {"ff feff 02 4100 4230", "A\x82\xa0"},
        // U+0100 has no code page 932 form; a surrogate pair (U+1D11E) neither.
        {"ff feff 03 0001 34d8 1edd", "??"},
        {"ff feff 00", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        CMemFile file;
        fill(file, hex(c.bytes) + hex("7f"));
        CArchive ar(&file, CArchive::load);
        CString text;
        BYTE after = 0;
        ar >> text >> after;
        EXPECT_EQ(text.str(), c.text);
        EXPECT_EQ(after, 0x7f);
    }

    // A wide string of 300 characters: 0xFF 0xFFFE, then 0xFF and a 16-bit count of UTF-16 units.
    Bytes wide = hex("ff feff ff 2c01");
    for (int n = 0; n < 300; ++n) wide = wide + hex("5a00");
    CMemFile file;
    fill(file, wide);
    CArchive ar(&file, CArchive::load);
    CString text;
    ar >> text;
    EXPECT_EQ(text, CString('Z', 300));
}

TEST(Archive, DamagedStringLengthsEndInAnException) {
    struct Case {
        const char* bytes;
        int cause;
    };
    const Case cases[] = {
        {"05 4142", CArchiveException::endOfFile},                      // 5 announced, 2 present
        {"ff ffff 00000001 41", CArchiveException::endOfFile},          // 16 MB announced, 1 byte present
        {"ff ffff feffffff 41", CArchiveException::genericException},   // 4 GB: longer than any string
        {"ff feff ff ffff ffffff7f 4100", CArchiveException::endOfFile},  // 2^31 - 1 wide units announced
        {"ff ffff ffffffff ffffffffffffffff", CArchiveException::genericException},  // the 64-bit form
        {"ff ff", CArchiveException::endOfFile},                        // prefix cut short
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(archiveFailure(hex(c.bytes), [](CArchive& ar) { CString s; ar >> s; }), c.cause);
    }
}

TEST(Archive, CountsUseTheShortFormBelow0xFFFF) {
    const Bytes bytes = stored([](CArchive& ar) {
        ar.WriteCount(0);
        ar.WriteCount(0xFFFE);
        ar.WriteCount(0xFFFF);
        ar.WriteCount(100000);
    });
    EXPECT_EQ(bytes, hex("0000  feff  ffff ffff0000  ffff a0860100"));
    CMemFile file;
    fill(file, bytes);
    CArchive ar(&file, CArchive::load);
    EXPECT_EQ(ar.ReadCount(), 0u);
    EXPECT_EQ(ar.ReadCount(), 0xFFFEu);
    EXPECT_EQ(ar.ReadCount(), 0xFFFFu);
    EXPECT_EQ(ar.ReadCount(), 100000u);
}

TEST(Archive, ReadsTextLines) {
    CMemFile file;
    fill(file, hex("6f6e65 0d0a  74776f 0a  0a  610d62 0a  6c617374"));  // one CRLF two LF LF a CR b LF last
    CArchive ar(&file, CArchive::load);
    CString line;
    std::vector<std::string> lines;
    while (ar.ReadString(line)) lines.push_back(line.str());
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "a\rb", "last"}));
    EXPECT_FALSE(ar.ReadString(line));
    EXPECT_TRUE(line.IsEmpty());
}

TEST(Archive, WritesTextAndRawBytesUnchanged) {
    Bytes block(10000);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<BYTE>(i * 7);
    const Bytes bytes = stored([&](CArchive& ar) {
        ar.WriteString("a\r\nb\n");
        ar.Write(block.data(), static_cast<UINT>(block.size()));  // larger than the buffer
        ar << BYTE{0xEE};
    });
    EXPECT_EQ(bytes, hex("610d0a620a") + block + hex("ee"));

    CMemFile file;
    fill(file, bytes);
    CArchive ar(&file, CArchive::load);
    Bytes head(5), back(block.size());
    EXPECT_EQ(ar.Read(head.data(), 5), 5u);
    EXPECT_EQ(ar.Read(back.data(), static_cast<UINT>(back.size())), back.size());
    EXPECT_EQ(back, block);
    Bytes tail(4);
    EXPECT_EQ(ar.Read(tail.data(), 4), 1u);  // short at the end of the data, without an exception
    EXPECT_EQ(tail[0], 0xEE);
}

// The document header writes its bitmap straight to the file between two parts of the archive.
TEST(Archive, FlushLetsTheFileBeUsedDirectly) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << DWORD{0x11223344};
        EXPECT_EQ(file.GetLength(), 0u);  // still in the archive's buffer
        ar.Flush();
        EXPECT_EQ(ar.GetFile(), &file);
        const BYTE direct[] = {0xAA, 0xBB};
        ar.GetFile()->Write(direct, 2);
        ar << WORD{0x5566};
        ar.Close();
    }
    EXPECT_EQ(contentsOf(file), hex("44332211 aabb 6655"));

    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    DWORD marker = 0;
    ar >> marker;
    ar.Flush();  // the file moves back to just after the marker
    EXPECT_EQ(file.GetPosition(), 4u);
    BYTE direct[2] = {};
    EXPECT_EQ(file.Read(direct, 2), 2u);
    EXPECT_EQ(direct[1], 0xBB);
    WORD rest = 0;
    ar >> rest;
    EXPECT_EQ(rest, 0x5566);
}

TEST(Archive, RefusesOperationsOfTheOtherDirection) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        EXPECT_TRUE(ar.IsStoring());
        try {
            int i = 0;
            ar >> i;
            ADD_FAILURE() << "load from a storing archive";
        } catch (CArchiveException* e) {
            EXPECT_EQ(e->m_cause, CArchiveException::writeOnly);
            e->Delete();
        }
    }
    CArchive ar(&file, CArchive::load);
    EXPECT_TRUE(ar.IsLoading());
    try {
        ar << 1;
        ADD_FAILURE() << "store into a loading archive";
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::readOnly);
        e->Delete();
    }
}

}  // namespace archive_test_file
