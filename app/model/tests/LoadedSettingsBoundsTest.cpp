// What a document brings from its file is held to what the program itself could have made: measurement
// counts and interval times within the measurement options' ranges, and file bytes that do not follow the
// thread's number conventions.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "CSerializeData.h"
#include "DocumentTestSupport.h"
#include "ListManagerTestSupport.h"
#include "win32/Locale.h"

using model_test::Bytes;

namespace {

// Values nothing else in the block holds, to find the measurement fields by.
constexpr int kMarkAverage = 0x7A5A0301;
constexpr int kMarkInterval = 0x7A5A0302;
constexpr int kMarkHour = 0x7A5A0303;
constexpr int kMarkMinute = 0x7A5A0304;
constexpr int kMarkSecond = 0x7A5A0305;

void put(Bytes& bytes, int mark, int value) {
    std::uint8_t pattern[4];
    std::memcpy(pattern, &mark, sizeof pattern);
    const auto at = std::search(bytes.begin(), bytes.end(), std::begin(pattern), std::end(pattern));
    ASSERT_NE(at, bytes.end()) << "mark " << mark;
    std::memcpy(&*at, &value, sizeof value);
}

class LoadedSettingsBoundsTest : public model_test::ResourceTest {};

}  // namespace

TEST_F(LoadedSettingsBoundsTest, CountsAndIntervalOutsideTheOptionsTakeTheNearestBound) {
    struct Case {
        const char* what;
        int average, interval, hour, minute, second;          // in the file
        int wantAverage, wantInterval, wantHour, wantMinute, wantSecond;
    };
    // The measurement options take counts of 2 to 1000 and an interval of at most 12:00:00.
    const Case cases[] = {
        {"in range", 5, 30, 1, 2, 30, 5, 30, 1, 2, 30},
        {"the bounds", 2, 1000, 12, 0, 0, 2, 1000, 12, 0, 0},
        {"zero counts", 0, 0, 0, 0, 10, 2, 2, 0, 0, 10},
        {"one", 1, 1, 0, 0, 10, 2, 2, 0, 0, 10},
        {"negative", -7, INT_MIN, -1, -30, -10, 2, 2, 0, 0, 0},
        {"too many", 1001, INT_MAX, 0, 0, 10, 1000, 1000, 0, 0, 10},
        {"past twelve hours", 2, 2, 12, 30, 10, 2, 2, 12, 0, 0},
        {"hours, minutes, seconds too large", 2, 2, 99, 60, 60, 2, 2, 12, 0, 0},
        {"minutes and seconds too large", 2, 2, 3, 75, 99, 2, 2, 3, 59, 59},
    };
    CSerializeData written;
    written.SetAverageTimes(kMarkAverage);
    written.SetIntervalTimes(kMarkInterval);
    written.SetIntervalTime(kMarkHour, kMarkMinute, kMarkSecond);
    const Bytes block = model_test::stored([&](CArchive& ar) { written.Serialize(ar, nullptr); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = block;
        put(file, kMarkAverage, c.average);
        put(file, kMarkInterval, c.interval);
        put(file, kMarkHour, c.hour);
        put(file, kMarkMinute, c.minute);
        put(file, kMarkSecond, c.second);

        CSerializeData loaded;
        model_test::load(file, [&](CArchive& ar) { loaded.Serialize(ar, nullptr); });

        EXPECT_EQ(loaded.GetAverageTimes(), c.wantAverage);
        EXPECT_EQ(loaded.GetIntervalTimes(), c.wantInterval);
        EXPECT_EQ(loaded.GetIntervalHour(), c.wantHour);
        EXPECT_EQ(loaded.GetIntervalMinute(), c.wantMinute);
        EXPECT_EQ(loaded.GetIntervalSecond(), c.wantSecond);
    }
}

namespace {

class DocumentLocaleTest : public document_test::DocumentTest {
protected:
    void TearDown() override {
        setThreadLocale(LC_ALL, "C");
        if (m_userLocale.empty())
            unsetenv("LC_ALL");
        else
            setenv("LC_ALL", m_userLocale.c_str(), 1);
        DocumentTest::TearDown();
    }

    // The document of type 2 with a target and a sample of decimal levels, saved; its bytes.
    Bytes savedDocument(const char* name) {
        CLumetraDoc* doc = NewDocument();
        EXPECT_NE(doc, nullptr);
        if (doc == nullptr) return {};
        doc->SetMeasurementType(2);
        list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kTarget, "T 0.5", 1, 2, 1234.5678);
        list_test::AddEntry(doc->GetListManager(), &doc->GetSerializeData(), CBaseData::kSample, "S 1.25", 1, 2, 0.125);
        doc->GetSerializeData().SetAverageTimes(3);
        const std::filesystem::path path = Home() / name;
        EXPECT_TRUE(doc->DoSave(path.c_str(), TRUE));
        doc->OnCloseDocument();
        std::ifstream in(path, std::ios::binary);
        return withoutPicture(Bytes(std::istreambuf_iterator<char>(in), {}));
    }
    // The header's preview picture shows the document window as the display draws it, in the user's
    // number format; the rest of the file does not depend on the locale. The picture is the bitmap file
    // after the format marker 55 66 77 88, as long as its file header says.
    static Bytes withoutPicture(Bytes bytes) {
        const unsigned char marker[] = {0x55, 0x66, 0x77, 0x88};
        const auto found = std::search(bytes.begin(), bytes.end(), std::begin(marker), std::end(marker));
        const std::size_t at = static_cast<std::size_t>(found - bytes.begin()) + sizeof marker;
        if (found == bytes.end() || bytes.size() < at + 6 || bytes[at] != 'B' || bytes[at + 1] != 'M') return bytes;
        std::uint32_t size = 0;
        for (int i = 3; i >= 0; --i) size = size << 8 | static_cast<unsigned char>(bytes[at + 2 + static_cast<std::size_t>(i)]);
        if (at + size > bytes.size()) return bytes;
        bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
        return bytes;
    }

    std::string m_userLocale = getenv("LC_ALL") != nullptr ? getenv("LC_ALL") : "";
};

}  // namespace

TEST_F(DocumentLocaleTest, ADocumentSavedOnAGermanThreadHasTheBytesOfOneSavedInCBesideItsPicture) {
    setThreadLocale(LC_ALL, "C");
    const Bytes inC = savedDocument("c.lmd");

    // The user's locale is German, and so is the thread: the calculator the document makes switches the
    // thread to the user's locale for its display texts.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    ASSERT_NE(setThreadLocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 missing (scripts/setup makes it)";
    const Bytes inGerman = savedDocument("de.lmd");
    char decimal[8] = {};
    GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal, sizeof decimal);
    EXPECT_STREQ(decimal, ",");   // the display side did turn German

    ASSERT_FALSE(inC.empty());
    EXPECT_EQ(inGerman, inC);
}
