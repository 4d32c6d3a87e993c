#pragma once
// The instrument properties every converted record carries: their codes in the order a record stores
// them, and the display text that goes with a value.

#include <array>

#include "mfc/CString.h"

namespace converter {

namespace property {
constexpr int kInstrumentName = 2000;
constexpr int kVariation = 2001;
constexpr int kSerialNumber = 2002;
constexpr int kFirmwareVersion = 2003;
constexpr int kTimestamp = 2005;
constexpr int kGroupId = 2010;
constexpr int kMeasurementType = 2011;
constexpr int kLens = 2030;
constexpr int kMeasurementAngle = 2014;
constexpr int kMeasurementSpeed = 2016;
constexpr int kMeasurementMode = 2017;
constexpr int kCalibrationChannel = 2020;
constexpr int kCalibrationMode = 2021;
constexpr int kObserver = 2022;
constexpr int kIlluminant = 2023;
constexpr int kSecondIlluminant = 2024;
constexpr int kIntegrationTime = 2031;  // milliseconds
constexpr int kMeasurementId = 2035;
constexpr int kWarning = 2040;
constexpr int kUncaptioned = 2050;
}  // namespace property

// The stored order.
constexpr std::array<int, 20> kPropertyOrder = {
    property::kInstrumentName, property::kVariation,         property::kSerialNumber,     property::kFirmwareVersion,
    property::kTimestamp,      property::kGroupId,           property::kMeasurementType,  property::kLens,
    property::kMeasurementAngle, property::kMeasurementSpeed, property::kMeasurementMode, property::kCalibrationChannel,
    property::kCalibrationMode, property::kObserver,          property::kIlluminant,       property::kSecondIlluminant,
    property::kIntegrationTime, property::kMeasurementId,     property::kWarning,          property::kUncaptioned,
};

// The instrument every converted record names; its property keeps this text whatever its value.
constexpr const char* kInstrumentNameText = "Varo-30";
// The calibration channel of a converted record is always this.
constexpr int kNoCalibrationChannel = -1;

// The display text of a property value (code page 932 bytes); empty when the value has none.
CString PropertyLabel(int code, int value);

}  // namespace converter
