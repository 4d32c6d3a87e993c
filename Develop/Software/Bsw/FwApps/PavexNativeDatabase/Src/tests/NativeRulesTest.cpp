// The AV generator's video level, audio channel and colour-interface rules, run by the parameter database
// from a small description that binds their reference names. Each case is one write transaction on a
// fresh database, after the writes that make its starting state.

#include <gtest/gtest.h>

#include <vector>

#include "RuleDatabaseTest.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace native_rules_test_file {

namespace {

// Defaults: amplifications 1, shown and internal levels 100, offset 0.
const char* const kNativeRulesDescription = R"({
  "name": "NativeRules",
  "parameters": [
    {"path": "Video:Adjustment", "type": "enum", "values": ["Off", "On"], "initial": 0},
    {"path": "Video:A", "type": "double", "default": 1, "initial": 1},
    {"path": "Video:C", "type": "double", "default": 1, "initial": 1},
    {"path": "Video:B", "type": "double", "default": 1, "initial": 1},
    {"path": "Video:Y", "type": "double", "default": 100, "initial": 100},
    {"path": "Video:Cb", "type": "double", "default": 100, "initial": 100},
    {"path": "Video:Cr", "type": "double", "default": 100, "initial": 100},
    {"path": "Video:R", "type": "double", "default": 100, "initial": 100},
    {"path": "Video:G", "type": "double", "default": 100, "initial": 100},
    {"path": "Video:Bl", "type": "double", "default": 100, "initial": 100},
    {"path": "Video:iY", "type": "double", "default": 100, "initial": 100},
    {"path": "Video:iCb", "type": "double", "default": 100, "initial": 100},
    {"path": "Video:iCr", "type": "double", "default": 100, "initial": 100},
    {"path": "Video:iR", "type": "double", "default": 100, "initial": 100},
    {"path": "Video:iG", "type": "double", "default": 100, "initial": 100},
    {"path": "Video:iB", "type": "double", "default": 100, "initial": 100},
    {"path": "Video:Reset", "type": "enum", "values": ["Idle", "Reset"], "initial": 0},
    {"path": "Video:Offset", "type": "double", "default": 0, "initial": 0},
    {"path": "Video:Clipping", "type": "enum", "values": ["Off", "On"], "initial": 0},
    {"path": "Video:Led", "type": "enum", "initial": 0,
     "values": [{"text": "Dark", "value": 0}, {"text": "Lit", "value": -3}]},

    {"path": "Audio:Mode", "type": "enum", "values": ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"], "initial": 0},
    {"path": "Audio:Sine", "type": "enum", "values": ["No", "Yes"], "initial": 0},
    {"path": "Audio:Ch1", "type": "double", "initial": -1},
    {"path": "Audio:Ch2", "type": "double", "initial": -2},
    {"path": "Audio:Ch3", "type": "double", "initial": -3},
    {"path": "Audio:Ch4", "type": "double", "initial": -4},
    {"path": "Audio:Ch5", "type": "double", "initial": -5},
    {"path": "Audio:Ch6", "type": "double", "initial": -6},
    {"path": "Audio:Ch7", "type": "double", "initial": -7},
    {"path": "Audio:Ch8", "type": "double", "initial": -8},
    {"path": "Audio:Edit1", "type": "enum", "values": ["No", "Yes"], "initial": 0},
    {"path": "Audio:Edit2", "type": "enum", "values": ["No", "Yes"], "initial": 0},
    {"path": "Audio:Edit3", "type": "enum", "values": ["No", "Yes"], "initial": 0},
    {"path": "Audio:Edit4", "type": "enum", "values": ["No", "Yes"], "initial": 0},
    {"path": "Audio:Edit5", "type": "enum", "values": ["No", "Yes"], "initial": 0},
    {"path": "Audio:Edit6", "type": "enum", "values": ["No", "Yes"], "initial": 0},
    {"path": "Audio:Edit7", "type": "enum", "values": ["No", "Yes"], "initial": 0},
    {"path": "Audio:Edit8", "type": "enum", "values": ["No", "Yes"], "initial": 0},
    {"path": "Audio:Command", "type": "enum", "values": ["None", "ClearEdit"], "initial": 0},

    {"path": "Interface:ComponentColor", "type": "enum", "values": ["RGB", "YPbPr", "YCbCr"], "initial": 0},
    {"path": "Interface:VgaColor", "type": "enum", "values": ["RGB", "YPbPr", "YCbCr"], "initial": 0}
  ],
  "rules": [
    {"plugin": "PavexNativeDatabase", "export": "DepNativeVideo", "references": ["Video:Adjustment",
      "Video:A", "Video:C", "Video:B", "Video:Y", "Video:Cb", "Video:Cr", "Video:R", "Video:G", "Video:Bl",
      "Video:iY", "Video:iCb", "Video:iCr", "Video:iR", "Video:iG", "Video:iB",
      "Video:Reset", "Video:Offset", "Video:Clipping"]},
    {"plugin": "PavexNativeDatabase", "export": "DepNativeVideoAdjustmentLed", "references": ["Video:Adjustment", "Video:Led"]},
    {"plugin": "PavexNativeDatabase", "export": "DepNativeAudio", "references": ["Audio:Mode", "Audio:Sine",
      "Audio:Ch1", "Audio:Edit1", "Audio:Ch2", "Audio:Edit2", "Audio:Ch3", "Audio:Edit3", "Audio:Ch4", "Audio:Edit4",
      "Audio:Ch5", "Audio:Edit5", "Audio:Ch6", "Audio:Edit6", "Audio:Ch7", "Audio:Edit7", "Audio:Ch8", "Audio:Edit8",
      "Audio:Command"]},
    {"plugin": "PavexNativeDatabase", "export": "DepNativeInterfaceSettings",
     "references": ["Interface:ComponentColor", "Interface:VgaColor"]}
  ]
})";

using namespace ruletest;

// These rules work on parameters alone, so the description is all the setup needed and no files
// are copied.
class NativeRulesTest : public RuleDatabaseTest {
protected:
    NativeRulesTest() : RuleDatabaseTest(kNativeRulesDescription) {}
};

// The expected numbers follow from products: Y = A * iY, Cb = A * C * iCb, and R = B * iR, with
// the other levels of each group alike. Changing an amplification recomputes its shown levels,
// limiting it so that the largest product is 200. Changing a shown level works backwards and
// stores the quotient as the internal level, as in Y 50 at A 2 giving iY 25. Internal levels are
// themselves limited to 200.
TEST_F(NativeRulesTest, VideoLevelsFollowTheirAmplificationsUpTo200) {
    // Each case lists its name, the starting writes, the transaction and the expected values.
    // Parameters that must not move are listed too, such as iY 100 after A changes. The limit
    // follows the largest internal level: with iY at 160 and the others at 100, A becomes 200 /
    // 160 = 1.25, so Cb shows 125. When A and Y arrive together the written Y 50 is dropped, and Y
    // is 1.5 * 100 = 150.
    const Case cases[] = {
        {"A 3 over levels of 100 is limited to 2",  // 200 / 100
         {},
         {num("Video:A", 3)},
         {{"Video:A", 2}, {"Video:Y", 200}, {"Video:Cb", 200}, {"Video:Cr", 200}, {"Video:iY", 100}}},
        {"A 1.5 over iY 160 is limited to 1.25",  // 200 / 160; Cb and Cr 1.25 * 100
         {num("Video:iY", 160)},
         {num("Video:A", 1.5)},
         {{"Video:A", 1.25}, {"Video:Y", 200}, {"Video:Cb", 125}, {"Video:Cr", 125}, {"Video:iY", 160}}},
        {"Y 50 at A 2 stores iY 25",
         {num("Video:A", 2)},
         {num("Video:Y", 50)},
         {{"Video:A", 2}, {"Video:iY", 25}, {"Video:Y", 50}}},
        {"Y 300 at A 1 is limited to an internal 200",
         {},
         {num("Video:Y", 300)},
         {{"Video:iY", 200}, {"Video:Y", 200}}},
        {"Cb 30 at A 2 and C 0.5 stores iCb 30",  // 30 / (2 * 0.5)
         {num("Video:A", 2), num("Video:C", 0.5)},
         {num("Video:Cb", 30)},
         {{"Video:iCb", 30}, {"Video:Cb", 30}, {"Video:Cr", 100}}},
        {"A and Y in one transaction: only the A step sets Y",
         {},
         {num("Video:A", 1.5), num("Video:Y", 50)},
         {{"Video:A", 1.5}, {"Video:Y", 150}, {"Video:iY", 100}}},
        {"C 3 with A 1 is limited to 2 and shows Cb and Cr 200",
         {},
         {num("Video:C", 3)},
         {{"Video:C", 2}, {"Video:Cb", 200}, {"Video:Cr", 200}, {"Video:Y", 100}}},
        {"B 3 over iB 100 is limited to 2; R and G follow",  // 200 / 100
         {num("Video:iR", 50), num("Video:iG", 40)},
         {num("Video:B", 3)},
         {{"Video:B", 2}, {"Video:R", 100}, {"Video:G", 80}, {"Video:Bl", 200}}},
        {"R 50 at B 2 stores iR 25",
         {num("Video:B", 2)},
         {num("Video:R", 50)},
         {{"Video:iR", 25}, {"Video:R", 50}, {"Video:G", 200}}},
        // 1.5 * 33.37 = 50.055: cut to hundredths 50.05, whose 5 carries to 50.1.
        {"shown levels are rounded to tenths, internal ones are not",
         {num("Video:iY", 33.37)},
         {num("Video:A", 1.5)},
         {{"Video:Y", 50.1}, {"Video:iY", 33.37}}},
    };
    // Every case starts from the description's initial values, so the order of the table does not
    // matter.
    for (const Case& c : cases) Run(c);
}

// Storing a shown level means dividing by its amplification, which is impossible at 0. The rule
// then leaves the internal level as it was and lets the written level stand: after A 0 shows Y as
// 0, writing Y 50 keeps 50 while iY stays 100. A shown level that is not written again keeps its
// 0, as Cb does in the second case and R in the third.
TEST_F(NativeRulesTest, ZeroAmplificationLeavesTheLevelsAlone) {
    const Case cases[] = {
        {"A 0 shows 0, then Y changed writes nothing",
         {num("Video:A", 0)},
         {num("Video:Y", 50)},
         {{"Video:A", 0}, {"Video:Y", 50}, {"Video:iY", 100}}},
        {"C 0, then Cr changed writes nothing",
         {num("Video:C", 0)},
         {num("Video:Cr", 40)},
         {{"Video:C", 0}, {"Video:Cb", 0}, {"Video:Cr", 40}, {"Video:iCr", 100}}},
        {"B 0, then G changed writes nothing",
         {num("Video:B", 0)},
         {num("Video:G", 40)},
         {{"Video:B", 0}, {"Video:R", 0}, {"Video:G", 40}, {"Video:iG", 100}}},
    };
    for (const Case& c : cases) Run(c);
}

// Each case compares the same complete list, so a parameter the reset forgets is caught whichever
// case touched it.
TEST_F(NativeRulesTest, ResetRestoresEveryDefault) {
    // Repeats the "default" values of the description, and both must change together.
    // Video:Clipping has no default there and is expected to go to 0. Video:Reset is expected to
    // stay at 1, since the rule does not put its own trigger back to Idle.
    const std::vector<Expect> defaults = {
        {"Video:A", 1},    {"Video:C", 1},    {"Video:B", 1},    {"Video:Y", 100},     {"Video:Cb", 100},
        {"Video:Cr", 100}, {"Video:R", 100},  {"Video:G", 100},  {"Video:Bl", 100},    {"Video:iY", 100},
        {"Video:iCb", 100}, {"Video:iCr", 100}, {"Video:iR", 100}, {"Video:iG", 100},  {"Video:iB", 100},
        {"Video:Offset", 0}, {"Video:Clipping", 0}, {"Video:Reset", 1},
    };
    // The first case moves amplifications, internal levels, offset and clipping away from their
    // defaults. In the last one Y 50 is written along with the reset, and both Y and iY must end
    // at 100, so the level step may not run after the reset or undo it.
    const Case cases[] = {
        {"after changes everywhere",
         {num("Video:A", 1.5), num("Video:C", 0.5), num("Video:B", 0.5), num("Video:iY", 25), num("Video:iR", 70),
          num("Video:Offset", 3), en("Video:Clipping", 1)},
         {en("Video:Reset", 1)},
         defaults},
        {"with nothing else changed: only clipping is cleared",
         {en("Video:Clipping", 1)},
         {en("Video:Reset", 1)},
         defaults},
        {"a reset in the same transaction as a level wins",
         {},
         {num("Video:Y", 50), en("Video:Reset", 1)},
         defaults},
    };
    for (const Case& c : cases) Run(c);
}

// Modes 4 to 11 mark a single channel, the mode minus 3, so mode 7 marks channel 4 and mode 11
// channel 8. Modes 2 and 3 mark all eight, mode 1 none, and mode 12 leaves the marks as they are.
// Mode 2 also ties the levels together, which mode 3 does not.
TEST_F(NativeRulesTest, AudioModeSetsTheEditMarksAndSharesALevel) {
    // Builds the expectation for the sine wave and all eight marks from the list of channels that
    // are on. The other marks are expected to be 0, so a mark left over from an earlier mode fails
    // the case.
    auto marks = [](std::vector<int> on, double sine) {
        std::vector<Expect> expected = {{"Audio:Sine", sine}};
        static const char* const kMarks[] = {"Audio:Edit1", "Audio:Edit2", "Audio:Edit3", "Audio:Edit4",
                                             "Audio:Edit5", "Audio:Edit6", "Audio:Edit7", "Audio:Edit8"};
        // Channels count from 1 as in the parameter names, hence the index of channel - 1.
        for (int channel = 1; channel <= 8; ++channel) {
            bool set = false;
            // True once any listed channel matches; an empty list leaves every mark expected at 0.
            for (int o : on) set = set || o == channel;
            expected.push_back({kMarks[channel - 1], set ? 1.0 : 0.0});
        }
        return expected;
    };
    // Expectation for all eight levels, with the first channel given apart from the rest.
    auto levels = [](double first, double rest) {
        return std::vector<Expect>{{"Audio:Ch1", first}, {"Audio:Ch2", rest}, {"Audio:Ch3", rest},
                                   {"Audio:Ch4", rest},  {"Audio:Ch5", rest}, {"Audio:Ch6", rest},
                                   {"Audio:Ch7", rest},  {"Audio:Ch8", rest}};
    };
    // Joins two expectations so that one case can check marks and levels. The first list is taken
    // by value because it is extended and returned.
    auto both = [](std::vector<Expect> a, const std::vector<Expect>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The channels start at -1 to -8, all different, so a copied level is easy to tell from a kept
    // one: mode 2 turns them all into Ch1's -1, mode 3 leaves Ch8 at -8. When two levels change
    // together in mode 2, the lower channel wins, so Ch3's -12 reaches Ch5 as well and its -20 is
    // lost. In the last case mode 5 would mark channel 2, but the command in the same transaction
    // clears that mark too, while the sine wave stays on.
    const Case cases[] = {
        {"mode 7 gives edit mark 4 only and the sine wave", {}, {en("Audio:Mode", 7)}, marks({4}, 1)},
        {"mode 4 gives edit mark 1", {en("Audio:Mode", 7)}, {en("Audio:Mode", 4)}, marks({1}, 1)},
        {"mode 11 gives edit mark 8", {}, {en("Audio:Mode", 11)}, marks({8}, 1)},
        {"mode 3 marks every channel and keeps each level", {}, {en("Audio:Mode", 3)},
         both(marks({1, 2, 3, 4, 5, 6, 7, 8}, 1), {{"Audio:Ch2", -2}, {"Audio:Ch8", -8}})},
        {"mode 1 clears the marks and the sine wave", {en("Audio:Mode", 3)}, {en("Audio:Mode", 1)}, marks({}, 0)},
        {"mode 12 changes nothing", {en("Audio:Mode", 5)}, {en("Audio:Mode", 12)}, marks({2}, 1)},
        {"mode 2 gives Ch1's level to every channel", {}, {en("Audio:Mode", 2)},
         both(marks({1, 2, 3, 4, 5, 6, 7, 8}, 1), levels(-1, -1))},
        {"in mode 2, Ch5 and Ch3 changed together: Ch3 comes first",
         {en("Audio:Mode", 2)},
         {num("Audio:Ch5", -20), num("Audio:Ch3", -12)},
         levels(-12, -12)},
        {"in mode 3 a changed level stays its own",
         {en("Audio:Mode", 3)},
         {num("Audio:Ch5", -20)},
         {{"Audio:Ch5", -20}, {"Audio:Ch4", -4}, {"Audio:Ch6", -6}}},
        {"Command 1 clears every mark and leaves the sine wave",
         {en("Audio:Mode", 3)},
         {en("Audio:Command", 1), en("Audio:Mode", 5)},
         marks({}, 1)},
    };
    for (const Case& c : cases) Run(c);
}

// The indicator is derived from Video:Adjustment and has no state of its own. Lit is the value -3,
// not 1, which is why the description spells out its values. Writing the indicator directly while
// adjustment is off is accepted but then overwritten with 0.
TEST_F(NativeRulesTest, AdjustmentLedIsLitWhileAdjustmentIsOn) {
    const Case cases[] = {
        {"adjustment on lights the indicator", {}, {en("Video:Adjustment", 1)}, {{"Video:Led", -3}}},
        {"adjustment off darkens it", {en("Video:Adjustment", 1)}, {en("Video:Adjustment", 0)}, {{"Video:Led", 0}}},
        {"a write of the indicator itself is set back", {}, {en("Video:Led", -3)}, {{"Video:Led", 0}}},
    };
    for (const Case& c : cases) Run(c);
}

// The two colours are kept equal. A change of the component colour is copied to the VGA colour; a
// change of the VGA colour goes the other way if the component colour allows that value, and is
// otherwise undone.
TEST_F(NativeRulesTest, VgaColourFollowsTheComponentColour) {
    // Both colours start at 0. The last case first bars value 2 on the component colour, so the
    // VGA colour written as 2 returns to 0 and the component colour does not move.
    const Case cases[] = {
        {"the component colour leads", {}, {en("Interface:ComponentColor", 2)},
         {{"Interface:ComponentColor", 2}, {"Interface:VgaColor", 2}}},
        {"a VGA colour the component colour allows is taken by it", {}, {en("Interface:VgaColor", 1)},
         {{"Interface:ComponentColor", 1}, {"Interface:VgaColor", 1}}},
        {"a VGA colour the component colour does not allow is set back",
         {validity("Interface:ComponentColor", 2, false)},
         {en("Interface:VgaColor", 2)},
         {{"Interface:ComponentColor", 0}, {"Interface:VgaColor", 0}}},
    };
    for (const Case& c : cases) Run(c);

    // Which of values 1 and 0 may be chosen passes from the component colour to the VGA colour.
    Open();
    // Bars value 1 and selects 2 in the same transaction, so the rule has to pass on both the
    // validity and the value. A null result means that the commit was accepted.
    ASSERT_EQ(Commit({validity("Interface:ComponentColor", 1, false), en("Interface:ComponentColor", 2)}), nullptr);
    EXPECT_FALSE(Valid("Interface:VgaColor", 1));
    // Value 0 was not barred, so it must remain open; this shows that the validity is passed on
    // value by value and not as a whole.
    EXPECT_TRUE(Valid("Interface:VgaColor", 0));
    EXPECT_EQ(Read("Interface:VgaColor"), 2);
    // Value 1 is now barred on the VGA colour itself, so the database refuses the write at the
    // commit. That differs from the last case above, where the write went in and the rule set the
    // value back.
    auto refusal = Commit({en("Interface:VgaColor", 1)});
    // Has to stop the test on null, because the next line reads the reason from the refusal.
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->GetAcceptance().GetErrorReason(), ValueOutOfRange);
}

}  // namespace

}  // namespace native_rules_test_file
