#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "TempHomeTest.h"
#include "UserIlluminantStore.h"
#include "WeightingTableProvider.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void appendDoubles(Bytes& bytes, int count, double first) {
    for (int i = 0; i < count; ++i) {
        const double value = first + i;
        std::uint8_t raw[8];
        std::memcpy(raw, &value, 8);  // the host is little-endian, as the file is
        bytes.insert(bytes.end(), raw, raw + 8);
    }
}

void appendNarrowName(Bytes& bytes, const std::string& name) {
    bytes.push_back(static_cast<std::uint8_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
}

class UserIlluminants : public testing_support::TempHomeTest {
protected:
    std::string filePath() const { return (folder() / "UserIlluminant").string(); }

    void writeFile(const Bytes& bytes) const {
        std::ofstream out(filePath(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes readFile() const {
        std::ifstream in(filePath(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

}  // namespace

TEST_F(UserIlluminants, NeverSetIsNamelessAndDark) {
    WeightingTableProvider provider;  // no file yet
    for (int n = 1; n <= 3; ++n) {
        CString name("stale");
        const double* spd = provider.userIlluminants().GetIlluminant(n, name);
        ASSERT_NE(spd, nullptr);
        EXPECT_TRUE(name.IsEmpty());
        EXPECT_EQ(spd[0], 0.0);
        EXPECT_EQ(spd[400], 0.0);
    }
}

TEST_F(UserIlluminants, LongNameRoundTripsThroughTheFile) {
    const std::string longName(300, 'L');
    std::vector<double> spd(401);
    for (int i = 0; i < 401; ++i)
        spd[i] = 380.0 + i;
    {
        WeightingTableProvider provider;
        ASSERT_TRUE(provider.userIlluminants().SetIlluminant(1, CString(longName), spd.data()));
        ASSERT_TRUE(provider.userIlluminants().SaveToFile());
    }

    const Bytes bytes = readFile();
    // Entry 1: 0xFF then the 16-bit length 300 (0x012C), the name, 401 doubles; entries 2 and 3: a zero
    // length byte and 401 doubles each.
    ASSERT_EQ(bytes.size(), 3u + 300u + 401u * 8u + 2u * (1u + 401u * 8u));
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0x2C);
    EXPECT_EQ(bytes[2], 0x01);
    EXPECT_EQ(bytes[3], 'L');
    const Bytes firstValue(bytes.begin() + 303, bytes.begin() + 311);
    EXPECT_EQ(firstValue, (Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x77, 0x40}));  // 380.0
    EXPECT_EQ(bytes[303 + 401 * 8], 0x00);                                           // entry 2: empty name

    WeightingTableProvider reader;  // the last provider is gone, so this is a new store read from disk
    CString name;
    const double* read = reader.userIlluminants().GetIlluminant(1, name);
    EXPECT_EQ(std::string(name.GetString()), longName);
    EXPECT_EQ(read[0], 380.0);
    EXPECT_EQ(read[400], 780.0);
}

TEST_F(UserIlluminants, WideNameIsAccepted) {
    Bytes bytes = {0xFF, 0xFE, 0xFF, 0x03, 'L', 0x00, 'E', 0x00, 'D', 0x00};  // wide form, 3 UTF-16 units
    appendDoubles(bytes, 401, 1.0);
    appendNarrowName(bytes, "");
    appendDoubles(bytes, 401, 0.0);
    appendNarrowName(bytes, "Lamp");
    appendDoubles(bytes, 401, 2.0);
    writeFile(bytes);

    WeightingTableProvider provider;
    CString name;
    const double* first = provider.userIlluminants().GetIlluminant(1, name);
    EXPECT_STREQ(name.GetString(), "LED");
    EXPECT_EQ(first[400], 401.0);
    provider.userIlluminants().GetIlluminant(3, name);
    EXPECT_STREQ(name.GetString(), "Lamp");
}

TEST_F(UserIlluminants, TruncatedFileKeepsTheCompleteEntriesAndIsNotRewritten) {
    Bytes bytes;
    appendNarrowName(bytes, "Whole");
    appendDoubles(bytes, 401, 10.0);
    appendNarrowName(bytes, "Cut");
    appendDoubles(bytes, 100, 20.0);  // the file ends inside entry 2
    writeFile(bytes);

    WeightingTableProvider provider;  // must not throw
    CString name;
    const double* whole = provider.userIlluminants().GetIlluminant(1, name);
    EXPECT_STREQ(name.GetString(), "Whole");
    EXPECT_EQ(whole[0], 10.0);
    const double* cut = provider.userIlluminants().GetIlluminant(2, name);
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_EQ(cut[0], 0.0);
    provider.userIlluminants().GetIlluminant(3, name);
    EXPECT_TRUE(name.IsEmpty());

    WeightingTableProvider another;  // reads the damaged file again
    EXPECT_EQ(readFile(), bytes);
}

TEST_F(UserIlluminants, AbsurdNameLengthIsADamagedFile) {
    // 0xFF, 0xFFFF, then a 32-bit length of 0x7FFFFFF0 with nothing behind it.
    writeFile(Bytes{0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F});
    WeightingTableProvider provider;
    CString name("stale");
    provider.userIlluminants().GetIlluminant(1, name);
    EXPECT_TRUE(name.IsEmpty());
}

TEST_F(UserIlluminants, EntryNumbersOutsideOneToThreeAreRefused) {
    WeightingTableProvider provider;
    UserIlluminantStore& store = provider.userIlluminants();
    const std::vector<double> spd(401, 5.0);
    for (int n : {0, 4, -1, 103}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(store.SetIlluminant(n, "x", spd.data()));
        CString name("stale");
        EXPECT_EQ(store.GetIlluminant(n, name), nullptr);
        EXPECT_TRUE(name.IsEmpty());
    }
    EXPECT_FALSE(store.SetIlluminant(1, "x", nullptr));
}

TEST_F(UserIlluminants, OneStoreServesEveryProviderWhileAnyLives) {
    {
        WeightingTableProvider first;
        WeightingTableProvider second;
        EXPECT_EQ(&first.userIlluminants(), &second.userIlluminants());

        // Set through one provider, weighed through the other: an equal-energy user illuminant
        // weighs as illuminant E does.
        const std::vector<double> equalEnergy(401, 1.0);
        first.userIlluminants().SetIlluminant(2, "Equal energy", equalEnergy.data());
        static double W[3][401], E[3][401];
        double white[3], eWhite[3];
        ASSERT_EQ(second.getWeighting1nm(10, 102, W, white), 1);
        ASSERT_EQ(second.getWeighting1nm(10, 17, E, eWhite), 1);
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(white[k], eWhite[k]);
    }
    // Both released and nothing saved: a new store starts empty.
    WeightingTableProvider later;
    CString name;
    later.userIlluminants().GetIlluminant(2, name);
    EXPECT_TRUE(name.IsEmpty());
}

// Calculators started and ended on two threads at once share the store: its count never loses a user, so
// no thread is left with a deleted store and the last release still frees it.
TEST_F(UserIlluminants, ProvidersOnTwoThreadsStartAndEndTogether) {
    const std::vector<double> flat(401, 1.0);
    {
        WeightingTableProvider writer;
        writer.userIlluminants().SetIlluminant(1, "Flat", flat.data());
        ASSERT_TRUE(writer.userIlluminants().SaveToFile());
    }
    constexpr int kRounds = 300;
    std::atomic<int> unreadable{0};
    const auto churn = [&unreadable] {
        for (int round = 0; round < kRounds; ++round) {
            WeightingTableProvider provider;
            CString name;
            const double* values = provider.userIlluminants().GetIlluminant(1, name);
            if (values == nullptr || values[200] != 1.0 || name != "Flat") ++unreadable;
        }
    };
    std::thread first(churn);
    std::thread second(churn);
    first.join();
    second.join();
    EXPECT_EQ(unreadable.load(), 0);
}
