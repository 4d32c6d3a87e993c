/*
 * Checks the conversions between 8-bit text, BSTR and QString, and the copying, attaching and
 * comparing of BSTR holders. The expected bytes for the encodings come from iconv, so the helpers
 * are not measured against themselves. The remaining tests concentrate on where a string ends: at
 * its stored length or at its first NUL, and on null as distinct from empty.
 */
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

#include "generator/componentshell/BstrHelpers.h"
#include "generator/componentshell/QStringBstr.h"

namespace {

// Independent conversions by the C library's iconv.
std::string iconvConvert(const char* to, const char* from, const std::string& bytes) {
    iconv_t converter = iconv_open(to, from);
    EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1));
    // iconv takes a pointer to non-const input and moves it forward, so it works on a copy.
    std::string in = bytes;
    // Ample for both directions used here: UTF-8 to UTF-16 at most doubles the bytes, and UTF-16
    // to UTF-8 adds at most half.
    std::string out(bytes.size() * 4 + 16, '\0');
    char* inPointer = in.data();
    char* outPointer = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    EXPECT_NE(iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft), static_cast<std::size_t>(-1));
    iconv_close(converter);
    // outLeft is the room iconv did not use; the difference is what it wrote.
    out.resize(out.size() - outLeft);
    return out;
}

std::string bytesOf(std::u16string_view text) {
    // Two bytes per code unit in memory order, without a byte order mark. This equals iconv's
    // UTF-16LE output on a little-endian machine only.
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

TEST(StringHelpers, EightBitTextIsUtf8BothWaysAsIconvConvertsIt) {
    const char* const texts[] = {
        "PAVEX SCPI-Parser",
        "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC 5",    // Latin-1 letters and the euro sign
        "\xE6\x97\xA5\xE6\x9C\xAC",                 // two CJK ideographs
        "smile \xF0\x9F\x98\x80 end",               // U+1F600, a surrogate pair in UTF-16
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        CBtString holder;
        AssignBstrFromText(holder, text);
        EXPECT_EQ(bytesOf(holder.View()), iconvConvert("UTF-16LE", "UTF-8", text));
        const QString string = QStringFromBstr(holder);
        EXPECT_EQ(string.toLocal8Bit().toStdString(), iconvConvert("UTF-8", "UTF-16LE", bytesOf(holder.View())));
        EXPECT_EQ(string.toLocal8Bit().toStdString(), text);
    }
    // The holder starts filled to show that null text clears the old value and does not leave it
    // standing.
    CBtString holder(u"left over");
    AssignBstrFromText(holder, nullptr);
    EXPECT_TRUE(holder.IsNull());
}

TEST(StringHelpers, ABstrBecomesAQtStringUpToItsFirstNul) {
    const char16_t stored[] = {u'A', u'B', 0, u'D'};
    CBtString holder;
    // The length is given explicitly because the array holds a NUL inside and has no terminator of
    // its own. The BSTR counts 4 units, while the QString below ends at 2.
    holder.Attach(SysAllocStringLen(stored, 4));
    ASSERT_EQ(holder.Length(), 4u);
    QString string = QStringLiteral("old");
    CopyBstrToQString(string, holder);
    EXPECT_EQ(string, QStringLiteral("AB"));
    EXPECT_EQ(QStringFromBstr(holder).size(), 2);

    // A null BSTR must empty the target, yet leave a QString that is empty and not null.
    CopyBstrToQString(string, nullptr);
    EXPECT_TRUE(string.isEmpty());
    EXPECT_FALSE(string.isNull());
    EXPECT_FALSE(QStringFromBstr(nullptr).isNull());
}

TEST(StringHelpers, AQtStringBecomesABstrOfItsLength) {
    // Eight code units: six for "Kanal " and two for the surrogate pair of U+1F600.
    const QString text = QString::fromUtf16(u"Kanal \U0001F600", 8);
    CBtString holder = BstrFromQString(text);
    EXPECT_EQ(holder.View(), std::u16string_view(u"Kanal \U0001F600"));
    CopyQStringToBstr(holder, QString());
    EXPECT_FALSE(holder.IsNull());  // an empty string gives an empty BSTR, not none
    EXPECT_EQ(holder.Length(), 0u);
}

TEST(StringHelpers, HoldersCopyAttachAndCompare) {
    const char16_t stored[] = {u'x', 0, u'y'};
    CBtString original;
    original.Attach(SysAllocStringLen(stored, 3));
    const CBtString copy(original);  // by byte length: the NUL and what follows come along
    // Different pointers with equal contents: each holder frees its own string.
    EXPECT_NE(copy.GetBSTR(), original.GetBSTR());
    EXPECT_EQ(copy.View(), original.View());
    EXPECT_EQ(CopyBstr(nullptr), nullptr);

    BSTR own = SysAllocString(u"Pci");
    CBtString holder;
    // From here the holder owns the string, so the test must not free own itself.
    AttachBstr(holder, own);
    AttachBstr(holder, own);  // the same BSTR again is kept, not freed
    EXPECT_EQ(holder.GetBSTR(), own);
    EXPECT_EQ(BstrFromText(nullptr).GetBSTR(), nullptr);

    struct Case {
        const char16_t* held;
        const char16_t* text;
        bool equal;
    };
    // The comparison is exact in case and length, and a null BSTR counts as equal to empty text.
    const Case cases[] = {
        {u"System started", u"System started", true},
        {u"System started", u"system started", false},
        {u"System started", u"System started!", false},
        {nullptr, u"", true},
        {nullptr, nullptr, true},
        {u"", u"x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? QString::fromUtf16(c.text).toStdString() : "null");
        EXPECT_EQ(BstrEqualsText(BstrFromText(c.held), c.text), c.equal);
    }
    // original holds three units, x, NUL and y, so it differs from the one-unit text although both
    // read alike up to the NUL.
    EXPECT_FALSE(BstrEqualsText(original, u"x"));  // the stored length counts, not the NUL
}

}  // namespace
