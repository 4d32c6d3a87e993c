// The command tree as constant data: its links, groups and command ids read back from the bytes, golden
// records and the help texts.

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "ScpiCommandTree.h"

namespace {

constexpr int kFirstDescriptor = 172, kFirstUnit = 199, kFirstMnemonic = 222;

std::string nameOf(int index) {
    return std::string(g_ScpiNodeTable[index].name, strnlen(g_ScpiNodeTable[index].name, 16));
}

std::string hexOf(int index) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&g_ScpiNodeTable[index]);
    std::ostringstream text;
    for (std::size_t i = 0; i < sizeof(ScpiNodeRecord); ++i) {
        static const char digits[] = "0123456789abcdef";
        text << digits[bytes[i] >> 4] << digits[bytes[i] & 15];
    }
    return text.str();
}

// Header nodes in depth-first order, each with its colon-joined path of node names.
void walk(int first, int count, const std::string& parent, std::vector<std::pair<int, std::string>>& out) {
    for (int index = first; index < first + count; ++index) {
        const std::string path = parent.empty() ? nameOf(index) : parent + ":" + nameOf(index);
        out.emplace_back(index, path);
        const ScpiNodeRecord& node = g_ScpiNodeTable[index];
        if (node.f2 != 0) walk(node.f2, g_ScpiNodeTable[node.f2].f3, path, out);
    }
}

std::vector<std::pair<int, std::string>> depthFirst() {
    std::vector<std::pair<int, std::string>> nodes;
    walk(0, g_ScpiNodeTable[0].f3, "", nodes);
    return nodes;
}

int find(const std::string& path) {
    for (const auto& [index, nodePath] : depthFirst()) {
        if (nodePath == path) return index;
    }
    return -1;
}

// Checks that the records from first on form groups whose sizes, on each group's first record, count
// exactly the records up to the next group; returns where they end.
int checkGroups(int first, int end, const std::vector<int>& starts) {
    int index = first;
    for (int start : starts) {
        EXPECT_EQ(start, index) << "a group begins at " << index;
        const int size = g_ScpiNodeTable[index].f1;
        EXPECT_GT(size, 0) << index;
        for (int k = 1; k < size; ++k) EXPECT_EQ(g_ScpiNodeTable[index + k].f1, 0) << index + k;
        index += size;
    }
    EXPECT_EQ(index, end);
    return index;
}

TEST(ScpiCommandTree, EveryLinkStaysInsideItsKindOfRecord) {
    EXPECT_EQ(sizeof g_ScpiNodeTable, 11200u);
    for (int index = 0; index < kFirstDescriptor; ++index) {
        SCOPED_TRACE(index);
        const ScpiNodeRecord& node = g_ScpiNodeTable[index];
        EXPECT_TRUE(node.f2 == 0 || (node.f2 > index && node.f2 < kFirstDescriptor));
        EXPECT_TRUE(node.f4 == 0 || (node.f4 >= kFirstDescriptor && node.f4 < kFirstUnit));
        EXPECT_EQ(node.f2 != 0, (node.f5 & 4) != 0) << "a node has children exactly when its flags say so";
    }
    for (int index = kFirstDescriptor; index < kFirstUnit; ++index) {
        SCOPED_TRACE(nameOf(index));
        const ScpiNodeRecord& descriptor = g_ScpiNodeTable[index];
        EXPECT_TRUE(descriptor.f1 == 0 || (descriptor.f1 >= kFirstUnit && descriptor.f1 < kFirstMnemonic));
        EXPECT_TRUE(descriptor.f3 == 0 || (descriptor.f3 >= kFirstMnemonic && descriptor.f3 < 280));
        EXPECT_TRUE(descriptor.f4 == 0 || (descriptor.f4 >= kFirstDescriptor && descriptor.f4 < kFirstUnit));
        EXPECT_EQ(descriptor.f5, 1);
        // A mnemonic link points at the first word of a group.
        if (descriptor.f3 != 0) { EXPECT_GT(g_ScpiNodeTable[descriptor.f3].f1, 0); }
    }
}

TEST(ScpiCommandTree, EachGroupCountsExactlyItsConsecutiveSiblings) {
    // Every header node but the roots is in exactly one child group, and the groups fill 6 to 171.
    std::vector<int> covered(kFirstDescriptor, 0);
    for (int index = 0; index < 6; ++index) ++covered[index];
    EXPECT_EQ(g_ScpiNodeTable[0].f3, 6);
    for (int index = 0; index < kFirstDescriptor; ++index) {
        const ScpiNodeRecord& node = g_ScpiNodeTable[index];
        if (node.f2 == 0) continue;
        const int size = g_ScpiNodeTable[node.f2].f3;
        ASSERT_GT(size, 0) << index;
        for (int k = 0; k < size; ++k) {
            ++covered[node.f2 + k];
            if (k > 0) { EXPECT_EQ(g_ScpiNodeTable[node.f2 + k].f3, 0) << node.f2 + k; }
        }
    }
    for (int index = 0; index < kFirstDescriptor; ++index) EXPECT_EQ(covered[index], 1) << index;

    // Unit families and mnemonic groups, from the tables of units and mnemonics.
    checkGroups(kFirstUnit, kFirstMnemonic, {199, 200, 201, 202, 206, 207, 208, 212, 213, 216, 217, 220, 221});
    checkGroups(kFirstMnemonic, 280,
                {222, 225, 230, 232, 235, 239, 241, 243, 245, 247, 250, 253, 265, 267, 275, 277});
}

TEST(ScpiCommandTree, CommandIdsFollowTheDepthFirstOrder) {
    std::vector<int> settings;
    std::vector<int> queries;
    for (const auto& [index, path] : depthFirst()) {
        if (g_ScpiNodeTable[index].f1 >= 0) settings.push_back(g_ScpiNodeTable[index].f1);
        if (g_ScpiNodeTable[index].f0 >= 0) queries.push_back(g_ScpiNodeTable[index].f0);
    }
    ASSERT_EQ(settings.size(), 56u);
    ASSERT_EQ(queries.size(), 114u);
    for (int k = 0; k < 56; ++k) EXPECT_EQ(settings[k], k);
    for (int k = 0; k < 114; ++k) EXPECT_EQ(queries[k], 56 + k);

    struct Case {
        const char* path;
        int query;
        int setting;
        int flags;
    };
    const Case cases[] = {
        {"AVPLayer:CONFigure:COMMand", 56, 0, 48},
        {"AVGenerator:CONFigure:AUDio:CALLocation", 111, 19, 48},
        {"AVGenerator:CONFigure:AUDio:FREQuency:CH", 112, 20, 56},
        {"AVPLayer:READ:COMMand:[STATe]", 71, -1, 16},
        {"AVPLayer:READ:VIDeo:INFO", 76, -1, 24},
        {"DIAGnostic:[SERVice]:EEPRom", -1, -1, 52},
        {"DIAGnostic:[SERVice]:EEPRom:[DATA]", 161, 53, 48},
        {"SYSTem:COMMunicate:NETWork:SET:COMPutername", 166, -1, 192},  // set-only, on a query id
        {"TEST:DIRect", 169, 55, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const int index = find(c.path);
        ASSERT_GE(index, 0);
        EXPECT_EQ(g_ScpiNodeTable[index].f0, c.query);
        EXPECT_EQ(g_ScpiNodeTable[index].f1, c.setting);
        EXPECT_EQ(g_ScpiNodeTable[index].f5, c.flags);
    }
}

TEST(ScpiCommandTree, ThreeParameterChainsEndOnTheirLastDescriptor) {
    struct Case {
        const char* path;
        std::vector<int> chain;  // descriptor indexes, the first one from the command node
        std::vector<int> types;
    };
    const Case cases[] = {
        {"DIAGnostic:[SERVice]:EEPRom:[DATA]", {192, 193, 194}, {2, 118530, 12288}},
        {"TEST:DIRect", {196, 197, 198}, {118530, 118530, 131072}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        int descriptor = g_ScpiNodeTable[find(c.path)].f4;
        std::vector<int> chain;
        std::vector<int> types;
        for (int step = 0; step < 5 && descriptor != 0; ++step) {
            chain.push_back(descriptor);
            types.push_back(g_ScpiNodeTable[descriptor].f0);
            const int next = g_ScpiNodeTable[descriptor].f4;
            descriptor = next == descriptor ? 0 : next;
        }
        EXPECT_EQ(chain, c.chain);
        EXPECT_EQ(types, c.types);
        // Only the first descriptor of a three-parameter chain has 0 in f2.
        EXPECT_EQ(g_ScpiNodeTable[c.chain[0]].f2, 0);
        EXPECT_EQ(g_ScpiNodeTable[c.chain[1]].f2, 1);
        EXPECT_EQ(g_ScpiNodeTable[c.chain[2]].f2, 1);
    }
    // The service node above [DATA] carries the child's first descriptor.
    EXPECT_EQ(g_ScpiNodeTable[159].f4, 192);
}

TEST(ScpiCommandTree, RecordsHoldTheGoldenBytes) {
    struct Case {
        int index;
        const char* hex;
    };
    // Written from the tables of nodes, descriptors, units and mnemonics; little-endian int32 fields.
    const Case cases[] = {
        {0,
         "4156504c6179657200000000000000" "00"  // name "AVPLayer", zero-padded to 16
         "ffffffff"                             // f0: no query id
         "ffffffff"                             // f1: no setting id
         "06000000"                             // f2: first child #6 (CONFigure)
         "06000000"                             // f3: six roots in the group
         "00000000"                             // f4: no parameter
         "04000000"},                           // f5: flags 4, children and no command
        {9,
         "434f4d4d616e640000000000000000" "00"  // name "COMMand"
         "38000000"                             // f0: query id 56
         "00000000"                             // f1: setting id 0
         "00000000"                             // f2: a leaf
         "07000000"                             // f3: seven children of AVPLayer:CONFigure
         "ac000000"                             // f4: descriptor #172 (D_1)
         "30000000"},                           // f5: flags 48, setting and query
        {172,
         "445f310000000000000000000000" "0000"  // name "D_1"
         "02000000"                             // f0: character data
         "00000000"                             // f1: no default unit
         "01000000"                             // f2: 1
         "de000000"                             // f3: mnemonic group #222 (STOP, PAUSe, PLAY)
         "00000000"                             // f4: the chain ends
         "01000000"},                           // f5: 1
        {199,
         "42495400000000000000000000000000"     // name "BIT"
         "01000000"                             // f0: unit id 1
         "01000000"                             // f1: a family of one
         "00000000" "00000000" "00000000" "00000000"},
        {222,
         "53544f50000000000000000000000000"     // name "STOP"
         "01000000"                             // f0: mnemonic id 1
         "03000000"                             // f1: a group of three
         "00000000" "00000000" "00000000" "00000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(hexOf(c.index), c.hex);
    }
}

TEST(ScpiCommandTree, MnemonicNamesSpellEveryIdAsTheTreeDoes) {
    EXPECT_STREQ(g_ScpiMnemonicNames[0], "NOT USED");
    EXPECT_STREQ(g_ScpiMnemonicNames[22], "OFF");
    EXPECT_STREQ(g_ScpiMnemonicNames[43], "B11");
    EXPECT_STREQ(g_ScpiMnemonicNames[54], "TSPLayer");
    for (int index = kFirstMnemonic; index < 280; ++index) {
        const int id = g_ScpiNodeTable[index].f0;
        ASSERT_TRUE(id >= 1 && id <= 54) << index;
        EXPECT_EQ(nameOf(index), g_ScpiMnemonicNames[id]) << index;
    }
}

TEST(ScpiCommandTree, HelpLinesFollowTheirRuleAndItsExceptions) {
    struct Case {
        int index;
        const char* line;
    };
    const Case headers[] = {
        {0, "AVPLayer:CONFigure:COMMand"},
        {10, "AVPLayer:READ:EDID:HDMI?/qonly/"},
        {12, "AVPLayer:READ:SEEK:POSition?/qonly/"},
        {15, "AVPLayer:READ:COMMand[:STATe]?/qonly/"},
        {18, "AVPLayer:READ:SERVice:INFO{1:99}?/qonly/"},
        {24, "AVPLayer:READ:VIDeo:PICTure:SIZe?/qonly/"},
        {56, "AVGenerator:CONFigure:AUDio:FREQuency:CH{1:8}"},
        {109, "SYSTem:COMMunicate:NETWork:SET:COMPutername/nquery/"},  // three lines before the last
        {111, "SYSTem:COMMunicate:NETWork:TYPE?/qonly/"},
    };
    for (const Case& c : headers) {
        SCOPED_TRACE(c.index);
        EXPECT_STREQ(g_ScpiHeaderLines[c.index], c.line);
    }
    const Case syntax[] = {
        {2, "AVPLayer:CONFigure:SEEK:STARt[?] <num> [S]"},
        {58, "AVPLayer:CONFigure:SEEK:STARt[?] <num> [S]"},  // the query repeats its setting
        {1, "AVPLayer:CONFigure:PLAYfile[?] <string>"},
        {13, "AVPLayer:OUTPut:CVBS:MVISion[?] <bool>"},
        {83, "AVPLayer:READ:AUDio:INFO{1:99}?"},
        {24, "AVGenerator:CONFigure:AUDio:SELect[?] MUTE|VIDeofile|SINGle|VARious|CH1|CH2|CH3|CH4|CH5|CH6|CH7|CH8"},
        // The EDID commands take "?" where both forms would have "[?]".
        {10, "AVPLayer:READ:EDID:HDMI? ASCii|BINary"},
        {67, "AVPLayer:READ:EDID:VGA? ASCii|BINary"},
        {44, "AVGenerator:READ:EDID:HDMI? ASCii|BINary"},
        {138, "AVGenerator:READ:EDID:VGA? ASCii|BINary"},
        {79, "AVPLayer:READ:VIDeo:FRAMerate?  [HZ]"},  // a unit after two blanks
        {80, "AVPLayer:READ:VIDeo:PICTure:SIZe?"},
        {166, "SYSTem:COMMunicate:NETWork:SET:COMPutername"},
        {53, ""},
        {55, ""},
        {161, ""},
        {169, ""},
    };
    for (const Case& c : syntax) {
        SCOPED_TRACE(c.index);
        EXPECT_STREQ(g_ScpiSyntaxLines[c.index], c.line);
    }
    for (std::size_t index = 0; index < kScpiSyntaxLineCount; ++index) {
        EXPECT_NE(g_ScpiSyntaxLines[index], nullptr) << index;
    }
}

}  // namespace
