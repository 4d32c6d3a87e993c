#include "EdidData.h"

void EdidText::Assign(const char* pszText) {
    if (pszText == nullptr) {
        m_text.clear();
    } else {
        m_text = pszText;
    }
}

void EdidText::Clear() {
    m_text.clear();
    m_bChanged = false;
}

void EdidBytes::Assign(const std::uint8_t* pData, std::uint32_t length) {
    if (pData == nullptr || length == 0) {
        m_bytes.clear();
    } else {
        m_bytes.assign(pData, pData + length);
    }
}

void EdidBytes::Clear() {
    m_bytes.clear();
    m_bChanged = false;
}
