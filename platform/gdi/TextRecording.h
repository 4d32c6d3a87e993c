#pragma once
// A record of the texts drawn on this thread while a recording is open: each text's box (its advance
// width by the font's height less the internal leading above the letters, turned with the font) as the
// device rectangle around it, cut to what the clip lets through. Pictures are checked with it for texts drawn over each other.

#include <cstdint>
#include <string>
#include <vector>

#include "win32/GdiTypes.h"

namespace gdi {

struct DrawnText {
    std::uint64_t surface = 0;  // one number for each device context made
    RECT box{};                 // device pixels, right and bottom exclusive
    std::string text;
};

// Recordings nest: an inner one takes the texts until it closes.
class TextRecording {
public:
    TextRecording();
    ~TextRecording();
    TextRecording(const TextRecording&) = delete;
    TextRecording& operator=(const TextRecording&) = delete;

    const std::vector<DrawnText>& texts() const { return m_texts; }
    void add(DrawnText text) { m_texts.push_back(std::move(text)); }

    // The open recording of this thread, or null.
    static TextRecording* current();

private:
    TextRecording* m_outer;
    std::vector<DrawnText> m_texts;
};

}  // namespace gdi
