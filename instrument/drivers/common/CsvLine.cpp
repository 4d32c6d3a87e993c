#include "CsvLine.h"

CsvLine::CsvLine(const CString& line) : m_text(line) {
    parse();
}

CsvLine::~CsvLine() = default;

void CsvLine::parse() {
    CString rest = m_text;
    int field = 1;
    for (int comma = rest.Find(','); comma >= 0; comma = rest.Find(',')) {
        m_fields[field] = rest.Left(comma);
        rest = rest.Mid(comma + 1);
        ++field;
    }
    if (!rest.IsEmpty()) {
        // Only the line feed goes: a carriage return before it stays with the field, and the readers that
        // convert numbers stop at it anyway.
        if (rest[rest.GetLength() - 1] == '\n')
            rest = rest.Left(rest.GetLength() - 1);
        m_fields[field] = rest;
    }
    m_count = field;
}

CString CsvLine::getField(const int& index, bool join) const {
    // Below 1 there is no field; refusing it here also keeps a joined read from walking up from a
    // negative number.
    if (index < 1 || index > m_count)
        return CString();
    const auto fieldAt = [this](int i) {
        const auto it = m_fields.find(i);
        return it == m_fields.end() ? CString() : it->second;
    };
    if (!join)
        return fieldAt(index);
    CString joined;
    for (int i = index; i <= m_count; ++i) {
        joined += fieldAt(i);
        if (i < m_count)
            joined += ',';
    }
    return joined;
}
