/*
 * Lays out the arguments of one command as a flat list of labelled, typed pointers for the tracer.
 * The command id, query flag, count and text entries point at the caller's own variables, so those
 * must outlive this object; the record fields point at copies in m_parameters.
 */
#include "ScpiExecuteTrace.h"

#include <algorithm>

namespace {

const char* const kParameterNames[CScpiExecuteTrace::kMaxTracedParameters] = {
    "(struct)pParameters[0]", "(struct)pParameters[1]", "(struct)pParameters[2]",
    "(struct)pParameters[3]", "(struct)pParameters[4]", "(struct)pParameters[5]",
    "(struct)pParameters[6]", "(struct)pParameters[7]", "(struct)pParameters[8]",
};

}  // namespace

CScpiExecuteTrace::CScpiExecuteTrace(const ULONG& udwCommandID, const VARIANT_BOOL& bQueryFlag,
                                     const LONG* sdwSuffixes, const ULONG& udwParameterCount,
                                     const BT_SCPI_PARAMETER* pParameters, const BSTR& bstrDevDepInfo)
    : m_suffixes{sdwSuffixes, kScpiSuffixCount} {
    // A null record pointer traces no records, whatever the count says. With 12 parameters, 9 are
    // traced while the count entry still shows 12.
    const ULONG traced = pParameters == nullptr ? 0 : std::min(udwParameterCount, kMaxTracedParameters);
    // Reserved up front: the records point into both vectors.
    m_parameters.reserve(traced);
    // Six fixed entries are the four leading ones, the text and the end marker; each record adds a
    // begin, four fields and an end. Two parameters thus need 6 + 12 = 18.
    m_entries.reserve(6 + 6 * traced);
    m_entries.push_back({"(VT_UI4) udwCommandID", VT_UI4, &udwCommandID});
    m_entries.push_back({"(VT_BOOL) bQueryFlag", VT_BOOL, &bQueryFlag});
    m_entries.push_back({"(VT_I4[]) sdwSuffixes", static_cast<VARTYPE>(VT_I4 | VT_ARRAY), &m_suffixes});
    m_entries.push_back({"(VT_UI4) udwParameterCount", VT_UI4, &udwParameterCount});
    for (ULONG i = 0; i < traced; ++i) {
        const BT_SCPI_PARAMETER& record = pParameters[i];
        // The reference stays good for the entries below because the reserved vector does not move
        // its elements.
        const Parameter& parameter = m_parameters.emplace_back(
            Parameter{static_cast<LONG>(record.eParamType), record.udwSubServiceID,
                      CTraceArray{record.uchAsciiBuf, sizeof record.uchAsciiBuf}, record.udwSuffixID});
        m_entries.push_back(TraceStructBegin(kParameterNames[i]));
        m_entries.push_back({"(VT_I4) eParamType", VT_I4, &parameter.eParamType});
        m_entries.push_back({"(VT_UI4) udwSubServiceID", VT_UI4, &parameter.udwSubServiceID});
        m_entries.push_back({"(char[]) uchAsciiBuf", BT_TRACE_ANSI_TEXT, &parameter.text});
        m_entries.push_back({"(VT_UI4) udwSuffixID", VT_UI4, &parameter.udwSuffixID});
        m_entries.push_back(TraceStructEnd());
    }
    m_entries.push_back({"(VT_BSTR) bstrDevDepInfo", VT_BSTR, &bstrDevDepInfo});
    m_entries.push_back(TraceMapEnd());
}
