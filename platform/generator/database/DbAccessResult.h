#pragma once
// The refusal of a parameter access. The database throws a heap-allocated CDbAccessResult; whoever
// catches the pointer deletes it. It is thrown across library boundaries (rules in plug-ins, callers in
// components), so it has default visibility and its type information lives in this library only.

#include <string>

enum EDbErrorReason : long {
    WrongValueState = 0,
    DependenceCorrected = 1,
    DependenceCalculationFailed = 2,
    ValueOutOfRange = 3,
    ValueCorrected = 4,
    ValueLimitReached = 5,
    ValueNotChangeable = 6,
    InvalidObjectIndex = 7,
    MathException = 8,
};

enum EDbErrorLevel : long { Ok = 0, Corr = 1, Warn = 2, Fatal = 3 };

class CAcceptance {
public:
    CAcceptance(long reason = WrongValueState, long level = Ok) : m_reason(reason), m_level(level) {}
    long GetErrorReason() const { return m_reason; }
    long GetErrorLevel() const { return m_level; }
    // "ValueOutOfRange" ...; "UNKNOWN" for a value outside the enumeration.
    static const char* ReasonName(long reason);
    // "Ok" ...; "UNK" for a value outside the enumeration.
    static const char* LevelName(long level);

private:
    long m_reason;
    long m_level;
};

class __attribute__((visibility("default"))) CDbAccessResult {
public:
    CDbAccessResult(const CAcceptance& acceptance, std::string path);
    virtual ~CDbAccessResult();
    const CAcceptance& GetAcceptance() const { return m_acceptance; }
    const std::string& GetPath() const { return m_path; }

private:
    CAcceptance m_acceptance;
    std::string m_path;
};

// Throws a new CDbAccessResult for the path.
[[noreturn]] void ThrowDbAccessResult(long reason, long level, const std::string& path);
