#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "DevoluxTestAccess.h"
#include "FakeDrivers.h"
#include "InstrumentId.h"
#include "SetupCapability.h"
#include "SetupStatus.h"

namespace {

// Display texts must not depend on the test machine's locale.
class DevoluxProperties : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LC_ALL", "C", 1);
        resetFakeDrivers();
        control = std::make_unique<Devolux>(fakeDevoluxDrivers());
        control->changeInstrument(150);
        driver = fakeDriver(DevoluxDriver::Varo20);
        ASSERT_NE(driver, nullptr);
    }
    void TearDown() override {
        control.reset();
        resetFakeDrivers();
    }

    std::string status(int id, int value) {
        CString text = "stale";
        control->getPropertyStatusString(id, value, text);
        return text.str();
    }

    std::unique_ptr<Devolux> control;
    FakeStrategy* driver = nullptr;
};

struct Row {
    int id;
    const char* caption;
};

// Ids and captions of the 22 rows, in their order.
const Row kRows[] = {
    {2000, "Instrument Name"}, {2001, "Variation"},         {2002, "Serial No."},
    {2003, "Firmware Version"}, {2005, "Timestamp"},       {2010, "Group ID"},
    {2011, "Measurement Type"}, {2030, "Lens"},             {2014, "Measurement Angle"},
    {2016, "Measurement Speed"}, {2017, "Measurement Mode"}, {2020, "Calibration Channel"},
    {2021, "Calibration Mode"}, {2022, "Observer"},         {2023, "Illuminant"},
    {2024, "Illuminant 2"},     {2031, "Integral Time"},    {2035, "Meas.ID"},
    {2036, "ND(attachment)"},   {2037, "ND(built-in)"},     {2040, "Warning"},
    {2050, ""},
};

void expectRowOrder(const std::vector<PropertyMap>& rows) {
    ASSERT_EQ(rows.size(), std::size(kRows));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].id, kRows[i].id);
        EXPECT_EQ(rows[i].caption, kRows[i].caption);
    }
}

const PropertyMap& row(const std::vector<PropertyMap>& rows, int id) {
    for (const PropertyMap& r : rows) {
        if (r.id == id) {
            return r;
        }
    }
    throw std::runtime_error("no row " + std::to_string(id));
}

}  // namespace

TEST_F(DevoluxProperties, AMeasurementHasTwentyTwoRowsWithTheirTexts) {
    driver->initializeCapability();
    driver->setCapabilityMode(3);
    driver->setCapabilityLens(1);
    driver->setCapabilityArea(21);
    driver->setCapabilitySpeed(7);
    driver->setCapabilitySync(3);
    driver->setCapabilityCalMode(7);
    driver->setCapabilityObserver(2);
    driver->setCapabilityIlluminant(0);
    driver->setCapabilityIlluminant(4);
    driver->setCapabilityNd(15);
    driver->setCapabilityInsertNd(1);

    InstrumentId id;
    id.setName("Varo-20");
    id.setVariationCode(1001);
    id.setBodyNo("12345");
    SetupStatus s;
    s.setMeasurementTime(CTime(std::time_t{86400}));
    s.setGroup(501, "White");
    s.setMeasurementMethod(3);
    s.setLens(1);
    s.setMeasurementArea(21);
    s.setSpeed(7);
    s.setSyncManualParam(2.5F);  // seconds of a manual integration
    s.setSync(3);
    s.setSyncInternalParam(59.94F);
    s.setCalibrationCh(4);
    s.setCalibrationMode(7);
    s.setObserver(2);
    s.setIlluminant01(4);
    s.setIlluminant02(0);
    s.setIntegralTime(0.25F);
    s.setCommonString("M-7");
    s.setNd(15);
    s.setInsertNd(1);
    s.setWarning(5, "");
    s.setColorSpace(1300);

    std::vector<PropertyMap> rows(3);
    DevoluxTestAccess::createPropertyMap(*control, id, s, rows, 0);
    expectRowOrder(rows);

    struct Expected {
        int id;
        int value;
        std::string text;
    };
    const Expected expected[] = {
        {2000, 0, "Varo-20"},
        {2001, 1001, "------"},  // an empty variation
        {2002, 0, "12345"},
        {2003, 0, "------"},
        {2005, 0, CTime(std::time_t{86400}).Format("%c").str()},
        {2010, 501, "White"},
        {2011, 3, "Light Source"},
        {2030, 1, "Standard Lens"},
        {2014, 21, "2 degrees"},
        // 7 + round(2.5 s x 1000) x 10 + 1000000000
        {2016, 1000025007, "Manual 2.500(s)"},
        // 3 + round(59.94 x 100) x 10
        {2017, 59943, "Internal 59.94(Hz)"},
        {2020, 4, "04"},
        {2021, 7, "None"},
        {2022, 2, "2 Degree"},
        {2023, 4, "D65"},
        {2024, 0, "None"},
        {2031, 250, "0.250"},
        {2035, 0, "M-7"},
        {2036, 15, "ND Filter 1"},
        {2037, 1, "ND 1"},
        {2040, 5, "Over(Chroma)"},
        {2050, 1000, "None"},  // the colour space is reported as 1000 except for uploaded data
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        EXPECT_EQ(row(rows, e.id).value, e.value);
        EXPECT_EQ(row(rows, e.id).text, e.text);
    }

    DevoluxTestAccess::createPropertyMap(*control, id, s, rows, 1);
    EXPECT_EQ(row(rows, 2050).value, 1300);
}

TEST_F(DevoluxProperties, SpeedCodesCarryTheirParameterAndSaturate) {
    struct Case {
        const char* name;
        int speed;
        float manual;
        double manualSeconds;
        int value;
        const char* text;
    };
    const Case cases[] = {
        // Varo-40: microseconds of the manual time.
        {"Varo-40", 7, 1.0F, 0.0125, 2000125007, "Manual 0.012500(s)"},
        {"Varo-40A", 7, 1.0F, 0.0125, 2000125007, "Manual 0.012500(s)"},
        // 14.748364 s is the longest the base holds; 15 s would need 2150000007, so its code goes negative.
        {"Varo-40", 7, 1.0F, 14.748364, 2147483647, "Manual 14.748364(s)"},
        {"Varo-40", 7, 1.0F, 15.0, -150000007, "Manual 15.000000(s)"},
        {"Varo-20", 7, 200000.0F, 0.0, 2147483647, "Manual 200000.000(s)"},
        {"Varo-20", 7, -1.0F, 0.0, 7, "Manual"},  // no manual parameter
        {"Varo-20", 12, 3.0F, 0.0, 30012, "Multi Integration 3"},
        {"Varo-20", 14, -1.0F, 0.0, 14, "Multi Integration (Auto)"},
    };
    for (const int speed : {7, 12, 14}) {
        driver->setCapabilitySpeed(speed);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.speed));
        InstrumentId id;
        id.setName(c.name);
        SetupStatus s;
        s.setSpeed(c.speed);
        s.setSyncManualParam(c.manual);
        s.setSyncManualDouble(c.manualSeconds);
        std::vector<PropertyMap> rows;
        DevoluxTestAccess::createPropertyMap(*control, id, s, rows, 2);
        EXPECT_EQ(row(rows, 2016).value, c.value);
        EXPECT_EQ(row(rows, 2016).text, c.text);
    }
}

TEST_F(DevoluxProperties, AVaro40ManualTimeReadsBackFromItsValueUpTo120Seconds) {
    driver->setCapabilitySpeed(7);
    // The shortest and longest manual times of the Varo-40's settings, and both sides of what the base holds.
    for (const double seconds : {0.005, 14.748364, 14.748365, 15.0, 60.5, 120.0}) {
        SCOPED_TRACE(seconds);
        InstrumentId id;
        id.setName("Varo-40");
        SetupStatus s;
        s.setSpeed(7);
        s.setSyncManualParam(1.0F);
        s.setSyncManualDouble(seconds);
        std::vector<PropertyMap> rows;
        DevoluxTestAccess::createPropertyMap(*control, id, s, rows, 2);
        char expected[64];
        std::snprintf(expected, sizeof expected, "Manual %.06lf(s)", seconds);
        EXPECT_EQ(row(rows, 2016).text, expected);
        EXPECT_EQ(status(2016, row(rows, 2016).value), expected);
    }
}

TEST_F(DevoluxProperties, UserObserverOfAMeasurementMovesToTheWarningRow) {
    driver->setCapabilityObserver(2);
    driver->setCapabilityObserver(91);
    InstrumentId id;
    id.setName("Varo-20");
    SetupStatus measured;
    measured.setObserver(91);
    measured.setWarning(2, "");
    SetupStatus current = measured;
    std::vector<PropertyMap> rows;

    DevoluxTestAccess::createPropertyMap(*control, id, measured, rows, 2);
    EXPECT_EQ(row(rows, 2022).value, 2);
    EXPECT_EQ(row(rows, 2022).text, "2 Degree");
    EXPECT_EQ(row(rows, 2040).value, 91);
    EXPECT_EQ(row(rows, 2040).text, "2 Degree");
    EXPECT_EQ(measured.getObserver(), 2);  // the caller's status is changed

    DevoluxTestAccess::createPropertyMap(*control, id, current, rows, 0);
    EXPECT_EQ(row(rows, 2022).value, 91);
    EXPECT_EQ(row(rows, 2022).text, "User 2");
    EXPECT_EQ(row(rows, 2040).value, 2);
    EXPECT_EQ(row(rows, 2040).text, "------");  // "Under" without a reason is no warning
}

TEST_F(DevoluxProperties, EmptyListHasTheSameRows) {
    driver->setCapabilityIlluminant(0);
    driver->setCapabilityInsertNd(0);
    std::vector<PropertyMap> rows(5);
    control->getPropertyEmpty(rows);
    expectRowOrder(rows);
    EXPECT_EQ(row(rows, 2020).value, -1);
    EXPECT_EQ(row(rows, 2031).value, -1);
    EXPECT_EQ(row(rows, 2036).value, -1);
    EXPECT_EQ(row(rows, 2037).value, -1);
    EXPECT_EQ(row(rows, 2037).text, "");  // the list has no entry -1
    EXPECT_EQ(row(rows, 2040).text, "------");
    EXPECT_EQ(row(rows, 2023).text, "None");
    EXPECT_FALSE(row(rows, 2005).text.IsEmpty());
}

TEST_F(DevoluxProperties, CurrentSettingsAreListedInModeZero) {
    driver->setupStatus.setCalibrationCh(-1);
    driver->setupStatus.setIntegralTime(-1.0F);
    std::vector<PropertyMap> rows;
    EXPECT_EQ(control->getInstrumentProperty(rows), 0);
    expectRowOrder(rows);
    EXPECT_EQ(row(rows, 2000).text, "Varo-20");
    EXPECT_EQ(row(rows, 2020).text, "");
    EXPECT_EQ(row(rows, 2031).value, -1);
    EXPECT_EQ(row(rows, 2031).text, "");
}

TEST_F(DevoluxProperties, WarningBits) {
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {0, "------"},
        {1, "------"},  // "Over(" without a reason is no warning
        {5, "Over(Chroma)"},
        {9, "Over(Luminance)"},
        {14, "Under(Chroma&&Luminance)"},
        {16, "Underexposed"},
        {17, "Underexposed"},
        {31, "Underexposed"},
        {32 + 6, "Under(Chroma)"},  // bits above 4 are ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DevoluxTestAccess::warningString(*control, c.code), c.text);
        EXPECT_EQ(status(2040, c.code), c.text);
    }
}

TEST_F(DevoluxProperties, CaptionsOfTheIds) {
    struct Case {
        int id;
        const char* caption;
    };
    const Case cases[] = {
        {2000, "Instrument Name"}, {2012, "Geometry"}, {2013, "Specular Component"}, {2015, "UV Setting"},
        {2040, "Warning"},
        {2021, ""},  // the lists caption it, this question does not
        {2050, ""}, {1999, ""}, {2004, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CString caption = "stale";
        control->getPropertyIndexString(c.id, caption);
        EXPECT_EQ(caption, c.caption);
    }
}

TEST_F(DevoluxProperties, CodedValuesReadAsWords) {
    struct Case {
        int id;
        int value;
        const char* text;
    };
    // The words are Vocabrix's; the numbers and formats those of the code tables.
    const Case cases[] = {
        {2001, 1000, "Standard"}, {2001, 2001, "High Luminance (Fast)"}, {2001, 1500, ""},
        {2010, 101, "SCI"}, {2010, 202, "Black"}, {2010, 502, "Black"}, {2010, 505, "Blue"},
        {2010, 301, "UV100"}, {2010, 303, "UVadj"}, {2010, 402, "Black"}, {2010, 500, ""},
        {2011, 1, "Reflection"}, {2011, 4, ""},
        {2012, 2, "d/0"}, {2013, 4, "SCE + SCI"},
        {2014, 2, "Medium Area"}, {2014, 3, "Small Area"}, {2014, 8, "Spot 5"}, {2014, 14, "Tiny Area"},
        {2014, 24, "0.1 degrees"}, {2014, 9, ""},
        {2015, 4, "UV 420nm Cut"}, {2015, 5, "UV 400nm Cut"}, {2015, 14, "UV 0% + UV 420nm Cut"},
        {2015, 18, "UV 0% + UV Filter"}, {2015, 11, ""},
        {2016, 2, "Fast"}, {2016, 13, "Multi Integration (Fixed)"}, {2016, 14, "Multi Integration (Auto)"},
        {2016, 30012, "Multi Integration 3"},
        {2016, 1000025007, "Manual 2.500(s)"},
        {2016, 2000125007, "Manual 0.012500(s)"},
        {2016, 5007, "Manual 5.000(s)"},  // (5007 / 10) x 0.01
        {2016, -1200000007, "Manual 120.000000(s)"},  // a Varo-40 time too long for the base
        {2016, -49987, ""},  // a count of -5 at speed 13 is no time
        {2016, 0, ""}, {2016, -1, ""},
        {2017, 8, "No Sync"}, {2017, 59943, "Internal 59.94(Hz)"}, {2017, 9, ""},
        {2020, 0, "CH00"}, {2020, 12, "CH12"}, {2020, -1, ""},
        {2021, 9, "ND"}, {2021, 24, "Wavelength + ND + Level"}, {2021, 10, ""},
        {2022, 10, "10 Degree"}, {2022, 90, "User 1"}, {2022, 0, ""},
        {2023, 0, "None"}, {2023, 11, "F12"}, {2024, 12, "D55"}, {2024, 15, "B"}, {2023, 103, "User 3"},
        {2023, 18, ""},
        {2030, 3, "Accessory Lens 2"}, {2030, 7, "Wide Angle Lens"}, {2030, 11, "Close-up Lens"},
        {2031, 1500, "1.500"}, {2031, -1, ""},
        {2036, 0, "None"}, {2036, 16, "ND Filter 2"}, {2036, 1, ""},
        {2037, 0, "Off"}, {2037, 2, "ND 2"},
        {2040, 90, "User 1"}, {2040, 91, "User 2"},
        {2050, 1000, ""}, {2099, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.value));
        EXPECT_EQ(status(c.id, c.value), c.text);
    }
}

TEST_F(DevoluxProperties, BankListsOfEachKind) {
    struct Case {
        enumBANK kind;
        std::vector<int> ids;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {BANK_NONE, {}, {}},
        {BANK_GENERIC, {0}, {""}},
        {BANK_NORMAL, {0}, {""}},
        {BANK_REFLECTANCE, {0}, {""}},
        {BANK_CONTRAST, {501, 502}, {"White", "Black"}},
        {BANK_RGB, {503, 504, 505}, {"Red", "Green", "Blue"}},
        {BANK_RGB_CONTRAST, {501, 502, 503, 504, 505}, {"White", "Black", "Red", "Green", "Blue"}},
        {static_cast<enumBANK>(7), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        std::vector<ItemMap> banks(2);
        control->getBankList(c.kind, banks);
        std::vector<int> ids;
        std::vector<std::string> names;
        for (const ItemMap& bank : banks) {
            ids.push_back(bank.id);
            names.push_back(bank.name.str());
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(DevoluxProperties, InstrumentBankFollowsTheDataOutput) {
    struct Case {
        int output;
        enumBANK reflectance;  // measurement type 1
        enumBANK light;        // measurement type 3
    };
    const Case cases[] = {
        {1, BANK_REFLECTANCE, BANK_NORMAL}, {2, BANK_CONTRAST, BANK_CONTRAST}, {3, BANK_RGB, BANK_RGB},
        {5, BANK_RGB_CONTRAST, BANK_RGB_CONTRAST}, {4, BANK_NONE, BANK_NONE}, {0, BANK_NONE, BANK_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        driver->dataFormat.setOutput(c.output);
        control->setMeasurementType(BANK_REFLECTANCE);
        EXPECT_EQ(control->getInstrumentBank(), c.reflectance);
        control->setMeasurementType(BANK_NORMAL);
        EXPECT_EQ(control->getInstrumentBank(), c.light);
    }
    control->changeInstrument(0);
    EXPECT_EQ(control->getInstrumentBank(), BANK_NONE);
}

TEST_F(DevoluxProperties, FormatAndCalibrationRecordsCopyTheDriver) {
    driver->dataFormat.setType(3, 401);
    driver->dataFormat.setOutput(2);
    driver->dataFormat.setWaveLength(1, 380, 780);
    FormatMap format;
    EXPECT_EQ(control->getDataFormat(format), 0);
    EXPECT_EQ((std::array<int, 6>{format.type, format.amount, format.output, format.pitch, format.shortWave,
                                  format.longWave}),
              (std::array<int, 6>{3, 401, 2, 1, 380, 780}));

    driver->calibrationCapability.setZeroCal(true);
    driver->calibrationCapability.setFluoresce(true);
    driver->calibrationCapability.setMultiCal(true);
    driver->calibrationCapability.setSetWhite(true);
    CalibrationCap cap;
    EXPECT_EQ(control->getCalibrationCapability(cap), 0);
    EXPECT_EQ((std::array<bool, 9>{cap.zeroCal, cap.whiteCal, cap.fluorescence, cap.colorCal, cap.matrixCal,
                                   cap.levelCal, cap.waveCal, cap.multiCal, cap.setWhite}),
              (std::array<bool, 9>{true, false, true, false, false, false, false, true, true}));
}

TEST_F(DevoluxProperties, StateListHasTwelveEntries) {
    InstrumentState& state = driver->instrumentState;
    state.setBlackCal(2);
    state.setWhiteCal(1);
    state.setFluore(2);
    state.setStateCode(3);
    state.setStateMessage("busy");
    state.setErrorCode(205);
    state.setErrorMessage("warn");
    state.setComProperty(2, "COM3", 38400, 7, 1, 2);
    // 2001-02-03 04:05:06 in local time.
    std::tm local{};
    local.tm_year = 101;
    local.tm_mon = 1;
    local.tm_mday = 3;
    local.tm_hour = 4;
    local.tm_min = 5;
    local.tm_sec = 6;
    local.tm_isdst = -1;
    DevoluxTestAccess::setWhiteCalibrationTime(*control, std::mktime(&local));

    std::vector<ItemMap> states;
    EXPECT_EQ(control->getInstrumentState(states), 0);
    ASSERT_EQ(states.size(), 12U);
    EXPECT_EQ(states[0].id, 2);
    EXPECT_EQ(states[0].name, "BlackCal");
    EXPECT_EQ(states[1].id, 1);
    EXPECT_EQ(states[1].name, "WhiteCal");
    EXPECT_EQ(states[2].id, 0);
    EXPECT_EQ(states[2].name, "2001/02/03 04:05:06");
    EXPECT_EQ(states[3].name, "busy");
    EXPECT_EQ(states[4].id, 205);
    EXPECT_EQ(states[5].id, 2);
    EXPECT_EQ(states[6].id, 3);  // COM3
    EXPECT_EQ(states[7].id, 38400);
    EXPECT_EQ(states[11].id, 2);
    EXPECT_EQ(states[11].name, "FluoreCal");

    // USB has no serial settings; a calibration never run shows no time.
    state.setComProperty(1);
    DevoluxTestAccess::setWhiteCalibrationTime(*control, 0);
    control->getInstrumentState(states);
    ASSERT_EQ(states.size(), 12U);
    EXPECT_EQ(states[2].name, "");
    for (std::size_t i = 6; i <= 10; ++i) {
        EXPECT_EQ(states[i].id, 0);
        EXPECT_EQ(states[i].name, "");
    }
}
