#include "LegacyFileConverter.h"

IMPLEMENT_DYNAMIC(LegacyFileConverter, CObject)

LegacyFileConverter::LegacyFileConverter(const LegacyFileKind& kind, std::vector<LegacyRecord> records,
                                         const CString& outputPath, int dataMaximum)
    : m_outputPath(outputPath), m_dataMaximum(dataMaximum), m_kind(kind), m_records(std::move(records)) {}

LegacyFileConverter::~LegacyFileConverter() = default;
