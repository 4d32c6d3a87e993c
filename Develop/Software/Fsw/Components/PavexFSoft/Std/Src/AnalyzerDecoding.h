#pragma once
// The analyzer's decoder arithmetic: the library's timing mode, the start and stop records, the next
// synchronisation status from the four progress numbers, and the simulated decoder used without a board.

#include <cstdint>
#include <random>
#include <string>

#include "CXpAnalyzerLibrary.h"
#include "DecoderInformation.h"
#include "DecoderRecords.h"

// The library's timing mode (1 to 4) for the player's resolution.
std::int32_t LibraryTimingMode(std::int32_t resolution);

XpDecoderStartRecord BuildStartRecord(const DecoderSettings& settings, std::int32_t resolution);
XpDecoderStartRecord StopRecord();

// Progress numbers {first, second, total, current} as the library reports them.
struct DecoderProgress {
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t total = 0;
    std::int32_t current = 0;
};

// The status that follows `previous` once the decoder reported `progress`.
DecoderStatus NextDecoderStatus(const DecoderStatus& previous, const DecoderProgress& progress);

// The synchronisation the simulated decoder reports: one process-wide counter, never reset, so only the
// first start of the process goes through the synchronising states.
DecoderProgress SimulatedProgress();

// The decoder state the simulated decoder reports for the file `name`.
class CSimulatedDecoderState {
public:
    RawDecoderState Make(const std::string& name, const DecoderSettings& settings, const TimingMode& timing);

private:
    std::minstd_rand m_random{20061129};
};
