// The slots that open the driver's dialogs, each cancelled, and the small dialogs the library carries.

#include <filesystem>

#include "CMeasureProgressDlg.h"
#include "CUploadProgDlg.h"
#include "Varo30Fixture.h"
#include "instrumentkit/Fault.h"
#include "mfc/ResourceHandle.h"
#include "win32/Module.h"
#include "win32/Window.h"

using instrumentkit::Fault;

// The dialog opens only after "STR" and "SPR" have been answered, and cancelling it counts as
// success: the slot returns 0. The manual clock moves on by exactly 400 ms, so the pause is
// measured without any real waiting.
TEST_F(Varo30Test, TheSettingsSlotReadsTheSettingsAfterAPauseAndWritesNothingOnCancel) {
    connect();
    person().onDialog(3001).click(IDCANCEL);
    const ULONGLONG start = clock().now();
    EXPECT_EQ(strategy().setupInstrument(), 0);
    EXPECT_EQ(clock().now() - start, 400u);
    EXPECT_EQ(commands(), (std::vector<std::string>{"STR", "SPR"}));

    // With "STR" answered by ER02 the slot returns 10 and leaves "SPR" unsent, so a failed first
    // read ends it at once.
    forget();
    sim().kit().injectFault(Fault::errorReply("ER02", "STR"));
    EXPECT_EQ(strategy().setupInstrument(), 10);
    EXPECT_EQ(commands(), std::vector<std::string>{"STR"});
}

// A cancelled dialog gives 0 in four of the five slots, but deleteInstrumentData gives 10. A
// caller therefore can't read a cancel from the return value in the same way everywhere.
TEST_F(Varo30Test, TheDialogSlotsAnswerCancelWithoutAWordOrAChange) {
    connect();
    {
        // The inner block gives the model lock back before the slots start their exchanges with
        // the simulated instrument.
        auto lock = sim().lockModel();
        varo30sim::StoredRecord target;
        target.xyz = {{41.24, 21.26, 1.93}};
        sim().model().targets[1] = target;
        sim().model().samples[1].spectrum = varo30sim::rampSpectrum();
    }
    person().onDialog(12001).click(IDCANCEL);
    // Four scripts serve five slots: repeat() keeps this cancel in force for more than one opening
    // of dialog 7101.
    person().onDialog(7101).click(IDCANCEL).repeat();
    person().onDialog(8001).click(IDCANCEL);
    person().onDialog(17001).click(IDCANCEL);
    std::vector<DataPack> targets, samples;
    DataPack target;
    target.format.setType(2, 3);
    target.data.emplace_back();
    target.data.front().values = {41.24, 21.26, 1.93};

    EXPECT_EQ(strategy().doWhiteCalibration(), 0);
    EXPECT_EQ(strategy().uploadTargetData(targets, nullptr, nullptr), 0);
    EXPECT_EQ(strategy().uploadSampleData(targets, samples, nullptr, nullptr), 0);
    EXPECT_EQ(strategy().downloadTargetData(target), 0);
    EXPECT_EQ(strategy().deleteInstrumentData(), 10);

    EXPECT_TRUE(targets.empty() && samples.empty());
    // Reading the instrument is allowed here; what must not go out is a line with one of these
    // three prefixes. The record counts at the end check the same from the instrument's side.
    for (const std::string& command : commands())
        EXPECT_FALSE(command.starts_with("TDS") || command.starts_with("TDD") || command.starts_with("MDD")) << command;
    EXPECT_TRUE(messageBoxTexts().empty());
    auto lock = sim().lockModel();
    EXPECT_EQ(sim().model().targets.size(), 1u);
    EXPECT_EQ(sim().model().samples.size(), 1u);
}

TEST_F(Varo30Test, TheCorrectionsSlotLeavesTheFilesAloneOnCancel) {
    writeFile(systemFile("cor_nd.qzd"), "ND1\r\n");
    // With the record invalid, writing the files after the dialog would remove cor_nd.qzd. That
    // the file survives therefore shows that a cancel skips the writing step altogether.
    strategy().getNdCorrData()->setValid(false);
    person().onDialog(6001).click(IDCANCEL);
    EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);
    EXPECT_TRUE(std::filesystem::exists(systemFile("cor_nd.qzd")));
}

TEST_F(Varo30Test, TheLibraryCarriesTheSmallDialogsOfTheVaro40Templates) {
    // The scope has to stand before the two dialogs are constructed, because it makes the driver
    // library's resources the ones their templates come from. The library is found by the address
    // of one of its own functions.
    CResourceScope driverResources(moduleOfAddress(reinterpret_cast<const void*>(&ZeltVaro30::getInstance)));
    CMeasureProgressDlg progress;
    EXPECT_NE(GetDlgItem(progress.GetSafeHwnd(), CMeasureProgressDlg::IDC_PROGRESS), nullptr);
    CUploadProgDlg upload;
    EXPECT_NE(GetDlgItem(upload.GetSafeHwnd(), CUploadProgDlg::IDD + 1), nullptr);
}
