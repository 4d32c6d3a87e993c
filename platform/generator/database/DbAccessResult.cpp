/*
 * Gives parameter refusals their readable names and throws them as heap objects that carry reason,
 * level and path.
 */
#include "DbAccessResult.h"

#include <array>

// The number is used as an index, so the names must stay in the order of EDbErrorReason.
const char* CAcceptance::ReasonName(long reason) {
    static constexpr std::array<const char*, 9> names = {
        "WrongValueState",   "DependenceCorrected", "DependenceCalculationFailed",
        "ValueOutOfRange",   "ValueCorrected",      "ValueLimitReached",
        "ValueNotChangeable", "InvalidObjectIndex", "MathException"};
    return reason >= 0 && reason < static_cast<long>(names.size()) ? names[static_cast<size_t>(reason)] : "UNKNOWN";
}

const char* CAcceptance::LevelName(long level) {
    static constexpr std::array<const char*, 4> names = {"Ok", "Corr", "Warn", "Fatal"};
    return level >= 0 && level < static_cast<long>(names.size()) ? names[static_cast<size_t>(level)] : "UNK";
}

CDbAccessResult::CDbAccessResult(const CAcceptance& acceptance, std::string path)
    : m_acceptance(acceptance), m_path(std::move(path)) {}

// Defined out of line so that the vtable and type information are emitted here, which catching
// across libraries relies on.
CDbAccessResult::~CDbAccessResult() = default;

void ThrowDbAccessResult(long reason, long level, const std::string& path) {
    throw new CDbAccessResult(CAcceptance(reason, level), path);
}
