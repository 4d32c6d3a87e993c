#pragma once
// Inputs through the readers of what the instrument drivers take from outside: the calibration and
// correction files and the instruments' reply lines. Only a crash or a sanitizer report is a finding;
// every entry always answers 0.

#include <cstddef>
#include <cstdint>

// The binary calibration records, loaded through an archive over a memory file as from their files.
int fuzzLevelCorrData(const std::uint8_t* data, std::size_t size);
int fuzzWavelengthCorrData(const std::uint8_t* data, std::size_t size);
int fuzzUserCalData(const std::uint8_t* data, std::size_t size);
// The text records: the lens and ND correction files (one reader, run as both) and the white references.
int fuzzTextCorrData(const std::uint8_t* data, std::size_t size);
int fuzzWhiteCalibrationData(const std::uint8_t* data, std::size_t size);
// The white ("wcb") and level ("lrv") reference files, checked and read by path as the calibration dialogs do.
int fuzzReferenceFiles(const std::uint8_t* data, std::size_t size);

// Reply lines (the input cut at each line feed) through the shared field and value readers.
int fuzzDriverReply(const std::uint8_t* data, std::size_t size);
// Reply lines of the Varo-20 through its digit tables and reference calibration table.
int fuzzVaro20Replies(const std::uint8_t* data, std::size_t size);
// A Varo-20 channel file ("csc"), its lines also read as the replies of a channel read.
int fuzzVaro20ChannelFiles(const std::uint8_t* data, std::size_t size);
// A Varo-20 lens or ND correction file, read as both.
int fuzzVaro20CorrectionFiles(const std::uint8_t* data, std::size_t size);
// A Varo-20 channel-profile file, with the centroids and weighing of what it gave.
int fuzzVaro20ProfileFiles(const std::uint8_t* data, std::size_t size);
// Reply lines of the Varo-10A through its reply rules, reading values and white correction.
int fuzzVaro10Replies(const std::uint8_t* data, std::size_t size);
// Reply lines of the Varo-30: status, settings ("STR", "SPR", "MES,1") and the text transfer's lines.
int fuzzVaro30Replies(const std::uint8_t* data, std::size_t size);
// Reply lines of the Varo-40 through its strict readers: fields, measurement headers, spectrum blocks (every
// four whole blocks a spectrum, divided by a white reference) and the command texts of the values read.
int fuzzVaro40Replies(const std::uint8_t* data, std::size_t size);
// A Varo-40 user-calibration channel file ("ucf"): markers, ID and the commands of its tables.
int fuzzVaro40ChannelFiles(const std::uint8_t* data, std::size_t size);
// The Varo-30's binary transfer: the input cut into its seven blocks.
int fuzzVaro30Blocks(const std::uint8_t* data, std::size_t size);
// A Varo-30 correction file and the correction chain it feeds: the first byte chooses the file (0
// wavelength, 1 ND, 2 level, by its value modulo 3), the rest is the file.
int fuzzVaro30Corrections(const std::uint8_t* data, std::size_t size);
