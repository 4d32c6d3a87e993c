// The user-calibration dialog, opened by slot 35 with the scripted operator against the simulated
// instrument: switches from the calibration mode, the level property against the switches on OK, loads
// that fail, Cancel giving the records back, and a level calibration that stamps its property.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "CCorrectInputCommentDlg.h"
#include "CCorrectLevelDlg.h"
#include "CUserCalibrationDlg.h"
#include "Varo30Fixture.h"
#include "mfc/CArchive.h"
#include "mfc/CFile.h"
#include "win32/Dialogs.h"
#include "win32/Window.h"
#include "DialogItemText.h"

using zeltvaro30::CCorrectInputCommentDlg;
using Dlg = zeltvaro30::CUserCalibrationDlg;

namespace {

constexpr int kPoints = 401;
// Two wavelength calibrations a day apart (OLE dates, UTC).
constexpr double kTagTime = 45000.25;
constexpr double kOtherTagTime = 45001.5;
constexpr const char* kNdName = "ND-A";

std::string bytesOf(const CObject& record) {
    CObject& writable = const_cast<CObject&>(record);
    const archive_bytes::Bytes bytes = archive_bytes::stored([&](CArchive& ar) { writable.Serialize(ar); });
    return std::string(bytes.begin(), bytes.end());
}

WavelengthCorrData wavelengthRecord(double tagTime, const char* comment) {
    WavelengthCorrData record;
    std::vector<WavelengthCorrData::Entry> table;
    for (int i = 0; i < kPoints; ++i)
        table.emplace_back(static_cast<WORD>(i), 0.0f);
    record.setTable(table);
    record.setTagTime(tagTime);
    record.setComment(comment);
    return record;
}

LevelCorrData levelRecord(double wavelengthTagTime, const char* ndTag, double factor = 1.0) {
    LevelCorrData record;
    record.setFactors(std::vector<double>(kPoints, factor));
    record.setTagTime(44990.0);
    record.setComment("lamp A");
    record.setWavelengthTagTime(wavelengthTagTime);
    record.setNdTag(ndTag);
    return record;
}

std::string ndFileText(const char* name) {
    std::string text = std::string(name) + "\r\n";
    for (int i = 0; i < kPoints; ++i)
        text += "0.5000000000\r\n";
    return text;
}

bool checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
bool enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

// Every file of the folder with its bytes.
std::map<std::string, std::string> folderContents(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

}  // namespace

class UserCalibrationDialogTest : public Varo30Test {
protected:
    void SetUp() override {
        Varo30Test::SetUp();
        m_files = home() / "files";
        std::filesystem::create_directories(m_files);
    }

    std::string file(const char* name) const { return (m_files / name).string(); }

    static void writeRecord(const std::string& path, CObject& record) {
        CFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive archive(&out, CArchive::store);
        record.Serialize(archive);
        archive.Close();
    }

    // The strategy starts with these correction files in its folder and these switches in its INI file.
    void start(WavelengthCorrData* wavelength, bool nd, LevelCorrData* level, bool wavelengthOn, bool ndOn,
               bool levelOn) {
        if (wavelength != nullptr)
            writeRecord(systemFile("cor_wl.qzd"), *wavelength);
        if (nd)
            writeFile(systemFile("cor_nd.qzd"), ndFileText(kNdName));
        if (level != nullptr)
            writeRecord(systemFile("cor_lv.qzd"), *level);
        strategy().SetUserCalibrationOnToIni(wavelengthOn, ndOn, levelOn);
        createStrategy();
        connect();
    }

    std::filesystem::path m_files;
};

TEST_F(UserCalibrationDialogTest, TheSwitchesAndCalibrateButtonsFollowTheCalibrationModeAtOpening) {
    struct Case {
        int mode;
        bool wavelength, nd, level;
        bool wavelengthCalibrate, levelCalibrate;
    };
    const Case cases[] = {
        {22, true, false, true, false, false},
        {0, false, false, false, true, true},
        {9, false, true, false, false, true},
        {24, true, true, true, false, false},
        {21, true, true, false, false, true},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        strategy().setCalibrationMode(c.mode);
        bool seen = false;
        person().onDialog(Dlg::IDD).call("read the switches", [&](HWND d) {
            seen = true;
            EXPECT_EQ(checked(d, Dlg::IDC_WAVELENGTH_ON), c.wavelength);
            EXPECT_EQ(checked(d, Dlg::IDC_WAVELENGTH_OFF), !c.wavelength);
            EXPECT_EQ(checked(d, Dlg::IDC_ND_ON), c.nd);
            EXPECT_EQ(checked(d, Dlg::IDC_ND_OFF), !c.nd);
            EXPECT_EQ(checked(d, Dlg::IDC_LEVEL_ON), c.level);
            EXPECT_EQ(checked(d, Dlg::IDC_LEVEL_OFF), !c.level);
            EXPECT_EQ(enabled(d, Dlg::IDC_WAVELENGTH_CALIBRATE), c.wavelengthCalibrate);
            EXPECT_EQ(enabled(d, Dlg::IDC_LEVEL_CALIBRATE), c.levelCalibrate);
            return true;
        }).click(IDCANCEL);
        EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);
        EXPECT_TRUE(seen);
        EXPECT_EQ(strategy().getCalibrationMode(), c.mode);
    }
}

TEST_F(UserCalibrationDialogTest, OkHoldsTheLevelPropertyAgainstTheSwitches) {
    WavelengthCorrData other = wavelengthRecord(kOtherTagTime, "other lamp");
    writeRecord(file("other.wcf"), other);
    struct Case {
        const char* what;
        double propertyTagTime;
        const char* propertyNd;
        bool wavelengthOn, ndOn;
        int click;  // what the person clicks before OK; 0 for nothing
        bool accepted;
    };
    const Case cases[] = {
        {"made with wavelength, kept so", kTagTime, "", true, false, 0, true},
        {"made with wavelength, ND switched on", kTagTime, "", true, false, Dlg::IDC_ND_ON, false},
        {"made with wavelength, another one loaded", kTagTime, "", true, false, Dlg::IDC_WAVELENGTH_LOAD, false},
        {"made with wavelength, wavelength switched off", kTagTime, "", true, false, Dlg::IDC_WAVELENGTH_OFF, false},
        {"made with wavelength and ND, both on", kTagTime, kNdName, true, true, 0, true},
        {"empty property, both off", 0.0, "", false, false, 0, true},
        {"empty property, wavelength on", 0.0, "", true, false, 0, false},
        {"empty property, ND on", 0.0, "", false, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WavelengthCorrData wavelength = wavelengthRecord(kTagTime, "Hg");
        LevelCorrData level = levelRecord(c.propertyTagTime, c.propertyNd);
        start(&wavelength, true, &level, c.wavelengthOn, c.ndOn, true);
        const int modeBefore = strategy().getCalibrationMode();
        if (c.click == Dlg::IDC_WAVELENGTH_LOAD)
            person().answerFileDialog(file("other.wcf"));
        bool stayedOpen = false;
        ui::DialogScript& script = person().onDialog(Dlg::IDD);
        if (c.click != 0)
            script.click(c.click);
        script.click(IDOK);
        if (!c.accepted)
            script.call("still open", [&](HWND d) { stayedOpen = IsWindow(d) != FALSE; return true; }).click(IDCANCEL);

        EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);

        const std::vector<std::string> boxes = messageBoxTexts();
        if (c.accepted) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(person().results(Dlg::IDD).back(), IDOK);
            EXPECT_EQ(strategy().getCalibrationMode(), modeBefore);
        } else {
            EXPECT_TRUE(stayedOpen);
            EXPECT_EQ(boxes, std::vector<std::string>{"The level calibration property is not in agreement."});
            EXPECT_EQ(person().results(Dlg::IDD).back(), IDCANCEL);
            EXPECT_EQ(strategy().getCalibrationMode(), modeBefore);
        }
        forget();
    }
}

TEST_F(UserCalibrationDialogTest, ADamagedWavelengthFileKeepsThePreviousRecordAndItsSwitch) {
    WavelengthCorrData wavelength = wavelengthRecord(kTagTime, "Hg");
    start(&wavelength, false, nullptr, true, false, false);
    const std::string before = bytesOf(*strategy().getWavelengthCorrData());
    // Tag time and comment, then the table breaks off after a few entries.
    WavelengthCorrData other = wavelengthRecord(kOtherTagTime, "other lamp");
    writeFile(file("damaged.wcf"), bytesOf(other).substr(0, 100));
    person().answerFileDialog(file("damaged.wcf"));
    std::string tagBefore, tagAfter;
    bool onAfter = false;
    std::string bytesAfter;
    person()
        .onDialog(Dlg::IDD)
        .call("read the tag", [&](HWND d) { tagBefore = testing_support::dialogItemText(d, Dlg::IDC_WAVELENGTH_TAG); return true; })
        .click(Dlg::IDC_WAVELENGTH_LOAD)
        .call("look again",
              [&](HWND d) {
                  tagAfter = testing_support::dialogItemText(d, Dlg::IDC_WAVELENGTH_TAG);
                  onAfter = checked(d, Dlg::IDC_WAVELENGTH_ON);
                  bytesAfter = bytesOf(*strategy().getWavelengthCorrData());
                  return true;
              })
        .click(IDCANCEL);

    EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);

    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"Wavelength calibration data file read failed."});
    EXPECT_FALSE(tagBefore.empty());
    EXPECT_EQ(tagAfter, tagBefore);
    EXPECT_TRUE(onAfter);
    EXPECT_EQ(bytesAfter, before);
    EXPECT_TRUE(strategy().getWavelengthCorrData()->isValid());
}

TEST_F(UserCalibrationDialogTest, CancelGivesTheRecordsBackAndLeavesTheFolderAsItWas) {
    WavelengthCorrData wavelength = wavelengthRecord(kTagTime, "Hg");
    LevelCorrData level = levelRecord(kTagTime, kNdName, 2.0);
    start(&wavelength, true, &level, true, true, true);
    const std::string wavelengthBefore = bytesOf(*strategy().getWavelengthCorrData());
    const std::string ndBefore = bytesOf(*strategy().getNdCorrData());
    const std::string levelBefore = bytesOf(*strategy().getLevelCorrData());
    const std::map<std::string, std::string> folderBefore = folderContents(systemFolder());
    WavelengthCorrData other = wavelengthRecord(kOtherTagTime, "other lamp");
    writeRecord(file("other.wcf"), other);
    writeFile(file("ND2.ncf"), ndFileText("ND-B"));
    person().answerFileDialog(file("other.wcf"));
    person().answerFileDialog(file("ND2.ncf"));
    person().answerMessageBox(Dlg::IDS_CLEAR_LEVEL, IDOK);
    person().answerMessageBox(Dlg::IDS_CLEAR_WAVELENGTH, IDOK);
    std::string ndTagAfterLoad;
    person()
        .onDialog(Dlg::IDD)
        .click(Dlg::IDC_WAVELENGTH_LOAD)
        .click(Dlg::IDC_ND_LOAD)
        .call("read the ND tag", [&](HWND d) { ndTagAfterLoad = testing_support::dialogItemText(d, Dlg::IDC_ND_TAG); return true; })
        .click(Dlg::IDC_LEVEL_CLEAR)
        .click(Dlg::IDC_WAVELENGTH_CLEAR)
        .click(IDCANCEL);

    EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);

    EXPECT_EQ(ndTagAfterLoad, "ND-B");
    EXPECT_EQ(bytesOf(*strategy().getWavelengthCorrData()), wavelengthBefore);
    EXPECT_EQ(bytesOf(*strategy().getNdCorrData()), ndBefore);
    EXPECT_EQ(bytesOf(*strategy().getLevelCorrData()), levelBefore);
    EXPECT_TRUE(strategy().getWavelengthCorrData()->isValid());
    EXPECT_TRUE(strategy().getNdCorrData()->isValid());
    EXPECT_TRUE(strategy().getLevelCorrData()->isValid());
    EXPECT_EQ(folderContents(systemFolder()), folderBefore);
    EXPECT_EQ(strategy().getCalibrationMode(), 24);
}

TEST_F(UserCalibrationDialogTest, OkWithEveryRecordClearedSwitchesAllOffAndRemovesTheFiles) {
    WavelengthCorrData wavelength = wavelengthRecord(kTagTime, "Hg");
    LevelCorrData level = levelRecord(kTagTime, kNdName);
    start(&wavelength, true, &level, true, true, true);
    for (const UINT question : {Dlg::IDS_CLEAR_WAVELENGTH, Dlg::IDS_CLEAR_ND, Dlg::IDS_CLEAR_LEVEL})
        person().answerMessageBox(question, IDOK);
    bool levelCalibrateAfterClear = false;
    person()
        .onDialog(Dlg::IDD)
        .click(Dlg::IDC_WAVELENGTH_CLEAR)
        .click(Dlg::IDC_ND_CLEAR)
        .click(Dlg::IDC_LEVEL_CLEAR)
        .call("look at level",
              [&](HWND d) {
                  levelCalibrateAfterClear = enabled(d, Dlg::IDC_LEVEL_CALIBRATE);
                  EXPECT_FALSE(enabled(d, Dlg::IDC_LEVEL_ON));
                  EXPECT_EQ(testing_support::dialogItemText(d, Dlg::IDC_PROPERTY_WAVELENGTH), "");
                  EXPECT_EQ(testing_support::dialogItemText(d, Dlg::IDC_PROPERTY_ND), "");
                  return true;
              })
        .click(IDOK);

    EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);

    EXPECT_TRUE(levelCalibrateAfterClear);
    EXPECT_EQ(strategy().getCalibrationMode(), 0);
    for (const char* name : {"cor_wl.qzd", "cor_nd.qzd", "cor_lv.qzd"})
        EXPECT_FALSE(std::filesystem::exists(systemFile(name))) << name;
    EXPECT_FALSE(strategy().GetUserCalibrationWavelenOnFromIni());
    EXPECT_FALSE(strategy().GetUserCalibrationNDOnFromIni());
    EXPECT_FALSE(strategy().GetUserCalibrationLevelOnFromIni());
}

TEST_F(UserCalibrationDialogTest, ALevelCalibrationStampsItsPropertyAndTheSavedFileCarriesIt) {
    struct Case {
        bool wavelengthOn, ndOn;
        // Offsets 40 to 81 of the saved record: flags (u16), wavelength tag time (double), ND tag (32 bytes).
        const char* golden;
    };
    const Case cases[] = {
        // The flags word keeps the ND switch (0); the wavelength tag time is 45000.25 (Python:
        // struct.pack('<d', 45000.25)); no ND tag.
        {true, false,
         "00 00  00 00 00 00 08 f9 e5 40"
         "  00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000"},
        // ND on: bit 0 set, no wavelength tag time, the ND file's name line as the tag.
        {false, true,
         "01 00  00 00 00 00 00 00 00 00"
         "  4e 44 2d 41 00000000 00000000 00000000 00000000 00000000 00000000 00000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        WavelengthCorrData wavelength = wavelengthRecord(kTagTime, "Hg");
        start(&wavelength, true, nullptr, c.wavelengthOn, c.ndOn, false);
        const std::string saved = file(c.ndOn ? "nd.lcf" : "wavelength.lcf");
        person().answerFileDialog(saved);
        person().onDialog(CCorrectInputCommentDlg::IDD).setText(CCorrectInputCommentDlg::IDC_COMMENT, "lamp B").click(IDOK);
        person().onDialog(CCorrectLevelDlg::IDD_VARO30).click(CCorrectLevelDlg::IDC_MEASURE).click(IDOK);
        std::string ndShown, wavelengthShown, wavelengthTag;
        person()
            .onDialog(Dlg::IDD)
            .click(Dlg::IDC_LEVEL_CALIBRATE)
            .call("read the property",
                  [&](HWND d) {
                      EXPECT_TRUE(checked(d, Dlg::IDC_LEVEL_ON));
                      ndShown = testing_support::dialogItemText(d, Dlg::IDC_PROPERTY_ND);
                      wavelengthShown = testing_support::dialogItemText(d, Dlg::IDC_PROPERTY_WAVELENGTH);
                      wavelengthTag = testing_support::dialogItemText(d, Dlg::IDC_WAVELENGTH_TAG);
                      return true;
                  })
            .click(Dlg::IDC_LEVEL_SAVE)
            .click(IDOK);

        EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);

        EXPECT_EQ(ndShown, c.ndOn ? kNdName : "");
        EXPECT_FALSE(wavelengthTag.empty());
        EXPECT_EQ(wavelengthShown, c.wavelengthOn ? wavelengthTag : "");
        const std::string bytes = fileText(saved);
        ASSERT_EQ(bytes.size(), 1686u);
        const archive_bytes::Bytes golden = archive_bytes::hex(c.golden);
        EXPECT_EQ(bytes.substr(40, 42), std::string(golden.begin(), golden.end()));
        EXPECT_EQ(bytes.substr(8, 7), std::string("lamp B\0", 7));
        // OK made the switches the mode and the strategy wrote the same record into its folder.
        EXPECT_EQ(strategy().getCalibrationMode(), c.wavelengthOn ? 22 : 23);
        EXPECT_EQ(fileText(systemFile("cor_lv.qzd")), bytes);
        EXPECT_TRUE(messageBoxTexts().empty());
        forget();
    }
}

TEST_F(UserCalibrationDialogTest, ALevelCalibrationMeasuresWithoutTheLevelCorrectionSwitchedOffHere) {
    LevelCorrData level = levelRecord(0.0, "", 2.0);
    start(nullptr, false, &level, false, false, true);
    // The bare spectrum, measured with every correction off; the untouched reference grid holds 0.001.
    strategy().setCalibrationMode(0);
    std::vector<MeasuringData> bare;
    ASSERT_EQ(strategy().doMeasurement(bare, nullptr), 0);
    ASSERT_EQ(bare.size(), 1u);
    strategy().setCalibrationMode(4);
    forget();
    person().onDialog(CCorrectInputCommentDlg::IDD).click(IDOK);
    person().onDialog(CCorrectLevelDlg::IDD_VARO30).click(CCorrectLevelDlg::IDC_MEASURE).click(IDOK);
    std::vector<float> factors;
    person()
        .onDialog(Dlg::IDD)
        .click(Dlg::IDC_LEVEL_OFF)
        .click(Dlg::IDC_LEVEL_CALIBRATE)
        .call("read the factors",
              [&](HWND) {
                  for (int i = 0; i < kPoints; ++i)
                      factors.push_back(strategy().getLevelCorrData()->getValue(i));
                  return true;
              })
        .click(IDCANCEL);

    EXPECT_EQ(strategy().setupWhiteCalibrationData(), 0);

    ASSERT_EQ(factors.size(), static_cast<std::size_t>(kPoints));
    for (int i = 0; i < kPoints; ++i) {
        const double m = bare[0].values[static_cast<std::size_t>(i)];
        ASSERT_EQ(factors[static_cast<std::size_t>(i)], m == 0.0 ? 0.0f : static_cast<float>(0.001 / m)) << i;
    }
    // Cancel: the old record and the mode it was opened with.
    EXPECT_EQ(strategy().getLevelCorrData()->getValue(200), 2.0f);
    EXPECT_EQ(strategy().getCalibrationMode(), 4);
}
