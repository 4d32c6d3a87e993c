#pragma once
// The Varo-30's command protocol on RS-232C: one ASCII command line ending in CR LF against one reply line
// that begins "OK" or "ER" and two digits. A stored spectrum follows its read command either as fifteen
// text lines or as seven binary blocks, each fetched with "&".

#include <cstddef>
#include <vector>

#include "mfc/CString.h"

namespace zeltvaro30 {

// Commands, each with its line end.
inline constexpr const char* kCommandRemote = "RMT,%d\r\n";
inline constexpr const char* kCommandNext = "&\r\n";

// What a checked reply means to the driver.
struct ReplyVerdict {
    int result;    // 0, or 10 for an error
    int code;      // 200 + nn for "OK" nn, else nn
    bool warning;  // the code is a warning: stored without a message box
};

// "OK" nn: warning 200 + nn, result 0. Anything else (not only "ER"): error nn, result 10.
ReplyVerdict evaluateReply(const CString& reply);
// The test of an unchecked exchange: only a reply beginning "ER" fails.
bool isErrorReply(const CString& reply);

// Text transfer: lines 2 to 16 after the read command; every line but the last carries 28 values, the last
// 9, 401 in all.
constexpr int kFirstTextLine = 2;
constexpr int kLastTextLine = 16;
int valuesOnTextLine(int line);
// The first `count` fields of a text line in the "C" conventions, appended: a missing or unreadable field
// reads 0, fields after them are ignored.
void appendTextLineValues(const CString& line, int count, std::vector<double>& values);

// Binary transfer: six blocks of 240 bytes and a last one of 164, each a run of little-endian singles.
constexpr int kBinaryBlocks = 7;
constexpr unsigned int kBlockBytes = 240;
constexpr unsigned int kLastBlockBytes = 164;
constexpr unsigned int kBytesPerValue = 4;
unsigned int bytesOfBlock(int block);  // block 1 to 7
// Every four bytes of the block as a little-endian single, widened to double, appended.
void appendBlockValues(const unsigned char* bytes, std::size_t length, std::vector<double>& values);

}  // namespace zeltvaro30
