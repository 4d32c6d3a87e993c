// Reading files of the earlier product line: signatures, binary records at their byte offsets, text
// records with their quoting and number rules (also under a comma-decimal locale), numbered names and
// the end of the data.

#include <clocale>
#include <string>

#include "ArchiveBytes.h"
#include "ConverterTestSupport.h"
#include "LegacyFileBuilder.h"
#include "mfc/CArchiveException.h"

using archive_bytes::hex;
using converter_test::BinaryFields;
using archive_bytes::operator+;
using converter_test::FileBytes;
using converter_test::TextRecord;
using converter_test::binaryRecord;
using converter_test::bytesOf;
using converter_test::readRecords;
using converter_test::textRecord;

namespace {

// The names as the reader leaves them, with "[No.0001]" and so on already put in front of the text
// from the file.
std::vector<std::string> names(const LegacyFileConverter& converter) {
    std::vector<std::string> out;
    for (const LegacyRecord& record : converter.GetRecords()) out.push_back(record.m_dataName.str());
    return out;
}

// The thrown text, "" when the read threw nothing, "archive <cause>" for an archive exception.
std::string readFailure(const FileBytes& bytes) {
    // The reader reports failures in two ways, a CString thrown by value and an archive exception
    // thrown as a pointer, so each needs its own catch. The cause is turned into text before
    // Delete releases the object. An exception of another type passes through and fails the test.
    try {
        readRecords(bytes);
    } catch (const CString& text) {
        return text.str();
    } catch (CArchiveException* e) {
        const std::string what = "archive " + std::to_string(e->m_cause);
        e->Delete();
        return what;
    }
    return {};
}

// The process runs with these number conventions while it lives.
class ProcessLocale {
public:
    // With a null name setlocale only reports the current setting. Its result may be overwritten
    // by the next call, so it is copied into a string before the body changes the locale.
    explicit ProcessLocale(const char* name) : m_previous(std::setlocale(LC_ALL, nullptr)) {
        // Null means that the system lacks this locale and that nothing was changed; the test must
        // ask active() before it relies on the conventions.
        m_active = std::setlocale(LC_ALL, name) != nullptr;
    }
    // Runs as well when a failed ASSERT leaves the test early, so later tests do not inherit the
    // number conventions.
    ~ProcessLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;
    bool active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};

}  // namespace

class LegacyFileReaderTest : public converter_test::ConverterTest {};

TEST_F(LegacyFileReaderTest, ExtendedBinaryRecordAtItsOffsets) {
    BinaryFields fields;
    fields.mode = 2;
    fields.lens = 1;
    fields.warning = 1;
    fields.correction = 3;
    fields.valueA = 1.5;
    fields.textA = "A";
    // Fills the field completely and leaves no zero to stop at, so the reader must end the text by
    // its width of 32 or it would run into value B. Date and time fill their fields in the same
    // way.
    fields.textB = std::string(32, 'B');
    fields.valueB = -2.0;
    fields.textC = "C";
    fields.level = 1.25f;
    const FileBytes record = binaryRecord(fields, true);
    // The first 198 bytes, field by field (numbers from Python's struct.pack, little-endian).
    const FileBytes head = hex(
        "4c494748303132303042494e"                   //   0 "LIGH01200BIN"
        "5331 0000000000000000000000000000"          //  12 "S1", 16 bytes
        "323030342f30312f3032"                       //  28 "2004/01/02", all 10 bytes
        "31303a32303a33302e3030"                     //  38 "10:20:30.00", all 11 bytes
        "616263 00000000000000000000000000000000000000000000"  //  49 "abc", 25 bytes
        "0200"                                       //  74 mode 2
        "0000003f"                                   //  76 0.5 s
        "0100"                                       //  80 lens 1
        "0100"                                       //  82 warning 1
        "0300"                                       //  84 correction 3
        "000000000000f83f"                           //  86 value A 1.5
        "41 00000000000000000000000000000000000000000000000000000000000000"  //  94 "A", 32 bytes
        "4242424242424242424242424242424242424242424242424242424242424242"   // 126 32 x "B", no zero
        "00000000000000c0"                           // 158 value B -2.0
        "43 00000000000000000000000000000000000000000000000000000000000000"); // 166 "C", 32 bytes
    // Checks the builder against bytes written down independently. Without this, the same wrong
    // offset in builder and reader would cancel out and the test would still pass.
    ASSERT_EQ(FileBytes(record.begin(), record.begin() + 198), head);
    // The spectrum starts right after the 198 bytes of the head; 401 floats of four bytes then
    // bring the record to 1802 bytes.
    EXPECT_EQ(FileBytes(record.begin() + 198, record.begin() + 202), hex("0000a03f"));  // 198 spectrum: 1.25

    const auto converter = readRecords(record);
    ASSERT_EQ(converter->GetRecords().size(), 1u);
    const LegacyRecord& read = converter->GetRecords()[0];
    // The converter was created with an empty kind, so these flags come from the signature in the
    // file.
    EXPECT_TRUE(converter->GetKind().binary);
    EXPECT_TRUE(converter->GetKind().extended);
    EXPECT_TRUE(converter->GetKind().lightSource);
    EXPECT_EQ(read.m_typeSignature, "LIGH01200BIN");
    EXPECT_EQ(read.m_dataName, "[No.0001]S1");
    EXPECT_EQ(read.m_date, "2004/01/02");
    EXPECT_EQ(read.m_time, "10:20:30.00");
    EXPECT_EQ(read.m_comment, "abc");
    EXPECT_EQ(read.m_measurementMode, 2);
    EXPECT_EQ(read.m_integrationTime, 0.5f);
    EXPECT_EQ(read.m_lens, 1);
    EXPECT_EQ(read.m_warning, 1);
    EXPECT_EQ(read.m_correctionMode, 3);
    EXPECT_EQ(read.m_valueA, 1.5);
    EXPECT_EQ(read.m_textA, "A");
    EXPECT_EQ(read.m_textB, std::string(32, 'B'));
    EXPECT_EQ(read.m_valueB, -2.0);
    EXPECT_EQ(read.m_textC, "C");
    EXPECT_EQ(read.m_spectrum, std::vector<float>(401, 1.25f));
}

TEST_F(LegacyFileReaderTest, BinaryRecordSizesAndNumbering) {
    struct Case {
        const char* signature;
        bool extended;
    };
    // The signatures with 01200 have the additional fields between the warning and the spectrum,
    // 114 bytes in all; the other two go straight on to the spectrum.
    const Case cases[] = {
        {"LIGH01200BIN", true}, {"OBJE01200BIN", true}, {"LIGHTSCOLBIN", false}, {"OBJECTCOLBIN", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature);
        FileBytes file;
        // Three records with different names show a wrong record size: from the second on, the
        // reader would start in the wrong place and find other names.
        for (const char* name : {"one", "two", "three"}) {
            BinaryFields fields;
            fields.signature = c.signature;
            fields.name = name;
            file = file + binaryRecord(fields, c.extended);
        }
        ASSERT_EQ(file.size(), 3 * (c.extended ? 1802u : 1688u));
        const auto converter = readRecords(file);
        EXPECT_EQ(names(*converter), (std::vector<std::string>{"[No.0001]one", "[No.0002]two", "[No.0003]three"}));
        EXPECT_EQ(converter->GetKind().extended, c.extended);
    }
}

TEST_F(LegacyFileReaderTest, BinaryFileCutShort) {
    BinaryFields fields;
    const FileBytes two = binaryRecord(fields, true) + binaryRecord(fields, true);
    const FileBytes third = binaryRecord(fields, true);
    struct Case {
        std::size_t thirdBytes;
        const char* failure;  // "" when the complete records are kept
    };
    // The outcome depends on the kind of field that is cut. A short fixed-width text counts as the
    // end of the data, and the begun record is dropped; a short number raises the archive's
    // end-of-file exception, cause 3. Offset 76 is where the integration time starts, and 500
    // falls in the middle of a spectral value, as 302 bytes after offset 198 is not a multiple of
    // four.
    const Case cases[] = {
        {0, ""},
        {5, ""},      // inside the signature
        {20, ""},     // inside the name
        {170, ""},    // inside text C
        {76, "archive 3"},   // inside the numbers: the archive's end of file
        {500, "archive 3"},  // inside the spectrum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thirdBytes);
        const FileBytes file = two + FileBytes(third.begin(), third.begin() + static_cast<long>(c.thirdBytes));
        EXPECT_EQ(readFailure(file), c.failure);
        if (*c.failure == '\0') {
            // readFailure discards its converter, so the file is read a second time to count the
            // records that were kept.
            EXPECT_EQ(readRecords(file)->GetRecords().size(), 2u);
        }
    }
}

TEST_F(LegacyFileReaderTest, UnknownSignatures) {
    // A signature is accepted only if all 12 bytes match. The last entry needs its explicit
    // length, since a string made from the literal alone would stop at the zero after nine
    // characters.
    const std::vector<std::string> starts = {
        "LIGH01200bin",                      // letter case counts
        " LIGH01200TXT",                     // a leading space
        "\"LIGH01200TXT\"",                  // a quoted first line
        std::string("LIGH01200\0IN", 12),   // a zero byte inside
    };
    for (const std::string& start : starts) {
        SCOPED_TRACE(start);
        // The padding makes the file longer than the largest record of 1802 bytes, so the refusal
        // is due to the signature and not to missing data.
        EXPECT_EQ(readFailure(bytesOf(start + std::string(2000, 'x'))), "Error");
    }
    // Files shorter than a signature.
    EXPECT_EQ(readFailure(bytesOf("LIGH01200BI")), "Error");
    // An empty file has no signature either, and is refused with the same text instead of giving
    // an empty list of records.
    EXPECT_EQ(readFailure({}), "Error");
}

TEST_F(LegacyFileReaderTest, FileErrorWhileReadingRecords) {
    // A read that fails in the middle of the records is no end of the data.
    class FailingFile : public CMemFile {
    public:
        UINT Read(void* buffer, UINT count) override {
            // Refuses any request that would go beyond byte 3000. That point lies in the second
            // record, which occupies bytes 1802 to 3603, so the signature and the first record can
            // be read before the error comes.
            if (GetPosition() + count > 3000) AfxThrowFileException(CFileException::hardIO);
            return CMemFile::Read(buffer, count);
        }
    };
    BinaryFields fields;
    const FileBytes bytes = binaryRecord(fields, true) + binaryRecord(fields, true);
    FailingFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    // The same steps as in readRecords, written out because that helper makes its own memory file
    // and could not use the failing one.
    LegacyFileConverter converter(LegacyFileKind{}, {}, "unused.lmd", 1);
    converter.DetectSignature(file);
    // Detection has moved the file position, and the first record includes its signature, so the
    // archive has to start at byte 0 again.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, 1024);
    std::string thrown;
    try {
        // A device error must not pass for the quiet end of the data, as a cut text does; it has
        // to come out as the thrown text.
        converter.Serialize(ar);
    } catch (const CString& text) {
        thrown = text.str();
    }
    EXPECT_EQ(thrown, "Error");
}

TEST_F(LegacyFileReaderTest, TextRecords) {
    struct Expected {
        std::vector<std::string> names;
        int mode;
        float time;
        int lens;
        int warning;
        float firstValue;
    };
    struct Case {
        const char* what;
        std::string file;
        Expected expected;
    };
    TextRecord plain;
    TextRecord twoValues = plain;
    // Only mode and time are given; lens and warning are expected as 0.
    twoValues.settings = "3,0.5";
    TextRecord quoted = plain;
    quoted.name = "\"Lamp A\"";
    // Quotes are removed from each value of the settings line separately, as they are from the
    // name and the spectral lines.
    quoted.settings = "\"12\",\"0.25\",\"2\",\"1\"";
    quoted.spectralLine = "\"2.5\"";
    TextRecord loose = plain;
    // Leading spaces and signs are accepted and reading stops at the first character that does not
    // fit: " 7abc" gives 7, " -1.5e1x" gives -15, "+4 " gives 4, and "junk" gives 0.
    loose.settings = " 7abc, -1.5e1x,+4 ,junk";
    loose.spectralLine = "1,5";  // a comma is no decimal point: 1
    TextRecord extended = plain;
    extended.signature = "LIGH01200TXT";
    extended.extended = {"3", "1.5", "\"A\"", "B", "-2", "C"};
    const std::string extendedText = textRecord(extended);
    // The second record ends after its line 7.
    const std::string cutExtended = extendedText + "LIGH01200TXT\nX\n2004/01/02\n10:20:30\nc\n0,1,0,0\n3\n";

    const Case cases[] = {
        {"line 6 of two values", textRecord(twoValues), {{"[No.0001]T1"}, 3, 0.5f, 0, 0, 1.5f}},
        {"quotes removed", textRecord(quoted), {{"[No.0001]Lamp A"}, 12, 0.25f, 2, 1, 2.5f}},
        {"numbers read as atoi and atof do", textRecord(loose), {{"[No.0001]T1"}, 7, -15.0f, 4, 0, 1.0f}},
        {"line feeds alone", textRecord(plain, "\n") + textRecord(plain, "\n"),
         {{"[No.0001]T1", "[No.0002]T1"}, 0, 0.5f, 0, 0, 1.5f}},
        {"extended record cut after line 7", cutExtended, {{"[No.0001]T1"}, 0, 0.5f, 0, 0, 1.5f}},
        {"only the first line", "LIGHTSCOLTXT\r\n", {{}, 0, 0.0f, 0, 0, 0.0f}},
        {"last spectral line without its end", textRecord(plain).substr(0, textRecord(plain).size() - 2),
         {{"[No.0001]T1"}, 0, 0.5f, 0, 0, 1.5f}},
    };
    // In the German locale the C library's atof takes a comma as the decimal point and would read
    // "1.5" as 1 and "1,5" as 1.5. The same expectations in both locales show that the reader does
    // not follow the process setting.
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        ProcessLocale conventions(locale);
        // If the locale is not installed the test fails here; otherwise the second round would
        // merely repeat the first and prove nothing.
        ASSERT_TRUE(conventions.active()) << locale;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(locale) + ": " + c.what);
            const auto converter = readRecords(bytesOf(c.file));
            EXPECT_EQ(names(*converter), c.expected.names);
            // The file with only a signature line gives no records, so there is no first one to
            // look at.
            if (converter->GetRecords().empty()) continue;
            const LegacyRecord& first = converter->GetRecords()[0];
            EXPECT_EQ(first.m_measurementMode, c.expected.mode);
            EXPECT_EQ(first.m_integrationTime, c.expected.time);
            EXPECT_EQ(first.m_lens, c.expected.lens);
            EXPECT_EQ(first.m_warning, c.expected.warning);
            EXPECT_EQ(first.m_spectrum.front(), c.expected.firstValue);
            EXPECT_EQ(first.m_spectrum.back(), c.expected.firstValue);
        }
    }
}

TEST_F(LegacyFileReaderTest, ExtendedTextFields) {
    TextRecord extended;
    extended.signature = "OBJE01200TXT";
    // Quotes are removed from numbers as well as texts, and the last entry shows that a closing
    // quote without its opening one goes too. "-2e0" checks the exponent form in value B.
    extended.extended = {"\"5\"", "1.5", "\"A\"", "B", "-2e0", "C\""};
    const auto converter = readRecords(bytesOf(textRecord(extended)));
    ASSERT_EQ(converter->GetRecords().size(), 1u);
    const LegacyRecord& read = converter->GetRecords()[0];
    EXPECT_FALSE(converter->GetKind().lightSource);
    EXPECT_EQ(read.m_correctionMode, 5);
    EXPECT_EQ(read.m_valueA, 1.5);
    EXPECT_EQ(read.m_textA, "A");
    EXPECT_EQ(read.m_textB, "B");
    EXPECT_EQ(read.m_valueB, -2.0);
    EXPECT_EQ(read.m_textC, "C");
}

TEST_F(LegacyFileReaderTest, TenThousandthNameHasFiveDigits) {
    // The numbering does not depend on the layout; binary records make the large file quickly.
    BinaryFields fields;
    fields.signature = "LIGHTSCOLBIN";
    fields.name = "B";
    const FileBytes record = binaryRecord(fields, false);
    FileBytes file;
    // The file takes 10000 times 1688 bytes, nearly 17 million; reserving them avoids repeated
    // copying while it grows.
    file.reserve(record.size() * 10000);
    for (int i = 0; i < 10000; ++i) file.insert(file.end(), record.begin(), record.end());
    const auto converter = readRecords(file);
    ASSERT_EQ(converter->GetRecords().size(), 10000u);
    EXPECT_EQ(converter->GetRecords()[9998].m_dataName, "[No.9999]B");
    // Four digits are the least width, not a limit: 9999 still fits, and 10000 gets a fifth digit
    // instead of being cut or starting over.
    EXPECT_EQ(converter->GetRecords()[9999].m_dataName, "[No.10000]B");
}
