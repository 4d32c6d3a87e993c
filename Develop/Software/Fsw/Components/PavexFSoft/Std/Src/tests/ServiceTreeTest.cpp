#include <gtest/gtest.h>

#include <locale.h>

#include <cstring>
#include <string>
#include <vector>

#include "ServiceTree.h"

namespace {

TsLibStream libStream(std::uint16_t pid, std::uint32_t type) {
    TsLibStream stream{};
    stream.pid = pid;
    stream.streamType = type;
    return stream;
}

TEST(StreamDescription, TypeSetsTextAndKind) {
    struct Case {
        std::uint32_t type;
        const char* text;
        bool video;
        bool audio;
    };
    const std::vector<Case> cases = {
        {41, "PID 256 ATSC AC3", false, true},
        {27, "PID 256 H.264/AVC", true, false},
        {6, "PID 256 PES PRIVATE DATA", false, false},
        {0, "PID 256 ---", false, false},
        {47, "No ES available.", false, false},  // unknown: text and flags kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        StreamDescription stream;
        stream.BuildFrom(libStream(256, c.type));
        EXPECT_EQ(stream.text, c.text);
        EXPECT_EQ(stream.video, c.video);
        EXPECT_EQ(stream.audio, c.audio);
        EXPECT_EQ(stream.streamType, c.type);
        EXPECT_EQ(stream.dataRate, -1);
    }
}

TEST(StreamDescription, TextsKeepPlainDigitsUnderAGermanLocale) {
    locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
    if (german == nullptr) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    const locale_t previous = uselocale(german);
    StreamDescription stream;
    stream.BuildFrom(libStream(4096, 2));
    TsLibService service{};
    service.serviceNumber = 12345;
    std::strcpy(service.name, "Eins");
    ServiceDescription built;
    built.BuildFrom(service);
    uselocale(previous);
    freelocale(german);
    EXPECT_EQ(stream.text, "PID 4096 MPEG-2");
    EXPECT_EQ(built.text, "Service 12345: Eins.");
}

TEST(StreamDescription, GetTextShortensWithEllipsis) {
    const std::string text = "PID 256 ATSC AC3 xy";  // 19 characters
    const std::string twenty = text + "z";
    struct Case {
        int length;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {10, "PID 256..."}, {-1, twenty}, {20, twenty}, {25, twenty}, {3, "PID"}, {4, "P..."}, {0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        StreamDescription stream;
        stream.text = twenty;
        EXPECT_EQ(stream.GetText(c.length), c.expected);
    }
}

TEST(ServiceTree, BuildsFromTheLibraryTreeAndCompares) {
    const TsLibStream streams[] = {libStream(0x100, 2), libStream(0x101, 3)};
    TsLibService service{};
    service.serviceNumber = 7;
    service.pmtPid = 0x20;
    std::memset(service.name, 'n', sizeof service.name);  // 100 characters, no terminator
    service.streamCount = 2;
    service.streams = streams;
    const TsLibTree library{1, &service};

    ServiceTree tree;
    tree.BuildFrom(&library);
    ASSERT_EQ(tree.services.size(), 1u);
    const ServiceDescription& built = tree.services[0];
    EXPECT_EQ(built.name, std::string(99, 'n'));
    EXPECT_EQ(built.text, "Service 7: " + std::string(88, 'n'));  // 11 + 88: the field's 99 characters
    ASSERT_EQ(built.streams.size(), 2u);
    EXPECT_EQ(built.streams[1].text, "PID 257 MPEG-1");
    EXPECT_TRUE(built.streams[1].audio);

    ServiceTree copy = tree;
    EXPECT_EQ(copy, tree);
    copy.services[0].streams[0].dataRate = 1000;
    EXPECT_NE(copy, tree);

    std::strcpy(service.name, "News");
    tree.BuildFrom(&library);
    EXPECT_EQ(tree.services[0].text, "Service 7: News.");
    tree.services[0].clear();
    EXPECT_EQ(tree.services[0].text, "No Service available.");
    EXPECT_TRUE(tree.services[0].streams.empty());
}

TEST(ServiceTreeHolder, CountsChangesAndKeepsItsName) {
    const TsLibStream stream = libStream(0x100, 2);
    TsLibService service{};
    service.serviceNumber = 1;
    service.streamCount = 1;
    service.streams = &stream;
    const TsLibTree library{1, &service};

    ServiceTreeHolder holder;
    EXPECT_TRUE(holder.UpdateFromLibrary(&library));
    EXPECT_FALSE(holder.UpdateFromLibrary(&library));
    EXPECT_EQ(holder.ModificationCount(), 1u);
    EXPECT_EQ(holder.Tree().services.size(), 1u);

    holder.SetName(std::string(300, 'f').c_str());
    EXPECT_EQ(holder.Name().size(), ServiceTreeHolder::kMaxName);
    holder.SetName(nullptr);
    EXPECT_EQ(holder.Name().size(), ServiceTreeHolder::kMaxName);

    holder.clear();
    EXPECT_EQ(holder.ModificationCount(), 2u);
    EXPECT_TRUE(holder.Tree().services.empty());
    EXPECT_TRUE(holder.NameEquals(nullptr));
    EXPECT_TRUE(holder.NameEquals(""));
    holder.clear();  // nothing left to clear: no change counted
    EXPECT_EQ(holder.ModificationCount(), 2u);
}

}  // namespace
