// The driver's folder: its INI file, the correction files read at start, and those written after the
// user-calibration dialog.

#include <filesystem>
#include <string>

#include "LevelCorrData.h"
#include "NdCorrData.h"
#include "SetupStatus.h"
#include "Varo30Fixture.h"
#include "WavelengthCorrData.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CArchive.h"
#include "mfc/CFile.h"
#include "win32/PrivateProfile.h"
#include "FrameworkIds.h"

namespace {

using framework_ids::kSpectrumPoints;

// A record as its file holds it.
void store(CObject& record, const std::string& path) {
    // modeCreate empties a file that is already there, so a case can store over the damaged file
    // of the case before it.
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive archive(&file, CArchive::store);
    record.Serialize(archive);
    // Closing the archive flushes its buffer into the file; this has to happen while the file is
    // still open.
    archive.Close();
}

// Setting the factors is enough to make the record valid; no setValid(true) is needed, as a later
// test asserts of a copy. The comment is there to be found again after reading the file back.
LevelCorrData levelOfOneHalf() {
    LevelCorrData level;
    level.setComment("lamp 7");
    level.setFactors(std::vector<double>(kSpectrumPoints, 0.5));
    return level;
}

// Point k takes position k + 1 with no fraction, so entry 10 holds 11. The last entry points one
// past the end of the spectrum, which the table may do.
WavelengthCorrData shiftByOne() {
    WavelengthCorrData wavelength;
    std::vector<WavelengthCorrData::Entry> table;
    for (int k = 0; k < kSpectrumPoints; ++k)
        table.emplace_back(static_cast<WORD>(k + 1), 0.0f);
    wavelength.setTable(table);
    return wavelength;
}

// An ND file: its tag line, then one factor a line.
std::string ndFactorFileText() {
    std::string text = "ND2\r\n";
    for (int k = 0; k < kSpectrumPoints; ++k)
        text += "0.2500000000\r\n";
    return text;
}

}  // namespace

// Both folder paths end in a slash, so a file name can be appended as it is. The INI file and the
// three correction files lie side by side in the driver's own folder.
TEST_F(Varo30Test, TheFilesLieInTheVaro30FolderOfTheHome) {
    const std::string folder = home().path().string() + "/Varo30/";
    EXPECT_EQ(strategy().GetAppFolderPath(), home().path().string() + "/");
    EXPECT_EQ(strategy().GetVaro30SystemFolderPath(), folder);
    EXPECT_EQ(strategy().GetIniFilePath(), folder + "Varo30.ini");
    EXPECT_EQ(strategy().GetUserCalibrationPathWavelength(), folder + "cor_wl.qzd");
    EXPECT_EQ(strategy().GetUserCalibrationPathND(), folder + "cor_nd.qzd");
    EXPECT_EQ(strategy().GetUserCalibrationPathLevel(), folder + "cor_lv.qzd");
}

// Starting is free of side effects: missing switches read as off, missing files leave their
// records invalid without a message, and not even the folder is made.
TEST_F(Varo30Test, WithoutAnIniFileEveryCorrectionIsOffAndNothingIsWritten) {
    EXPECT_EQ(strategy().getCalibrationMode(), 0);
    EXPECT_FALSE(strategy().GetUserCalibrationWavelenOnFromIni() || strategy().GetUserCalibrationNDOnFromIni() ||
                 strategy().GetUserCalibrationLevelOnFromIni() || strategy().GetWhiteCalibrationUserOnFromIni());
    EXPECT_EQ(strategy().GetWhiteCalibrationPathStdFromIni(), "");
    EXPECT_FALSE(strategy().getWavelengthCorrData()->isValid() || strategy().getNdCorrData()->isValid() ||
                 strategy().getLevelCorrData()->isValid());
    EXPECT_TRUE(messageBoxTexts().empty());
    EXPECT_FALSE(std::filesystem::exists(home() / "Varo30"));
}

// The order matters because a file that can't be read turns its own switch off. Were the mode set
// from the switches first, it could name a correction that has no data. With all three present and
// on, the mode is 24.
TEST_F(Varo30Test, AtStartTheFilesAreReadAndThenTheSwitchesSetTheMode) {
    LevelCorrData level = levelOfOneHalf();
    store(level, systemFile("cor_lv.qzd"));
    WavelengthCorrData wavelength = shiftByOne();
    store(wavelength, systemFile("cor_wl.qzd"));
    writeFile(systemFile("cor_nd.qzd"), ndFactorFileText());
    writeFile(systemFile("Varo30.ini"), "[UserCalb]\r\nWavelen=1\r\nND=1\r\nLevel=1\r\n");

    // Files are read when a strategy is made. The one the fixture already had was made before
    // these files existed, so a new one is needed to see them.
    createStrategy();

    EXPECT_EQ(strategy().getCalibrationMode(), 24);
    EXPECT_TRUE(strategy().getLevelCorrData()->isValid());
    EXPECT_FLOAT_EQ(strategy().getLevelCorrData()->getValue(400), 0.5f);
    EXPECT_EQ(strategy().getLevelCorrData()->getComment(), "lamp 7");
    EXPECT_TRUE(strategy().getWavelengthCorrData()->isValid());
    EXPECT_EQ(strategy().getWavelengthCorrData()->getTable()[10].first, 11);
    EXPECT_TRUE(strategy().getNdCorrData()->isValid());
    EXPECT_EQ(strategy().getNdCorrData()->getName(), "ND2");
    EXPECT_FLOAT_EQ(strategy().getNdCorrData()->getValue(0), 0.25f);
    EXPECT_TRUE(messageBoxTexts().empty());
}

// The switch in the INI file is corrected, too: "Wavelen=1" becomes "Wavelen=0", while the other
// two keys keep their values. What remains is the level correction alone, mode 4. A missing file
// is silent, unlike a damaged one.
TEST_F(Varo30Test, AMissingFileSwitchesItsCorrectionOffWithoutAWord) {
    LevelCorrData level = levelOfOneHalf();
    store(level, systemFile("cor_lv.qzd"));
    writeFile(systemFile("Varo30.ini"), "[UserCalb]\r\nWavelen=1\r\nND=0\r\nLevel=1\r\n");

    createStrategy();

    EXPECT_EQ(strategy().getCalibrationMode(), 4);
    EXPECT_EQ(fileText(systemFile("Varo30.ini")), "[UserCalb]\r\nWavelen=0\r\nND=0\r\nLevel=1\r\n");
    EXPECT_FALSE(strategy().getWavelengthCorrData()->isValid());
    EXPECT_TRUE(messageBoxTexts().empty());
}

// One bad file costs only its own correction. The other two stay valid and in force, and the mode
// becomes that of the pair: 21 for wavelength and ND, 22 for wavelength and level, 23 for ND and
// level.
TEST_F(Varo30Test, ADamagedFileIsReportedSwitchedOffAndItsRecordInvalid) {
    struct Case {
        const char* file;
        const char* key;
        const char* text;
        int mode;  // of the other two corrections
    };
    const Case cases[] = {
        {"cor_lv.qzd", "Level", "Level calibration data file read failed.", 21},
        {"cor_wl.qzd", "Wavelen", "Wavelength calibration data file read failed.", 23},
        {"cor_nd.qzd", "ND", "ND correction data file read failed.", 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Every case writes all three files and the INI file afresh, because the case before it
        // left one file damaged and one switch at 0.
        LevelCorrData level = levelOfOneHalf();
        store(level, systemFile("cor_lv.qzd"));
        WavelengthCorrData wavelength = shiftByOne();
        store(wavelength, systemFile("cor_wl.qzd"));
        writeFile(systemFile("cor_nd.qzd"), ndFactorFileText());
        // Too short for its record: the tag and little else.
        writeFile(systemFile(c.file), "ND2\r\n0.5\r\n");
        writeFile(systemFile("Varo30.ini"), "[UserCalb]\r\nWavelen=1\r\nND=1\r\nLevel=1\r\n");
        AfxClearMessageBoxRecords();

        createStrategy();

        EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{c.text});
        char value[8] = {};
        // The default is an empty string, so a key that had vanished would not pass for a key set
        // to "0".
        GetPrivateProfileString("UserCalb", c.key, "", value, sizeof value, systemFile("Varo30.ini").c_str());
        EXPECT_STREQ(value, "0");
        EXPECT_EQ(strategy().getCalibrationMode(), c.mode);
        // The key is compared as a std::string, by its characters; comparing the two pointers
        // would say nothing reliable. Each record has to be valid unless it is the one whose file
        // was damaged.
        EXPECT_EQ(strategy().getLevelCorrData()->isValid(), c.key != std::string("Level"));
        EXPECT_EQ(strategy().getWavelengthCorrData()->isValid(), c.key != std::string("Wavelen"));
        EXPECT_EQ(strategy().getNdCorrData()->isValid(), c.key != std::string("ND"));
    }
}

// The validity of each record decides what becomes of its file. Three situations are set up: ND
// has a file but is made invalid, level is valid but has no file yet, and wavelength has neither.
TEST_F(Varo30Test, AfterTheDialogValidRecordsAreWrittenAndTheOthersRemoved) {
    writeFile(systemFile("cor_nd.qzd"), ndFactorFileText());
    createStrategy();
    ASSERT_TRUE(strategy().getNdCorrData()->isValid());
    strategy().getNdCorrData()->setValid(false);
    *strategy().getLevelCorrData() = levelOfOneHalf();
    ASSERT_TRUE(strategy().getLevelCorrData()->isValid());
    ASSERT_FALSE(strategy().getWavelengthCorrData()->isValid());

    strategy().WriteFileManagerDataToSystem();

    EXPECT_FALSE(std::filesystem::exists(systemFile("cor_nd.qzd")));
    EXPECT_FALSE(std::filesystem::exists(systemFile("cor_wl.qzd")));  // was never there: no word about it
    LevelCorrData expected = levelOfOneHalf();
    // The same record stored by the test's own helper has to give the same bytes, so the driver
    // writes the plain serialised record with nothing around it.
    store(expected, systemFile("expected.bin"));
    EXPECT_EQ(fileText(systemFile("cor_lv.qzd")), fileText(systemFile("expected.bin")));
    // The fixed size guards the format: a field added to or dropped from the record changes both
    // files above alike, and only this line would notice.
    EXPECT_EQ(fileText(systemFile("cor_lv.qzd")).size(), 1686u);
    // Nothing half-written is left beside the files.
    for (const auto& entry : std::filesystem::directory_iterator(systemFolder()))
        EXPECT_NE(entry.path().extension(), ".writing") << entry.path();
    EXPECT_TRUE(messageBoxTexts().empty());

    // The next start reads what was written.
    writeFile(systemFile("Varo30.ini"), "[UserCalb]\r\nLevel=1\r\n");
    createStrategy();
    EXPECT_EQ(strategy().getCalibrationMode(), 4);
    EXPECT_FLOAT_EQ(strategy().getLevelCorrData()->getValue(200), 0.5f);
}

// Writes through the setters, compares the file byte for byte, then reads back through the
// getters, so both sides are held to the same section and key names.
TEST_F(Varo30Test, TheIniMembersWriteTheirKeysAsTheyRead) {
    // The first setting saved makes the folder.
    ASSERT_FALSE(std::filesystem::exists(home() / "Varo30"));
    strategy().SetWhiteCalirationPathStdToIni("C:\\Lumetra\\white.wcb");
    strategy().SetWhiteCalibrationPathUserToIni("/data/user.wcb");
    strategy().SetWhiteCalibrationUserOnToIni(true);
    // The arguments stand for wavelength, ND and level, in that order. A correction that is off is
    // written as 0 rather than left out.
    strategy().SetUserCalibrationOnToIni(true, false, true);

    // Sections and keys stand in the order in which they were first written, and the backslashes
    // of the path are kept as they are.
    EXPECT_EQ(fileText(systemFile("Varo30.ini")),
              "[WhiteCalb]\r\nStandard=C:\\Lumetra\\white.wcb\r\nUser=/data/user.wcb\r\nUserOn=1\r\n"
              "[UserCalb]\r\nWavelen=1\r\nND=0\r\nLevel=1\r\n");
    EXPECT_EQ(strategy().GetWhiteCalibrationPathStdFromIni(), "C:\\Lumetra\\white.wcb");
    EXPECT_EQ(strategy().GetWhiteCalibrationPathUserFromIni(), "/data/user.wcb");
    EXPECT_TRUE(strategy().GetWhiteCalibrationUserOnFromIni());
    EXPECT_TRUE(strategy().GetUserCalibrationWavelenOnFromIni());
    EXPECT_FALSE(strategy().GetUserCalibrationNDOnFromIni());
    EXPECT_TRUE(strategy().GetUserCalibrationLevelOnFromIni());

    // Any number but 0 is on; it is always written as 1 or 0.
    writeFile(systemFile("Varo30.ini"), "[WhiteCalb]\r\nUserOn=5\r\n");
    EXPECT_TRUE(strategy().GetWhiteCalibrationUserOnFromIni());
    strategy().SetWhiteCalibrationUserOnToIni(false);
    EXPECT_EQ(fileText(systemFile("Varo30.ini")), "[WhiteCalb]\r\nUserOn=0\r\n");
}
