#pragma once
// The everyday form of the system's narrow code page: code page 932 text to UTF-16 and back, through the
// platform's one conversion (MultiByteToWideChar and WideCharToMultiByte, win32/CodePage.h). A byte
// sequence the code page leaves undefined becomes U+30FB; a character it cannot show becomes '?'.

#include <string>
#include <string_view>

namespace win32 {

std::u16string cp932ToUtf16(std::string_view text);
std::string utf16ToCp932(std::u16string_view text);

}  // namespace win32
