#pragma once
// A Varo-40 driver for the document's instrument commands: it counts remote starts and quits (a start
// answers startResult), counts the calibrations (each answers its configured result), keeps every target
// the instrument control downloads and hands out the stored packs the uploads ask for.

#include <string>
#include <vector>

#include "DataPack.h"
#include "ItemComposite.h"
#include "MeasuringTestSupport.h"
#include "mfc/CTime.h"

namespace instrument_test {

// Colour values, one measurement each.
inline FormatMap ColourFormat() {
    FormatMap format;
    format.type = 2;
    format.amount = 3;
    format.output = 1;
    return format;
}

inline std::vector<std::string> NamesOf(const CListManager::EntryList* list) {
    std::vector<std::string> names;
    if (list != nullptr)
        for (ItemComposite* entry : *list) names.push_back(entry->GetFirstName().str());
    return names;
}

class TransferStrategy : public measuring_test::CountingStrategy {
public:
    TransferStrategy() {
        instrumentId.setBodyNo("4012345");
        instrumentCapability.setDownloadData(true);
        instrumentCapability.setUploadData(true, true);
        calibrationCapability.setZeroCal(true);
        calibrationCapability.setWhiteCal(true);
    }
    ~TransferStrategy() override;

    // The tests set what the instrument offers.
    using ConcreteSensor::calibrationCapability;
    using ConcreteSensor::dataFormat;
    using ConcreteSensor::instrumentCapability;

    bool getMeasureEnable() override { return measurable; }
    int remoteMeasure() override {
        ++remoteStarts;
        return startResult;
    }
    int doBlackCalibration() override {
        calls.push_back("black");
        return blackResult;
    }
    int doWhiteCalibration() override {
        calls.push_back("white");
        return whiteResult;
    }
    int downloadTargetData(DataPack& target) override {
        downloaded.push_back(target);
        return 0;
    }
    int uploadTargetData(std::vector<DataPack>& targets, ItemIterator*, ItemIterator*) override {
        targets = storedTargets;
        return 0;
    }
    int uploadSampleData(std::vector<DataPack>& targets, std::vector<DataPack>& samples, ItemIterator*,
                         ItemIterator*) override {
        targets = storedTargets;
        samples = storedSamples;
        return 0;
    }

    bool measurable = true;
    int startResult = 0;
    int blackResult = 0;
    int whiteResult = 0;
    std::vector<const char*> calls;
    std::vector<DataPack> downloaded;
    std::vector<DataPack> storedTargets;
    std::vector<DataPack> storedSamples;

    static TransferStrategy* live;
    static AbstractSensorStrategy* getInstance();
};

class InstrumentCommandTest : public measuring_test::MeasuringTest {
protected:
    // The instrument control with the transfer driver in place of the linked Varo-40, connected.
    TransferStrategy& UseTransferInstrument() {
        DevoluxDrivers drivers = linkedDevoluxDrivers();
        drivers.getInstance[static_cast<std::size_t>(DevoluxDriver::Varo40)] = &TransferStrategy::getInstance;
        // The application lets go of the control before it goes.
        app->m_pDevolux = nullptr;
        control = std::make_unique<Devolux>(drivers);
        control->changeInstrument(measuring_test::kVaro40);
        app->m_bConnected = true;
        app->m_pDevolux = control.get();
        return *TransferStrategy::live;
    }
    // A new document of measurement kind 2 made on 13 December 2026 at 09:41:07.
    CLumetraDoc* DatedDocument() {
        clock.setWallTime(static_cast<LONGLONG>(CTime(2026, 12, 13, 9, 41, 7).GetTime()) * 1000);
        CLumetraDoc* document = NewDocument();
        if (document != nullptr) document->SetMeasurementType(2);
        return document;
    }
};

}  // namespace instrument_test
