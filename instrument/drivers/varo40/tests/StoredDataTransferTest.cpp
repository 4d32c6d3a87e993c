// Reading the samples and targets the simulated instrument stores, and writing a target into it, through
// the operations the upload and download dialogs run.

#include <cmath>
#include <limits>
#include <string>

#include "CDownloadTargetDlg.h"
#include "CUploadVaro40Dlg.h"
#include "Varo40Fixture.h"
#include "instrumentkit/Fault.h"
#include "ui/ScriptedOperator.h"
#include "win32/Locale.h"

namespace {

using instrumentkit::Fault;

// A spectrum that differs at every point and from slot to slot; all values are exact singles.
std::vector<float> spectrumOf(int slot) {
    std::vector<float> values(varo40sim::kPoints);
    // The value is the slot plus i / 512, so slot 4 runs from 4.0 to 4.78125 at point 400.
    // Dividing by a power of two keeps the values exact, and the tests can compare them with ==
    // after the trip through the instrument.
    for (int i = 0; i < varo40sim::kPoints; ++i)
        values[static_cast<std::size_t>(i)] = static_cast<float>(slot) + static_cast<float>(i) / 512.0f;
    return values;
}

// Single to double loses nothing, so a spectrum stored as singles can be compared exactly with the
// doubles of a DataPack.
std::vector<double> widened(const std::vector<float>& values) { return {values.begin(), values.end()}; }

// With the default empty suffix only the prefix decides, since every text ends with an empty one.
int countStartingWith(const std::vector<std::string>& lines, const std::string& prefix,
                      const std::string& suffix = {}) {
    int count = 0;
    for (const std::string& line : lines)
        count += line.starts_with(prefix) && line.ends_with(suffix) ? 1 : 0;
    return count;
}

// Runs the dialogs' own read and write operations without opening a window. Tests put records into
// the simulator's model through the store helpers, call readAll() or writeTarget(), and compare
// the result, the commands and the stored record. The model is touched only under its lock, which
// each helper takes for itself.
class StoredDataTransferTest : public Varo40Test {
protected:
    void SetUp() override {
        Varo40Test::SetUp();
        connectWithRom("1.10");
    }

    void storeSample(int slot, const varo40sim::StoredRecord& record) {
        auto lock = sim().lockModel();
        sim().model().samples[slot] = record;
    }
    void storeTarget(int slot, const varo40sim::StoredRecord& record) {
        auto lock = sim().lockModel();
        sim().model().targets[slot] = record;
    }
    // Returns a copy, so the caller can look at it after the lock is gone. at() throws for a slot
    // that holds nothing instead of creating an empty record there.
    varo40sim::StoredRecord storedTarget(int slot) {
        auto lock = sim().lockModel();
        return sim().model().targets.at(slot);
    }

    static varo40sim::StoredRecord spectral(int slot, const std::string& name = {}) {
        varo40sim::StoredRecord record;
        record.spectrum = spectrumOf(slot);
        record.name = name;
        return record;
    }

    // The records of one kind read as the upload dialog reads them when it opens.
    int readAll(bool samples, std::map<int, DataPack>& records, const std::function<bool()>& cancelled = {}) {
        // The dialog is constructed and used but never shown. It needs the sensor and the mode
        // before it can read.
        zeltvaro40::CUploadVaro40Dlg dialog("upload");
        dialog.setSensor(&strategy());
        dialog.setSampleMode(samples ? 1 : 0);
        const int result = dialog.readStoredRecords(cancelled);
        // Taken over whatever the result is, so a test can also see what had been read before an
        // error or a cancel.
        records = samples ? dialog.getSamplesRead() : dialog.getTargetsRead();
        return result;
    }

    static std::vector<int> slotsOf(const std::map<int, DataPack>& records) {
        std::vector<int> slots;
        for (const auto& [slot, record] : records)
            slots.push_back(slot);
        return slots;
    }

    // `writable`: whether the dialog takes the record at all; the writing is tried either way.
    int writeTarget(const DataPack& pack, int slot, const CString& name, bool writable = true) {
        zeltvaro40::CDownloadTargetDlg dialog;
        dialog.setSensor(&strategy());
        // The record belongs to a test's table and is const, so the dialog gets a copy of its own.
        DataPack copy = pack;
        EXPECT_EQ(dialog.setDownloadData(copy), writable);
        return dialog.writeTarget(slot, name);
    }

    // Type 2 with three values is the colour form of a record, where type 3 with 401 values is a
    // spectrum.
    static DataPack colorimetricPack(double x, double y, double z) {
        DataPack pack;
        pack.format.setType(2, 3);
        pack.data.push_back({});
        pack.data.front().values = {x, y, z};
        return pack;
    }
    // 401 values of 1.0 but one.
    static std::vector<double> withValueAt(std::size_t point, double value) {
        std::vector<double> values(401, 1.0);
        values[point] = value;
        return values;
    }
    static DataPack spectralPack(const std::vector<double>& values) {
        DataPack pack;
        pack.format.setType(3, 401);
        // From 380 to 780 in steps of 1 there are 780 - 380 + 1 = 401 points. The format always
        // says so, even when a test passes fewer values on purpose.
        pack.format.setWaveLength(1, 380, 780);
        pack.data.push_back({});
        pack.data.front().values = values;
        return pack;
    }
};

}  // namespace

// Looks at the whole way from a stored record to a DataPack: which slots become records, the exact
// spectrum, and each setting translated from the instrument's code into the application's.
TEST_F(StoredDataTransferTest, UploadedSamplesCarryTheStoredSpectraAndSettings) {
    varo40sim::StoredRecord manual = spectral(4);
    // Instrument codes: manual speed, external sync, 0.25 s, built-in ND 1, close-up lens, ND filter 2,
    // angle 0, channel 7.
    manual.header = {3, 2, 250000, 1, 1, 2, 0, 7};
    storeSample(4, manual);
    // The last slot, so the test also notices a loop that ends too early.
    storeSample(99, spectral(99));
    varo40sim::StoredRecord colorimetricOnly;
    colorimetricOnly.xyz[1] = {10.0, 20.0, 30.0};
    storeSample(0, colorimetricOnly);  // a sample is uploaded as a spectrum only

    std::map<int, DataPack> samples;
    EXPECT_EQ(readAll(true, samples), 0);

    ASSERT_EQ(slotsOf(samples), (std::vector<int>{4, 99}));
    // One settings request for each of the slots 0 to 99, including the empty ones. The suffix
    // keeps the requests for the spectrum blocks out of the count.
    EXPECT_EQ(countStartingWith(commands(), "STDR,", ",0,0,001"), 100);  // every slot's settings
    for (const int slot : {4, 99}) {
        SCOPED_TRACE(slot);
        const DataPack& pack = samples.at(slot);
        EXPECT_EQ(pack.sampleNo, slot);
        EXPECT_EQ(pack.targetNo, 0);
        EXPECT_EQ(pack.format.getType(), 3);
        EXPECT_EQ(pack.format.getAmount(), 401);
        EXPECT_EQ(pack.format.getShortWave(), 380);
        EXPECT_EQ(pack.format.getLongWave(), 780);
        ASSERT_EQ(pack.data.size(), 1u);
        // Compared exactly and for two slots. Since each slot has its own values, a spectrum put
        // under the wrong number would show.
        EXPECT_EQ(pack.data.front().values, widened(spectrumOf(slot)));
    }
    const SetupStatus& status = samples.at(4).data.front().status;
    EXPECT_EQ(status.getSpeed(), 7);  // manual
    EXPECT_EQ(status.getSync(), 2);   // external
    // The header holds 250000 microseconds and the status holds seconds.
    EXPECT_FLOAT_EQ(status.getIntegralTime(), 0.25f);
    EXPECT_EQ(status.getInsertNd(), 1);
    EXPECT_EQ(status.getLens(), 11);  // close-up
    EXPECT_EQ(status.getNd(), 16);    // filter 2
    EXPECT_EQ(status.getMeasurementArea(), 23);
    EXPECT_EQ(status.getCalibrationCh(), 7);
    EXPECT_EQ(status.getMeasurementMethod(), 3);
    EXPECT_EQ(status.getCalibrationMode(), 0);
    // The empty slots answered "no data", which is not worth telling.
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(StoredDataTransferTest, UploadedTargetsAreSpectraOrColourValuesWithTheirNames) {
    storeTarget(3, spectral(3, "LAMP A"));
    varo40sim::StoredRecord colorimetric;
    // Key 1 holds the values for the 2 degree observer and key 11 those for 10 degrees. They
    // differ in X and Z, so the comparison below shows which set was read.
    colorimetric.xyz[1] = {95.047, 100.0, 108.883};
    colorimetric.xyz[11] = {94.811, 100.0, 107.304};
    colorimetric.name = "D65";
    storeTarget(5, colorimetric);
    storeTarget(7, varo40sim::StoredRecord());  // holds nothing to upload
    // Set before reading, because it decides which of the two sets is requested.
    strategy().setApplicationObserver(10);

    std::map<int, DataPack> targets;
    EXPECT_EQ(readAll(false, targets), 0);

    ASSERT_EQ(slotsOf(targets), (std::vector<int>{3, 5}));
    const DataPack& lamp = targets.at(3);
    EXPECT_EQ(lamp.targetNo, 3);
    EXPECT_EQ(lamp.format.getType(), 3);
    EXPECT_EQ(lamp.data.front().values, widened(spectrumOf(3)));
    EXPECT_EQ(lamp.data.front().status.getCommonString(), "LAMP A");

    const DataPack& d65 = targets.at(5);
    EXPECT_EQ(d65.format.getType(), 2);
    EXPECT_EQ(d65.format.getAmount(), 3);
    // The 10 degree values, as the application works with the 10 degree observer.
    EXPECT_EQ(d65.data.front().values, (std::vector<double>{94.811, 100.0, 107.304}));
    EXPECT_EQ(d65.data.front().status.getObserver(), 10);
    EXPECT_EQ(d65.data.front().status.getCommonString(), "D65");
    // A colour target carries no measuring settings, so the time is -1 and the method 0. Only the
    // observer and the name are filled in.
    EXPECT_EQ(d65.data.front().status.getIntegralTime(), -1.0f);
    EXPECT_EQ(d65.data.front().status.getMeasurementMethod(), 0);
    const std::vector<std::string> sent = commands();
    // The 11 at the end of the command asks for the 10 degree values, matching the key in the
    // stored record.
    EXPECT_EQ(countStartingWith(sent, "TGDR,05,2,0,11"), 1);
    EXPECT_EQ(countStartingWith(sent, "TGDR,20,0,0,001"), 2);  // an empty slot is tried both ways
}

// The same instrument code means different things by ROM: speed mode 2 is 14 with ROM 1.10 and 12
// with 1.00. The built-in ND depends on the speed as well. With 1.00 it is -1 for mode 2, while
// for mode 3 the codes 1 and 2 become 1 and 0.
TEST_F(StoredDataTransferTest, SettingsDecodeByTheRomVersionsTables) {
    struct Case {
        const char* rom;
        int speedMode;
        int builtInNd;
        int speed;
        int insertNd;
    };
    const Case cases[] = {
        {"1.10", 2, 2, 14, 2}, {"1.10", 4, 0, 13, 0}, {"1.00", 2, 1, 12, -1},
        {"1.00", 3, 1, 7, 1},  {"1.00", 3, 2, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rom) + " speed " + std::to_string(c.speedMode));
        // A new strategy for each row, so that the tables chosen for one ROM do not stay in use
        // for the next. The simulator is kept, and slot 1 is overwritten.
        createStrategy();
        connectWithRom(c.rom);
        varo40sim::StoredRecord record = spectral(1);
        record.header.speedMode = c.speedMode;
        record.header.builtInNd = c.builtInNd;
        storeSample(1, record);

        std::map<int, DataPack> samples;
        EXPECT_EQ(readAll(true, samples), 0);

        // Stops here if the record is missing, because at(1) below would throw.
        ASSERT_EQ(samples.count(1), 1u);
        EXPECT_EQ(samples.at(1).data.front().status.getSpeed(), c.speed);
        EXPECT_EQ(samples.at(1).data.front().status.getInsertNd(), c.insertNd);
    }
}

TEST_F(StoredDataTransferTest, AnErrorReplyMidUploadEndsTheReadingAndKeepsWhatWasRead) {
    for (int slot = 0; slot <= 5; ++slot)
        storeSample(slot, spectral(slot));
    // The fault is tied to one exact command, the settings request for slot 3. Slots 0 to 2 are
    // read normally.
    sim().kit().injectFault(Fault::errorReply("ER10", "STDR,03,0,0,001"));

    std::map<int, DataPack> samples;
    // The instrument's error 10 comes back negated, while getErrorCode() below has it as a
    // positive number.
    EXPECT_EQ(readAll(true, samples), -10);

    EXPECT_EQ(slotsOf(samples), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(commands().back(), "STDR,03,0,0,001");
    EXPECT_EQ(strategy().getInstrumentState()->getErrorCode(), 10);
    // Empty slots are skipped silently during the reading. This checks that the display of errors
    // is switched on after an early end too.
    EXPECT_TRUE(strategy().errorsVisible());
}

TEST_F(StoredDataTransferTest, CancelEndsTheReadingAtTheNextSlot) {
    storeTarget(2, spectral(2));
    storeTarget(9, spectral(9));
    int asked = 0;

    std::map<int, DataPack> targets;
    // Asked before slots 1 and 2, after the record of slot 2, then before slot 3.
    EXPECT_EQ(readAll(false, targets, [&asked] { return ++asked == 4; }), -5);

    EXPECT_EQ(slotsOf(targets), (std::vector<int>{2}));
    // The cancel takes effect before the next slot's first request, so nothing at all is asked
    // about slot 3.
    EXPECT_EQ(countStartingWith(commands(), "TGDR,03"), 0);
}

TEST_F(StoredDataTransferTest, RepliesOfTheWrongSizeAreBoundedOrRefused) {
    storeSample(4, spectral(4));
    storeSample(5, spectral(5));
    // Slot 4: a second block of 5000 values, where the instrument sends 100; only the 100 are taken.
    std::string flood = "OK00";
    for (int i = 0; i < 5000; ++i)
        flood += ",3F800000";
    // The last number of the command is the block. Block 2 covers the points 100 to 199, which is
    // the range replaced in the expected spectrum.
    sim().kit().injectFault(Fault::errorReply(flood, "STDR,04,1,1,2"));
    // Slot 5: a block cut short would shift every later wavelength: the slot holds no usable spectrum.
    sim().kit().injectFault(Fault::errorReply("OK00,3F800000,3F800000", "STDR,05,1,1,3"));

    std::map<int, DataPack> samples;
    // Neither reply is an error to the reader: the result is 0, slot 4 is kept and slot 5 is left
    // out.
    EXPECT_EQ(readAll(true, samples), 0);

    // Slot 5 is missing altogether. It is not listed with a part of its spectrum.
    ASSERT_EQ(slotsOf(samples), (std::vector<int>{4}));
    std::vector<double> expected = widened(spectrumOf(4));
    std::fill(expected.begin() + 100, expected.begin() + 200, 1.0);  // 3F800000 is 1.0
    EXPECT_EQ(samples.at(4).data.front().values, expected);
}

TEST_F(StoredDataTransferTest, SettingsOutsideTheTablesTakeTheEmptyRecordValues) {
    // Slot 5 is read first with every setting known: none of them may reach slot 6.
    varo40sim::StoredRecord known = spectral(5);
    known.header = {3, 2, 250000, 1, 1, 1, 0, 7};
    storeSample(5, known);
    varo40sim::StoredRecord record = spectral(6);
    // In order: speed, sync, time, built-in ND, lens, ND filter, angle and channel. Speed, sync,
    // lens, angle and channel lie outside their tables, while the time and filter 2 are ordinary
    // values.
    record.header = {999999, -3, 100000, 0, 7, 2, 12, 4000};
    storeSample(6, record);

    std::map<int, DataPack> samples;
    EXPECT_EQ(readAll(true, samples), 0);

    ASSERT_EQ(samples.count(6), 1u);
    const SetupStatus& status = samples.at(6).data.front().status;
    EXPECT_EQ(status.getSpeed(), 0);
    EXPECT_EQ(status.getSync(), 0);
    EXPECT_EQ(status.getLens(), 0);
    EXPECT_EQ(status.getMeasurementArea(), 0);
    // The channel falls back to -1 and not to 0, because 0 is a real channel.
    EXPECT_EQ(status.getCalibrationCh(), -1);
    EXPECT_EQ(status.getMeasurementMethod(), 0);
    EXPECT_EQ(status.getNd(), 16);  // a known position is still taken
    // 100000 microseconds. The unknown settings around it do not spoil a time that can be read.
    EXPECT_FLOAT_EQ(status.getIntegralTime(), 0.1f);
    EXPECT_EQ(samples.at(5).data.front().status.getLens(), 11);
}

TEST_F(StoredDataTransferTest, SpectraThatAreNotNumbersAreListedAsIrregular) {
    for (const int slot : {2, 4}) {
        varo40sim::StoredRecord record = spectral(slot);
        // A single bad point among the 401 is enough to keep the whole record out of the list.
        record.spectrum[200] = std::numeric_limits<float>::quiet_NaN();
        storeSample(slot, record);
    }
    storeSample(8, spectral(8));

    std::map<int, DataPack> samples;
    EXPECT_EQ(readAll(true, samples), 0);

    EXPECT_EQ(slotsOf(samples), (std::vector<int>{8}));
    // One box names both slots, so the person is not asked to confirm each of them. The reading
    // itself still counts as successful.
    EXPECT_EQ(messageBoxTexts(), (std::vector<CString>{"Sample data are irregular data. \n2,4\n"}));
}

// Slot 12 starts with a spectrum and another name. The values go out first and the name in a
// second command, and the field after the slot says which observer's set is written: 01 for 2
// degrees, 11 for 10.
TEST_F(StoredDataTransferTest, DownloadedColourValuesAndNameReplaceTheStoredTarget) {
    storeTarget(12, spectral(12, "OLD"));
    struct Case {
        int applicationObserver;
        const char* command;
        int storedObserver;
    };
    // X = 123456.7 keeps one decimal in eight characters, Y = 98.765 rounds to 98.77 padded to eight.
    const Case cases[] = {
        {2, "TGDS,0,1,12,01,123456.7,   98.77,    0.50", 1},
        {10, "TGDS,0,1,12,11,123456.7,   98.77,    0.50", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.applicationObserver);
        strategy().setApplicationObserver(c.applicationObserver);
        // The second row uses the same connection and slot, so the transcript has to start empty
        // for the exact comparison.
        sim().kit().clearTranscript();

        EXPECT_EQ(writeTarget(colorimetricPack(123456.7, 98.765, 0.5), 12, "NEW"), 0);

        EXPECT_EQ(commands(), (std::vector<std::string>{c.command, "TGDS,0,3,12,NEW"}));
        const varo40sim::StoredRecord stored = storedTarget(12);
        EXPECT_EQ(stored.name, "NEW");
        // The instrument knows only the text it was sent, so Y is 98.77 and not the 98.765 that
        // was given.
        const std::array<double, 3> expected{123456.7, 98.77, 0.5};
        EXPECT_EQ(stored.xyz.at(c.storedObserver), expected);
    }
}

// The digits around each limit: 999999.94 goes out as 999999.9 and 99999.994 as 99999.99, each
// filling its eight characters exactly. 1234567.0 has no decimals left and is padded by one blank.
TEST_F(StoredDataTransferTest, DownloadedColourValuesFitEightCharactersWithFewerDecimalsAsTheyGrow) {
    strategy().setApplicationObserver(2);
    struct Case {
        double x;
        const char* command;
        bool writable;  // the dialog refuses a million and more before it opens
    };
    // Two decimals below 1e5, one below 1e6, none from 1e6 on; each field is eight characters wide.
    const Case cases[] = {
        {1234567.0, "TGDS,0,1,05,01, 1234567,    2.00,    3.00", false},
        {1000000.0, "TGDS,0,1,05,01, 1000000,    2.00,    3.00", false},
        {999999.94, "TGDS,0,1,05,01,999999.9,    2.00,    3.00", true},
        {99999.994, "TGDS,0,1,05,01,99999.99,    2.00,    3.00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        sim().kit().clearTranscript();
        // For a million and more the dialog refuses the record, but the writing is tried all the
        // same and gives 0. This tests the formatting by itself, apart from the check that comes
        // before it.
        EXPECT_EQ(writeTarget(colorimetricPack(c.x, 2.0, 3.0), 5, "BIG", c.writable), 0);
        EXPECT_EQ(commands(), (std::vector<std::string>{c.command, "TGDS,0,3,05,BIG"}));
    }
}

TEST_F(StoredDataTransferTest, DownloadedValuesKeepTheDecimalPointUnderACommaLocale) {
    // The instrument control shows texts in the user's locale; commands must not follow it.
    const std::string previous = setThreadLocale(LC_ALL, nullptr);
    // If the locale is missing the test ends here. Nothing has been changed at that point, so
    // there is nothing to restore.
    ASSERT_NE(setThreadLocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 missing (scripts/setup makes it)";
    strategy().setApplicationObserver(2);
    sim().kit().clearTranscript();

    EXPECT_EQ(writeTarget(colorimetricPack(95.047, 100.0, 108.883), 7, "D65"), 0);

    // Put back before the comparison, so the locale does not reach the tests that follow.
    setThreadLocale(LC_ALL, previous.c_str());
    // A comma as decimal separator would also split a value in two, since commas separate the
    // fields of the command.
    EXPECT_EQ(commands(), (std::vector<std::string>{"TGDS,0,1,07,01,   95.05,  100.00,  108.88", "TGDS,0,3,07,D65"}));
}

TEST_F(StoredDataTransferTest, ADownloadedSpectrumIsWrittenPointByPointAndReadsBack) {
    std::vector<double> values(401, 0.5);
    // The first point differs from the rest, so the first command shows that the points are sent
    // from index 0 upwards.
    values[0] = 1.0;

    EXPECT_EQ(writeTarget(spectralPack(values), 5, "SPEC"), 0);

    const std::vector<std::string> sent = commands();
    // 401 points with one command each, and then the name. The size is asserted because the lines
    // below index into the list.
    ASSERT_EQ(sent.size(), 402u);
    EXPECT_EQ(sent.front(), "TGDS,1,0,05,000,3F800000");  // 1.0 as single-precision bits
    EXPECT_EQ(sent[400], "TGDS,1,0,05,400,3F000000");     // 0.5
    EXPECT_EQ(sent.back(), "TGDS,0,3,05,SPEC");
    // 1.0 and 0.5 are exact as singles, so the doubles must come back unchanged.
    EXPECT_EQ(widened(storedTarget(5).spectrum), values);

    std::map<int, DataPack> targets;
    EXPECT_EQ(readAll(false, targets), 0);
    ASSERT_EQ(slotsOf(targets), (std::vector<int>{5}));
    EXPECT_EQ(targets.at(5).data.front().values, values);
    EXPECT_EQ(targets.at(5).data.front().status.getCommonString(), "SPEC");
}

TEST_F(StoredDataTransferTest, ARefusedWriteStopsTheDownload) {
    // The refusal hits point 200, in the middle of the spectrum, so both sides of the stop can be
    // looked at.
    sim().kit().injectFault(Fault::errorReply("ER10", "TGDS,1,0,05,200"));

    // A failed write returns the error number as it is, while the reading returns it negated.
    EXPECT_EQ(writeTarget(spectralPack(std::vector<double>(401, 0.5)), 5, "SPEC"), 10);

    // The refused command is in the transcript too, which makes 201. The points before it stay in
    // the instrument, as nothing is taken back: 199 is written and 200 still holds 0.
    EXPECT_EQ(commands().size(), 201u);  // points 0 to 200, no name
    const std::vector<float> written = storedTarget(5).spectrum;
    EXPECT_EQ(written[199], 0.5f);
    EXPECT_EQ(written[200], 0.0f);
    EXPECT_EQ(storedTarget(5).name, "");
}

// The writing has to check for itself, whatever the dialog said. Most rows are taken by the dialog
// and some are not, but each one ends with 10 and an empty transcript.
TEST_F(StoredDataTransferTest, WhatCannotBeWrittenIsNotSent) {
    struct Case {
        const char* what;
        DataPack pack;
        int slot;
        CString name;
        int result;
        std::vector<std::string> commands;
        // Defaults to true, so only the rows whose spectrum the dialog itself refuses have to name
        // it.
        bool writable = true;  // whether the dialog takes the record at all
    };
    const Case cases[] = {
        {"slot 21", colorimetricPack(1, 2, 3), 21, "A", 10, {}},
        {"slot 0", colorimetricPack(1, 2, 3), 0, "A", 10, {}},
        {"short spectrum", spectralPack(std::vector<double>(400, 1.0)), 4, "A", 10, {}, false},
        // A name the command cannot carry is refused before the values are written under the old name.
        {"comma in the name", colorimetricPack(1, 2, 3), 4, "A,B", 10, {}},
        {"line end in the name", colorimetricPack(1, 2, 3), 4, "A\r\nTGAD", 10, {}},
        // "-99999.99" is nine characters and would shift every later field of the line.
        {"a colour value wider than its field", colorimetricPack(-99999.99, 2, 3), 4, "A", 10, {}},
        {"a large negative colour value", colorimetricPack(1, -1e9, 3), 4, "A", 10, {}},
        {"a spectrum value beyond the single range", spectralPack(withValueAt(200, 1e39)), 4, "A", 10, {}, false},
        {"a spectrum value that is NaN", spectralPack(withValueAt(400, std::nan(""))), 4, "A", 10, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim().kit().clearTranscript();

        // Passes through two checks: writeTarget() compares the dialog's answer with writable, and
        // the result here is that of the writing.
        EXPECT_EQ(writeTarget(c.pack, c.slot, c.name, c.writable), c.result);

        EXPECT_EQ(commands(), c.commands);
    }
}

// Tests the check that downloadTargetData() makes first. Refused values bring one message box and
// the result 10, while accepted ones go on to the dialog, which the script cancels.
TEST_F(StoredDataTransferTest, ColourValuesTheTargetStoreCannotHoldAreRefusedBeforeTheDialog) {
    struct Case {
        const char* what;
        DataPack pack;
        int result;
        std::size_t boxes;   // "over range"
    };
    // The format still promises three values while the data has two. It is treated like a value
    // that is out of range.
    DataPack twoValues = colorimetricPack(1, 2, 3);
    twoValues.data.front().values.resize(2);
    const Case cases[] = {
        // The dialog opens and is cancelled: done, nothing written.
        {"ordinary values", colorimetricPack(95.0, 100.0, 108.9), 0, 0},
        {"just below a million", colorimetricPack(999999.99, 1, 1), 0, 0},
        {"a million", colorimetricPack(1, 1000000.0, 1), 10, 1},
        {"a value far above it", colorimetricPack(1, 1e11, 1), 10, 1},
        {"a NaN", colorimetricPack(1, 1, std::nan("")), 10, 1},
        {"an infinity", colorimetricPack(std::numeric_limits<double>::infinity(), 1, 1), 10, 1},
        {"two values", twoValues, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::ScriptedOperator op;
        ui::ScopedOperator installed(op);
        // Registered for each row, although the dialog opens only for values that were accepted.
        op.onDialog(8001).click(IDCANCEL);
        sim().kit().clearTranscript();
        // The call gets a copy it may change, as the row itself is const.
        DataPack pack = c.pack;

        EXPECT_EQ(strategy().downloadTargetData(pack), c.result);

        // One box for the record as a whole, not one for each bad value.
        EXPECT_EQ(op.messageBoxTexts().size(), c.boxes);
        EXPECT_EQ(countStartingWith(commands(), "TGDS"), 0);
        // front() needs at least one text, so the wording is compared only where a box was
        // expected.
        if (c.boxes != 0) {
            EXPECT_EQ(op.messageBoxTexts().front(), "Unable to download since specified data is over range.");
        }
    }
}
