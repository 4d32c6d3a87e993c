// The lens and ND correction group of the calibration-channel editor, against the simulated body's adapter
// memories: correction files loaded, written as a product with their flags, slots overwritten and cleared
// only after their questions, and stored paths that no longer read dropped.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "CRegistryAccess.h"
#include "SetupStatus.h"
#include "Varo20Fixture.h"
#include "win32/Dialogs.h"
#include "win32/Window.h"
#include "DialogItemText.h"

namespace {

constexpr UINT kEditor = 1201;
constexpr int kLensCheck = 1209;
constexpr int kNdCheck = 1210;
constexpr int kLensPath = 1211;
constexpr int kLensLoad = 1213;
constexpr int kNdLoad = 1214;
// The index of the selected item is the adapter slot number, 0 to 2.
constexpr int kSlot = 1215;
constexpr int kWrite = 1216;
constexpr int kSlotClear = 1219;
constexpr int kComment = 1220;
// These two boxes show the flags of the selected slot, whereas kLensCheck and kNdCheck belong to
// the loaded files.
constexpr int kSlotLens = 1221;
constexpr int kSlotNd = 1222;
constexpr const char* kOverwrite = "Are you sure to overwrite existing Lens data?";
constexpr const char* kClearQuestion = "Are you sure to clear Lens data?";
constexpr const char* kInUse = "Can not clear Lens data since instrument uses it.";

bool checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

}  // namespace

class Varo20LensGroupTest : public Varo20Test {
protected:
    void SetUp() override {
        Varo20Test::SetUp();
        connectOne();
        // The settings must be known before the editor opens, as it puts the channel back and
        // compares the lens in use with the slot to be cleared. The commands sent here are
        // forgotten at the end of SetUp.
        ASSERT_EQ(strategy().checkSetupStatus(), 0);
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        m_folder = std::filesystem::temp_directory_path() / ("varo20-lens-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
        // Sensor k of the lens file is 1 + k / 10; every spectral value of the ND file is 0.5.
        std::ofstream lens(path("close-up.lcf"));
        // One header line, then 40 values from 1.0 for sensor 0 to 4.9 for sensor 39. The stream
        // is closed when SetUp returns, before a test has the file read.
        lens << "[Varo20 LENS close-up\n";
        for (int k = 0; k < 40; ++k)
            lens << 1 + k / 10.0 << "\n";
        std::ofstream nd(path("half.ncf"));
        // The first line is 1 here and 0 in the broken file, which has no values either; 401
        // spectral values follow.
        nd << "1\n";
        for (int i = 0; i < 401; ++i)
            nd << "0.5\n";
        std::ofstream(path("broken.ncf")) << "0\n";
        {
            auto lock = body().lockModel();
            // Slot 0 is the used one: lens flag set, ND flag not, and the text "old one" at the
            // end of the 20 characters. The values of 2.0 mark it as not empty.
            body().model().adapters[0].comment = "           YNold one";
            body().model().adapters[0].values.fill(2.0);
        }
        forget();
    }
    void TearDown() override {
        std::filesystem::remove_all(m_folder);
        Varo20Test::TearDown();
    }
    std::string path(const char* name) const { return (m_folder / name).string(); }
    // Only the commands that write an adapter memory, in the order they were sent, so that the
    // editor's many reads do not matter to the tests.
    std::vector<std::string> adapterWrites() {
        std::vector<std::string> found;
        for (const std::string& command : commands())
            if (command.starts_with("als"))
                found.push_back(command);
        return found;
    }

    std::filesystem::path m_folder;
};

TEST_F(Varo20LensGroupTest, BothCorrectionsGoIntoAnEmptySlotAsTheirProductWithoutAQuestion) {
    // File dialogs are answered in the order they open: the lens file first, because its button is
    // clicked first.
    person().answerFileDialog(path("close-up.lcf"));
    person().answerFileDialog(path("half.ncf"));
    bool slotFlags[2] = {};
    std::string shownPath;
    // The look comes after the write and before OK, so the slot's boxes must have been refreshed
    // by the write itself, without selecting the slot again.
    person().onDialog(kEditor).click(kLensLoad).click(kNdLoad).select(kSlot, 1).type(kComment, "dual")
        .click(kWrite).call("look", [&](HWND d) {
            slotFlags[0] = checked(d, kSlotLens);
            slotFlags[1] = checked(d, kSlotNd);
            shownPath = testing_support::dialogItemText(d, kLensPath);
            return true;
        }).click(IDOK);
    ASSERT_EQ(strategy().setupWhiteCalibrationData(), 0);

    EXPECT_TRUE(messageBoxTexts().empty());
    // The comment field is filled to 20 characters: 14 blanks, "YY" for both corrections, and
    // "dual".
    EXPECT_EQ(adapterWrites(), (std::vector<std::string>{"als,1,              YYdual"}));
    EXPECT_TRUE(slotFlags[0]);
    EXPECT_TRUE(slotFlags[1]);
    EXPECT_EQ(shownPath, path("close-up.lcf"));
    {
        auto lock = body().lockModel();
        const auto& memory = body().model().adapters[1];
        for (int k = 0; k < 40; ++k) {
            SCOPED_TRACE(k);
            // A constant ND spectrum of 0.5 gives every sensor the factor 0.5, so sensor 10 holds
            // 2.0 * 0.5 = 1.0. The tolerance covers rounding.
            EXPECT_NEAR(memory.values[static_cast<std::size_t>(k)], (1 + k / 10.0) * 0.5, 1e-9);
        }
    }
    // OK keeps the files, the checks and the slot for the next time.
    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    EXPECT_EQ(registry.ReadInt("Varo-20", "SelectUserArea", -1), 1);
    EXPECT_EQ(registry.ReadInt("Varo-20", "LensCheck", -1), 1);
    EXPECT_EQ(registry.ReadInt("Varo-20", "NdCheck", -1), 1);
}

TEST_F(Varo20LensGroupTest, AUsedSlotIsNotOverwrittenWhenItsQuestionIsCancelled) {
    person().answerFileDialog(path("close-up.lcf"));
    person().answerMessageBox(kOverwrite, IDCANCEL);
    // The first click on Write brings up the question and its Cancel leaves the editor open, so
    // the editor needs an IDCANCEL of its own.
    person().onDialog(kEditor).click(kLensLoad).select(kSlot, 0).click(kWrite).click(IDCANCEL);
    ASSERT_EQ(strategy().setupWhiteCalibrationData(), 0);
    EXPECT_EQ(messageBoxTexts(), (std::vector<std::string>{kOverwrite}));
    EXPECT_TRUE(adapterWrites().empty());
}

TEST_F(Varo20LensGroupTest, AUsedSlotIsOverwrittenAfterItsQuestion) {
    person().answerFileDialog(path("close-up.lcf"));
    person().answerMessageBox(kOverwrite, IDOK);
    // The editor is cancelled although the slot was written: Write takes effect at once and does
    // not wait for OK.
    person().onDialog(kEditor).click(kLensLoad).select(kSlot, 0).click(kWrite).click(IDCANCEL);
    ASSERT_EQ(strategy().setupWhiteCalibrationData(), 0);
    EXPECT_EQ(messageBoxTexts(), (std::vector<std::string>{kOverwrite}));
    // The slot's comment stays; the flags are those of what was written.
    EXPECT_EQ(adapterWrites(), (std::vector<std::string>{"als,0,           YNold one"}));
}

TEST_F(Varo20LensGroupTest, TheSlotInUseIsNotClearedAndAnotherOneIsAfterItsQuestion) {
    {
        auto lock = body().lockModel();
        body().model().adapters[2].comment = "                NYnd";
        body().model().adapters[2].values.fill(0.5);
    }
    // Set directly in the driver's status, without a command to the body. Lens 4 is the first
    // adapter slot, which is why clearing slot 0 is refused below.
    strategy().getSetupStatus()->setLens(4);  // adapter slot 0
    person().answerMessageBox(kClearQuestion, IDOK);
    // Starts as true, the opposite of what is expected, so that a callback that never runs fails
    // the test.
    bool clearAfter = true;
    person().onDialog(kEditor).select(kSlot, 0).click(kSlotClear).select(kSlot, 2).click(kSlotClear)
        .call("look", [&](HWND d) {
            clearAfter = IsWindowEnabled(GetDlgItem(d, kSlotClear)) != FALSE;
            return true;
        }).click(IDCANCEL);
    ASSERT_EQ(strategy().setupWhiteCalibrationData(), 0);

    // The slot in use gets a plain notice, and no question about clearing it comes before or
    // after.
    EXPECT_EQ(messageBoxTexts(), (std::vector<std::string>{kInUse, kClearQuestion}));
    // Clearing is a write as well: a blank comment, with -1 as the values. Nothing is sent for
    // slot 0.
    EXPECT_EQ(adapterWrites(), (std::vector<std::string>{"als,2,                    "}));
    EXPECT_FALSE(clearAfter);
    auto lock = body().lockModel();
    // The last of the 40 values is checked, not only the first one that marks a memory as empty.
    EXPECT_EQ(body().model().adapters[2].values[39], -1.0);
    EXPECT_EQ(body().model().adapters[0].values[0], 2.0);
}

TEST_F(Varo20LensGroupTest, ARefusedFileKeepsThePreviousOneAndAStoredPathThatNoLongerReadsIsDropped) {
    {
        CRegistryAccess registry;
        registry.OpenAppKey("Lumetra");
        registry.WriteInt("Varo-20", "LensCheck", 1);
        // This file is never created. Its check is stored as set, so the editor has to take back
        // both the path and the check.
        registry.WriteString("Varo-20", "LensPath", path("gone.lcf").c_str());
        registry.WriteInt("Varo-20", "NdCheck", 1);
        registry.WriteString("Varo-20", "NdPath", path("half.ncf").c_str());
    }
    // Given to the ND button while the readable half.ncf is already loaded from its stored path.
    person().answerFileDialog(path("broken.ncf"));
    bool lensState[2] = {true, true};
    std::string ndShown;
    person().onDialog(kEditor).call("look", [&](HWND d) {
        lensState[0] = checked(d, kLensCheck);
        lensState[1] = IsWindowEnabled(GetDlgItem(d, kLensCheck)) != FALSE;
        return true;
    }).click(kNdLoad).call("look", [&](HWND d) {
        // Joins path and check in one text, so a single comparison shows that the refused file
        // changed neither.
        ndShown = testing_support::dialogItemText(d, 1212) + (checked(d, kNdCheck) ? " checked" : "");
        return true;
    }).click(IDOK);
    ASSERT_EQ(strategy().setupWhiteCalibrationData(), 0);

    EXPECT_EQ(messageBoxTexts(), (std::vector<std::string>{"Error : File format"}));
    EXPECT_FALSE(lensState[0]);
    EXPECT_FALSE(lensState[1]);
    EXPECT_EQ(ndShown, path("half.ncf") + " checked");
    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    char stored[300] = {};
    // The default "?" tells a missing entry from the single blank that stands for no path.
    registry.ReadString("Varo-20", "LensPath", "?", stored, sizeof stored);
    EXPECT_STREQ(stored, " ");
    EXPECT_EQ(registry.ReadInt("Varo-20", "LensCheck", -1), 0);
    registry.ReadString("Varo-20", "NdPath", "?", stored, sizeof stored);
    EXPECT_EQ(std::string(stored), path("half.ncf"));
}
