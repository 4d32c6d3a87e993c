#pragma once
// Splits one instrument reply at its commas into fields numbered from 1 ("OK00,3,1": field 1 "OK00",
// field 2 "3", field 3 "1").

#include <map>

#include "mfc/CString.h"

class CsvLine {
public:
    explicit CsvLine(const CString& line);
    virtual ~CsvLine();

    // Field `index`, empty when there is none. With `join`, the fields from `index` to the last one joined
    // again with commas: the rest of the reply from that field on.
    CString getField(const int& index, bool join = false) const;
    int getFieldCount() const { return m_count; }

private:
    void parse();

    CString m_text;
    std::map<int, CString> m_fields;
    int m_count = 0;
};
