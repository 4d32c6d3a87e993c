#pragma once
// The environment settings block of a converted document: the application's defaults for judgement
// display, naming, list and layout colours, page setup and colour tables, and a default item list for
// light-source or object-colour data. Only written, never read.

#include <vector>

#include "mfc/CObject.h"
#include "mfc/CString.h"

class CArchive;

struct DisplayItem {
    int code;  // a colour item code, or one of -9999 to 9999 for a column that is no colour value
    int value1;
    int value2;
};

class DisplaySettingsRecord : public CObject {
    DECLARE_DYNAMIC(DisplaySettingsRecord)
public:
    static constexpr int kItemCapacity = 50;

    // The judge texts come from the current resource module.
    explicit DisplaySettingsRecord(bool lightSource);
    ~DisplaySettingsRecord() override;

    // Writes the block to a storing archive; a loading archive is refused (CNotSupportedException).
    void Serialize(CArchive& ar) override;

    const std::vector<DisplayItem>& GetItems() const { return m_items; }
    const CString& GetPassText() const { return m_passText; }
    const CString& GetFailText() const { return m_failText; }
    const CString& GetWarningText() const { return m_warningText; }

private:
    CString m_passText;
    CString m_failText;
    CString m_warningText;
    std::vector<DisplayItem> m_items;
};
