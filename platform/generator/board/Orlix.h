#pragma once
// The board driver of the generator hardware, here over the process's simulated board (OrlixBoard.h).
// Every function works only while it is bound to the adapter "Pci" (PavexCommon::DoInitialize binds,
// DoRelease unbinds); unbound, and when a test made it fail, it does nothing and returns its failure
// value: 0 for the int results, null for the pointer. Otherwise the int results are non-zero on success,
// but for the counts and sizes named below. Callable from any thread; one lock serialises the board.

#include <cstdint>

extern "C" {

// --- AV generator -------------------------------------------------------------------------------------

// 0 transport stream, 1 AV player, 2 AV generator.
int CCSetAVMode(int iMode);
int CCAVGenStop();
// The 17-word generator configuration: format code, width, height, scan, frame rate in mHz, colour
// format (1 RGB, 2 4:2:2, 3 4:4:4), bits per component, two zero words, video size (two words, low
// first), the audio's AV-RAM address (two words), audio size (two words), sampling rate, channel count.
// The loaded frames are the video size over the size of one frame of that geometry.
int CCAVGenConf(const std::int32_t* pConfig);
// Plays from the position the last window play set.
int CCAVGenStart();
// bPause non-zero holds the picture, zero lets it run again; either way the result is the current frame
// (frames count from 1).
int CCAVGenPause(int bPause);
// iMode 1 plays the frames iFirst to iLast over and over (a still frame when they are equal) from
// iFirst; iMode 0 plays all loaded frames, from iFirst when it is 1 or more, else from where it is.
int CCAVGenWindowPlay(int iMode, int iFirst, int iLast);
// 0 no clipping, 1 to 7 the clipping steps.
int CCAVGenSetResolutionClipping(int iIndex);
// Levels in tenths of a percent (1000 = 100.0 %) of the three components, and an offset.
int CCAVGenSetPixelAmplification(int bEnable, int iLevel1, int iLevel2, int iLevel3, int iOffset);
int CCAVGenSetAudioAllChannelsAmplification(int bEnable, double dLevelDb);
// Five words: enabled, then the four motion values.
int CCAVGenMotionConf(const std::int32_t* pMotion);
// The AV RAM in MiB (0 when unbound).
std::uint32_t CCGetAVGenRAMSize();

// --- AV RAM and DMA -----------------------------------------------------------------------------------

// The board's DMA buffer: page-aligned, its size in MiB through puSizeMiB. Transfers are described
// relative to its start + 4096, and the page behind its reported end belongs to it as well.
void* GetNPBufferPointerCC(int iBoard, std::uint32_t* puSizeMiB);
// Takes the 15-word transfer block; words 6 and 4 give where the bytes to move begin and end.
int InitCC(int iBoard, const std::int32_t* pBlock);
// Sets the AV-RAM address of the next transfer.
int CCAVGenWriteSeek(std::uint32_t uAddressLow, std::uint32_t uAddressHigh);
// Moves the bytes the last block describes to the seek address, which advances by them; *puResult gets
// their count (0 when refused). A transfer that would pass the end of the AV RAM is refused.
int WriteCC(int iBoard, void* pBuffer, int iReserved1, int iReserved2, std::uint32_t* puResult, int iReserved3);
// Ends any transfer; the next one needs a new block.
int SetStopCC(int iArgument1, int iArgument2, int iArgument3, int iArgument4);

// --- Outputs ------------------------------------------------------------------------------------------

// The 25-byte HDMI and the 12-byte analogue configuration; another length is refused.
int CCSetHdmiConf(const void* pConfig, int iLength);
int CCSetAnalogConf(const void* pConfig, int iLength);
// iFormat 0 to 2.
int CCScart_Output_Setting(int bFirst, int bSecond, int iFormat);
int CCEnableHdcp(int bOn);
int CCSetCompositeMacrovision(int bOn);
int CCSetCompositeNtscPedestal(int bOn);
int CCSetRGBSync(int bOn);
// Reads the HDMI sink's EDID again; fails without a sink.
int CCRefreshEdidData();
// The hot-plug and plug-detect lines: non-zero while a sink is connected.
int CCGetHpd();
int CCGetVgaPlugDetect();
// The connected sink's EDID as text and as its 128 bytes, in buffers the caller frees with CCFreeBuffer;
// they fail (and leave the out-values null) without a sink.
int CCGetEdidDataString(char** ppText);
int CCGetEdidDataDump(std::uint8_t** ppData, std::uint32_t* puLength);
int CCGetVgaEdidDataString(char** ppText);
int CCGetVgaEdidDataDump(std::uint8_t** ppData, std::uint32_t* puLength);
void CCFreeBuffer(void* pBuffer);

// --- Identity -----------------------------------------------------------------------------------------

// FPGA 0 (interface) or 1 (base board).
int CCGetFPGAVersion(int iFpga, int* piMajor, int* piMinor, int* piBuild);
// The word of configuration block 300 of the base board, kept across restarts.
int GetBBConfigEpromBlock300(std::uint32_t* puWord);
int SetBBConfigEpromBlock300(std::uint32_t uWord);

}  // extern "C"
