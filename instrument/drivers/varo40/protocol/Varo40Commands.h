#pragma once
// The command texts of the Varo-40. A text with printf fields is the format of its command; the exchange
// adds the line end.

namespace varo40::commands {

// Connection and identification.
constexpr const char* kRemoteMode = "RMTS,%d";  // 1 on, 0 off
constexpr const char* kReadIdentity = "IDDR";
constexpr const char* kReadRomVersion = "VERR";
constexpr const char* kEndIdentity = "_jig,0";

// Measurement settings.
constexpr const char* kReadLens = "LNSR";
constexpr const char* kLensStandard = "LNSS,0";
constexpr const char* kLensCloseUp = "LNSS,1";
constexpr const char* kReadStatus = "STSR";  // field 2 the measurement angle
constexpr const char* kReadNd = "NDFR";
constexpr const char* kNdNone = "NDFS,0";
constexpr const char* kNdFilter1 = "NDFS,1";
constexpr const char* kNdFilter2 = "NDFS,2";
constexpr const char* kReadSpeed = "SPMR";
constexpr const char* kWriteSpeed = "SPMS,";  // followed by the mode and its parameters
constexpr const char* kReadSync = "SCMR";
constexpr const char* kSyncNone = "SCMS,0";
constexpr const char* kSyncInternal = "SCMS,1,%05d";  // frequency in 1/100 Hz
constexpr const char* kSyncExternal = "SCMS,2";

// The instrument's own display and keys.
constexpr const char* kReadColorSpace = "CSMR";
constexpr const char* kWriteColorSpace = "CSMS,%d";
constexpr const char* kReadDisplayMode = "DIMR";
constexpr const char* kWriteDisplayMode = "DIMS,%d";
constexpr const char* kReadObserver = "OBSR";
constexpr const char* kWriteObserver = "OBSS,%d";
constexpr const char* kReadBackLight = "BALR";
constexpr const char* kWriteBackLight = "BALS,%d,%d";
constexpr const char* kReadLuminanceUnit = "LUUR";
constexpr const char* kWriteLuminanceUnit = "LUUS,%d";
constexpr const char* kReadActiveTarget = "TGSR";
constexpr const char* kSelectTarget = "TGSL,%02d";

// Measuring.
constexpr const char* kMeasureKeyOn = "MSWE,1";
constexpr const char* kMeasureKeyOff = "MSWE,0";
constexpr const char* kStartMeasurement = "MEAS,1";
constexpr const char* kAbortMeasurement = "MEAS,0";
constexpr const char* kReadMeasurementHeader = "MEDR,0,0,001";

// Spectra come in four blocks "<source>,1,1,<block>"; the source is the last measurement or a stored slot.
constexpr const char* kSpectrumBlock = "%s,1,1,%d";
constexpr const char* kLastMeasurement = "MEDR";
constexpr const char* kStoredSlot = "%s,%02d";  // kind, slot

// Stored samples and targets.
constexpr const char* kStoredSamples = "STDR";
constexpr const char* kStoredTargets = "TGDR";
constexpr const char* kReadStoredHeader = "%s,%02d,0,0,001";        // kind, slot
constexpr const char* kReadStoredColorimetric = "%s,%02d,2,0,%02d";  // kind, slot, observer 01 or 11
constexpr const char* kReadTargetName = "TGDR,%02d,3";
constexpr const char* kWriteTargetColorimetric = "TGDS,0,1,%02d,%02d,%s,%s,%s";  // slot, observer, X, Y, Z
constexpr const char* kWriteTargetPoint = "TGDS,1,0,%02d,%03d,%s";               // slot, point, hex value
constexpr const char* kWriteTargetName = "TGDS,0,3,%02d,%s";
constexpr const char* kDeleteSample = "STDD,%02d";
constexpr const char* kDeleteTarget = "TGDD,%02d";
constexpr const char* kDeleteAllSamples = "STAD";
constexpr const char* kDeleteAllTargets = "TGAD";

// User-calibration channels: table 0 the corrected wavelengths, 1 the level factors, 2 the ID.
constexpr const char* kReadActiveChannel = "UCCR";
constexpr const char* kSelectChannel = "UCCS,%02d";
constexpr const char* kReadChannelPoint = "UCPR,%d,%02d,%03d";  // table, channel, point
constexpr const char* kReadChannelId = "UCPR,2,%02d";
constexpr const char* kWriteChannelId = "UCPS,2,%02d,%10s";
// The ID as a channel file holds it, unpadded.
constexpr const char* kWriteChannelFileId = "UCPS,2,%02d,%s";
constexpr const char* kWriteChannelPoint = "UCPS,%d,%02d,%03d,%s";  // table, channel, point, hex value
constexpr const char* kStoreChannel = "UCPS,3";
constexpr const char* kDeleteChannel = "UCCD,%02d";

// Correction factors of the close-up lens and the ND filters, per measurement angle.
constexpr const char* kReadLensFactor = "ALFR,%d,%03d";            // angle, point
constexpr const char* kWriteLensFactor = "ALFS,%d,%03d,%s";        // angle, point, hex value
constexpr const char* kStoreLensFactors = "ALFS,3";
constexpr const char* kReadNdFactor = "NFCR,%d,%d,%03d";           // angle, filter, point
constexpr const char* kWriteNdFactor = "NFCS,%d,%d,%03d,%s";       // angle, filter, point, hex value
constexpr const char* kStoreNdFactors = "NFCS,3";

}  // namespace varo40::commands
