#include "TextFileLines.h"

#include <cstdio>
#include <limits>
#include <memory>

#include "win32/Module.h"

namespace zeltvaro20 {

LeadingLines readLeadingLines(const CString& path, std::size_t count, std::size_t bound, std::string& text) {
    const std::string native = nativePath(path.GetString());
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(native.c_str(), "rb"), &std::fclose);
    if (!file)
        return LeadingLines::Unreadable;
    text.clear();
    std::size_t lineEnds = 0;
    char buffer[4096];
    for (std::size_t got; lineEnds < count && (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) {
        std::size_t taken = 0;
        while (taken < got && lineEnds < count)
            if (buffer[taken++] == '\n')
                ++lineEnds;
        if (text.size() + taken > bound)
            return LeadingLines::TooLarge;
        text.append(buffer, taken);
    }
    return std::ferror(file.get()) == 0 ? LeadingLines::Read : LeadingLines::Unreadable;
}

bool readTextFile(const CString& path, std::string& text) {
    const std::size_t everyLine = std::numeric_limits<std::size_t>::max();
    return readLeadingLines(path, everyLine, kMaxTextFileBytes, text) == LeadingLines::Read;
}

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace zeltvaro20
