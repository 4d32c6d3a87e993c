#pragma once
// The traced parameters of one command the engine hands over: the command id, the query flag, the ten
// header suffixes, the parameter count and each parameter record's fields, and the device-dependent text.
// The map holds copies of the record fields it shows, so it lives as long as the traced call.

#include <vector>

#include "generator/TraceVariantMap.h"
#include "generator/scpi/ScpiInterfaces.h"

class CScpiExecuteTrace {
public:
    // The records of the first kMaxTracedParameters parameters; the count shows how many there were.
    static constexpr ULONG kMaxTracedParameters = 9;

    CScpiExecuteTrace(const ULONG& udwCommandID, const VARIANT_BOOL& bQueryFlag, const LONG* sdwSuffixes,
                      const ULONG& udwParameterCount, const BT_SCPI_PARAMETER* pParameters,
                      const BSTR& bstrDevDepInfo);
    CScpiExecuteTrace(const CScpiExecuteTrace&) = delete;
    CScpiExecuteTrace& operator=(const CScpiExecuteTrace&) = delete;

    // Ends with the empty record.
    const CTraceVariantMapEntry* Entries() const { return m_entries.data(); }

private:
    struct Parameter {
        LONG eParamType;
        ULONG udwSubServiceID;
        CTraceArray text;
        ULONG udwSuffixID;
    };

    CTraceArray m_suffixes;
    std::vector<Parameter> m_parameters;
    std::vector<CTraceVariantMapEntry> m_entries;
};
