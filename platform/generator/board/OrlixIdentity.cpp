// The identity functions of the driver: FPGA versions and the configuration word of the EEPROM.
#include "CBoardCall.h"
#include "CallArguments.h"
#include "Orlix.h"

using orlix_detail::Arguments;

// Out-values are written only on success, and all three pointers are required: with one of them
// null, nothing is written.
int CCGetFPGAVersion(int iFpga, int* piMajor, int* piMinor, int* piBuild) {
    CBoardCall call("CCGetFPGAVersion", Arguments(iFpga));
    const auto& fpgas = call.Board().settings.fpga;
    // The negative check has to precede the cast to an unsigned index. The upper limit follows the
    // size of the version list.
    if (!call.Usable() || iFpga < 0 || static_cast<std::size_t>(iFpga) >= fpgas.size() || piMajor == nullptr ||
        piMinor == nullptr || piBuild == nullptr)
        return 0;
    const FpgaVersion& version = fpgas[static_cast<std::size_t>(iFpga)];
    *piMajor = version.iMajor;
    *piMinor = version.iMinor;
    *piBuild = version.iBuild;
    return 1;
}

// An EEPROM without a word to give is a failure, not a 0, and *puWord then keeps its old content.
int GetBBConfigEpromBlock300(std::uint32_t* puWord) {
    CBoardCall call("GetBBConfigEpromBlock300", {});
    const std::optional<std::uint32_t> word = call.Board().eeprom.Word();
    if (!call.Usable() || puWord == nullptr || !word) return 0;
    *puWord = *word;
    return 1;
}

int SetBBConfigEpromBlock300(std::uint32_t uWord) {
    CBoardCall call("SetBBConfigEpromBlock300", Arguments(uWord));
    if (!call.Usable()) return 0;
    // The EEPROM can refuse the word, so a usable call may still return 0.
    return call.Board().eeprom.SetWord(uWord) ? 1 : 0;
}
