#pragma once
// Numbers the framework shares with the drivers and Devolux.

#include "win32/WinTypes.h"

namespace framework_ids {

// Every spectral table of the drivers: point i stands for 380 + i nm, 1 nm apart, up to 780 nm.
constexpr int kSpectrumPoints = 401;
constexpr int kSpectrumFirstNm = 380;
constexpr int kSpectrumLastNm = 780;
constexpr int kSpectrumPitchNm = 1;

// Observer angles, the code of illuminant C and the data types of a measurement's format.
constexpr int kObserver2 = 2;
constexpr int kObserver10 = 10;
constexpr int kIlluminantC = 2;
constexpr int kTypeColorimetric = 2;
constexpr int kTypeSpectral = 3;

// Results of the strategy operations.
constexpr int kResultOk = 0;
constexpr int kResultInstrumentError = 10;
constexpr int kResultRemotePending = -7;
constexpr int kResultNoResponse = -10;

// The remote thread announces a result with 5000; the neighbours 4999 and 5001 are swept with it.
constexpr UINT kRemoteDataReady = 5000;
constexpr UINT kRemoteNotifyFirst = 4999;
constexpr UINT kRemoteNotifyLast = 5001;

// Vocabrix words of the connection texts.
constexpr UINT kWordNone = 22740;
constexpr UINT kWordParityOdd = 22801;
constexpr UINT kWordParityEven = 22802;
constexpr UINT kWordBit = 22803;
constexpr UINT kWordBits = 22804;

// Vocabrix message shown when an operation dropped a remote result that was still waiting.
constexpr UINT kMessageRemoteResultDropped = 30001;

}  // namespace framework_ids
