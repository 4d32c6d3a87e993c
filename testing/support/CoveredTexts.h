#pragma once
// Texts drawn over each other: the pairs of texts recorded on one device context whose boxes share a
// pixel (gdi/TextRecording.h records them as the control's drawing placed them).

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "gdi/TextRecording.h"

namespace testing_support {

inline std::string described(const gdi::DrawnText& text) {
    std::ostringstream out;
    out << "\"" << text.text << "\" (" << text.box.left << ", " << text.box.top << ")-(" << text.box.right << ", "
        << text.box.bottom << ")";
    return out.str();
}

// Each pair as "a" (box) / "b" (box).
inline std::vector<std::string> coveredTexts(const std::vector<gdi::DrawnText>& texts) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const gdi::DrawnText& a = texts[i];
            const gdi::DrawnText& b = texts[j];
            if (a.surface != b.surface) continue;
            // The same text again in the same place is a window painted twice, not a second text; a pixel off,
            // it is the embossed look of a disabled text (its highlight and its shadow).
            if (a.text == b.text && std::abs(a.box.left - b.box.left) <= 1 && std::abs(a.box.top - b.box.top) <= 1 &&
                a.box.right - a.box.left == b.box.right - b.box.left && a.box.bottom - a.box.top == b.box.bottom - b.box.top)
                continue;
            if (a.box.left < b.box.right && b.box.left < a.box.right && a.box.top < b.box.bottom &&
                b.box.top < a.box.bottom)
                found.push_back(described(a) + " / " + described(b));
        }
    return found;
}

inline std::string joined(const std::vector<std::string>& parts) {
    std::ostringstream out;
    for (const std::string& part : parts) out << part << "; ";
    return out.str();
}

}  // namespace testing_support
