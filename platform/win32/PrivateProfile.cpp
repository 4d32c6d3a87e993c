/*
 * Reads and changes INI files by parsing the whole file into a list of classified lines on demand;
 * nothing is cached between calls. The reading functions go through readIni, find the section and
 * then the key, and hand the result to copyText or copyList, which fit it into the caller's
 * buffer. The writing function checks its names first, then edits a list built from the contents
 * of the locked update and commits the serialized text. A line keeps its original text beside the
 * parsed name and value, so lines that are not edited go back out with their text unchanged.
 */
#include "win32/PrivateProfile.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win32/AsciiCase.h"
#include "win32/AtomicFile.h"
#include "win32/Module.h"

namespace {

// The result is a view into the argument and must not outlive it. A CR is dropped at the end but
// not at the front; text of blanks alone becomes empty.
std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

using win32::equalNoCase;

// One line of the file as written, with what it means.
struct IniLine {
    // Other covers blank lines, comments and lines without '='; lookups pass over them, but they
    // stay in the list so that serialize can write them back.
    enum class Kind { Other, Section, Key };
    Kind kind = Kind::Other;
    std::string text;   // without the line end
    std::string name;   // section or key name, trimmed
    std::string value;  // key value, trimmed
};

class IniFile {
public:
    explicit IniFile(std::string_view content) {
        if (content.substr(0, 3) == "\xEF\xBB\xBF") {
            m_bom = true;
            content.remove_prefix(3);
        }
        // CR LF is chosen when it occurs anywhere and also when there is no line end at all, which
        // gives a new or one-line file CR LF.
        m_lineEnd = content.find("\r\n") != std::string_view::npos || content.find('\n') == std::string_view::npos
                        ? "\r\n"
                        : "\n";
        // Remembers whether the last line was terminated, so that serialize does not add a line
        // end the file did not have. Empty content counts as terminated.
        m_endsWithLineEnd = content.empty() || content.back() == '\n';
        while (!content.empty()) {
            const std::size_t end = content.find('\n');
            std::string_view line = content.substr(0, end);
            content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            m_lines.push_back(classify(line));
        }
    }

    std::string serialize() const {
        std::string out = m_bom ? "\xEF\xBB\xBF" : "";
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            out += m_lines[i].text;
            // Line ends go between lines, and after the last one only if the flag says so: "a" and
            // "b" give a, line end, b when the file did not end in one.
            if (i + 1 < m_lines.size() || m_endsWithLineEnd) {
                out += m_lineEnd;
            }
        }
        return out;
    }

    std::vector<std::string> sectionNames() const {
        std::vector<std::string> names;
        for (const IniLine& line : m_lines) {
            if (line.kind == IniLine::Kind::Section) {
                names.push_back(line.name);
            }
        }
        return names;
    }

    // Index of the first section of that name.
    std::optional<std::size_t> findSection(std::string_view name) const {
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            if (m_lines[i].kind == IniLine::Kind::Section && equalNoCase(m_lines[i].name, name)) {
                return i;
            }
        }
        return std::nullopt;
    }

    // One past the last line of the section that starts at `section`.
    std::size_t sectionEnd(std::size_t section) const {
        // Starts after the header, since the header itself would stop the loop at once. Comments
        // and blank lines before the next header belong to this section.
        std::size_t i = section + 1;
        while (i < m_lines.size() && m_lines[i].kind != IniLine::Kind::Section) {
            ++i;
        }
        return i;
    }

    // The search stays inside the given section, and the first of several equal keys wins.
    std::optional<std::size_t> findKey(std::size_t section, std::string_view key) const {
        const std::size_t end = sectionEnd(section);
        for (std::size_t i = section + 1; i < end; ++i) {
            if (m_lines[i].kind == IniLine::Kind::Key && equalNoCase(m_lines[i].name, key)) {
                return i;
            }
        }
        return std::nullopt;
    }

    std::vector<std::string> keyNames(std::size_t section) const {
        std::vector<std::string> names;
        const std::size_t end = sectionEnd(section);
        for (std::size_t i = section + 1; i < end; ++i) {
            if (m_lines[i].kind == IniLine::Kind::Key) {
                names.push_back(m_lines[i].name);
            }
        }
        return names;
    }

    const IniLine& line(std::size_t index) const { return m_lines[index]; }

    bool eraseSection(std::string_view name) {
        const auto section = findSection(name);
        if (!section) {
            return false;
        }
        // Removes the header and everything up to the next one, comments included. Of several
        // sections with the same name, just the first goes.
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*section),
                      m_lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd(*section)));
        return true;
    }

    bool eraseKey(std::string_view sectionName, std::string_view key) {
        const auto section = findSection(sectionName);
        const auto found = section ? findKey(*section, key) : std::nullopt;
        if (!found) {
            return false;
        }
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*found));
        return true;
    }

    // Has three cases: a missing section is appended with the key, an existing key has its line
    // rebuilt, and a new key is inserted into its section. The arguments must have passed the
    // checks in WritePrivateProfileString, because the text is put together here without any.
    void setValue(std::string_view sectionName, std::string_view key, std::string_view text) {
        const auto section = findSection(sectionName);
        if (!section) {
            m_lines.push_back(classify("[" + std::string(sectionName) + "]"));
            m_lines.push_back(classify(std::string(key) + "=" + std::string(text)));
            m_endsWithLineEnd = true;
            return;
        }
        if (const auto found = findKey(*section, key)) {
            // The key keeps the spelling it has in the file.
            m_lines[*found] = classify(m_lines[*found].name + "=" + std::string(text));
            return;
        }
        // After the section's last non-blank line, so that blank lines between sections stay between them.
        std::size_t insert = sectionEnd(*section);
        // For the lines [A], x=1, blank, [B] the section ends at index 3; the blank at 2 moves the
        // insertion to 2, right after x=1. The bound keeps the position behind the header when the
        // section holds nothing but blanks.
        while (insert > *section + 1 && trim(m_lines[insert - 1].text).empty()) {
            --insert;
        }
        // The new line becomes the file's last one, so it gets a line end even if the old last
        // line had none.
        if (insert == m_lines.size()) {
            m_endsWithLineEnd = true;
        }
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insert),
                       classify(std::string(key) + "=" + std::string(text)));
    }

private:
    // Edited lines pass through here too, which keeps name and value in step with the text. A ';'
    // starts a comment only as the first non-blank character; later in the line it is part of the
    // value.
    static IniLine classify(std::string_view text) {
        IniLine line;
        line.text = std::string(text);
        const std::string_view content = trim(text);
        if (content.empty() || content.front() == ';') {
            return line;
        }
        if (content.front() == '[') {
            const std::size_t close = content.find(']');
            line.kind = IniLine::Kind::Section;
            // For "[ A ]" the bracket is at 4, so three characters from index 1 are taken and
            // trimmed to "A". Without a closing bracket the rest of the line is the name.
            line.name = std::string(trim(content.substr(1, close == std::string_view::npos ? std::string_view::npos
                                                                                             : close - 1)));
            return line;
        }
        // The first '=' divides the line, so "a=b=c" is key "a" with value "b=c".
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos) {
            return line;
        }
        line.kind = IniLine::Kind::Key;
        line.name = std::string(trim(content.substr(0, equals)));
        line.value = std::string(trim(content.substr(equals + 1)));
        return line;
    }

    std::vector<IniLine> m_lines;
    std::string m_lineEnd;
    bool m_endsWithLineEnd = true;
    bool m_bom = false;
};

std::string iniPath(LPCSTR fileName) {
    std::string path = nativePath(fileName);
    // Checked after nativePath, so a Windows path with backslashes already counts as having a
    // folder. The name is appended directly, which relies on familyHome() ending in a slash.
    if (path.find('/') == std::string::npos) {
        path = familyHome() + path;
    }
    return path;
}

// Gives nothing for a missing name and for a file that was not read; the callers treat both like a
// missing section.
std::optional<IniFile> readIni(LPCSTR fileName) {
    if (fileName == nullptr || *fileName == '\0') {
        return std::nullopt;
    }
    const win32::FileText file = win32::readWholeFile(iniPath(fileName));
    if (file.status != win32::FileText::Status::Read) {
        return std::nullopt;
    }
    return IniFile(file.text);
}

// A value in matching quotes loses them.
std::string_view unquote(std::string_view value) {
    // The length check keeps a lone quote from being taken as both ends. One pair is removed, and
    // blanks inside it survive because trimming came before.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Section and key must not be null, as they are turned into string views. The value is copied
// because the parsed file ends with this function.
std::optional<std::string> readValue(LPCSTR section, LPCSTR key, LPCSTR fileName) {
    const auto ini = readIni(fileName);
    const auto found = ini ? ini->findSection(trim(section)) : std::nullopt;
    const auto line = found ? ini->findKey(*found, trim(key)) : std::nullopt;
    if (!line) {
        return std::nullopt;
    }
    return std::string(unquote(ini->line(*line).value));
}

// Size must be at least 1, or size - 1 would wrap. "hello" with size 4 stores "hel" and returns 3;
// "abc" fits exactly and returns 3 as well, so that result alone does not show a cut.
DWORD copyText(std::string_view text, LPSTR returned, DWORD size) {
    const std::size_t count = text.size() < size ? text.size() : size - 1;
    std::memcpy(returned, text.data(), count);
    returned[count] = '\0';
    return text.size() < size ? static_cast<DWORD>(count) : size - 1;
}

DWORD copyList(const std::vector<std::string>& items, LPSTR returned, DWORD size) {
    std::string joined;
    for (const std::string& item : items) {
        joined += item;
        joined += '\0';
    }
    // The items "a" and "b" join to 4 characters with their NULs and need size 5 for the closing
    // one; the result is 4. With size 4, two characters are copied, two NULs follow and the result
    // is 2.
    if (joined.size() + 1 <= size) {
        std::memcpy(returned, joined.data(), joined.size());
        returned[joined.size()] = '\0';
        return static_cast<DWORD>(joined.size());
    }
    // There is no room for two NULs here, and size - 2 would wrap around.
    if (size < 2) {
        returned[0] = '\0';
        return 0;
    }
    std::memcpy(returned, joined.data(), size - 2);
    returned[size - 2] = '\0';
    returned[size - 1] = '\0';
    return size - 2;
}

bool hasLineBreak(LPCSTR text) {
    return text != nullptr && std::strpbrk(text, "\r\n") != nullptr;
}

}  // namespace

DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR returned, DWORD size,
                              LPCSTR fileName) {
    if (returned == nullptr || size == 0) {
        return 0;
    }
    // The null section is tested before the null key, so a call with both null lists the sections.
    if (section == nullptr) {
        return GetPrivateProfileSectionNames(returned, size, fileName);
    }
    if (key == nullptr) {
        const auto ini = readIni(fileName);
        const auto found = ini ? ini->findSection(trim(section)) : std::nullopt;
        // A missing file or section gives an empty list here; the default text is not used.
        return copyList(found ? ini->keyNames(*found) : std::vector<std::string>{}, returned, size);
    }
    if (const auto value = readValue(section, key, fileName)) {
        return copyText(*value, returned, size);
    }
    // Only the end of the default is trimmed. Its leading blanks and any quotes stay, unlike those
    // of a value from the file.
    std::string_view fallback = defaultText != nullptr ? defaultText : "";
    while (!fallback.empty() && (fallback.back() == ' ' || fallback.back() == '\t')) {
        fallback.remove_suffix(1);
    }
    return copyText(fallback, returned, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
    if (section == nullptr || key == nullptr) {
        return static_cast<UINT>(defaultValue);
    }
    const auto value = readValue(section, key, fileName);
    if (!value) {
        return static_cast<UINT>(defaultValue);
    }
    std::string_view digits = *value;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // A digit must follow the optional sign directly, so "abc", "-" and "- 5" give the default,
    // while "12ab" gives 12.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') {
        return static_cast<UINT>(defaultValue);
    }
    UINT number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            break;
        }
        number = number * 10u + static_cast<UINT>(c - '0');
    }
    // Unsigned arithmetic makes wrapping well defined: "-5" becomes 0u - 5, which is -5 again when
    // the caller converts it to INT.
    return negative ? 0u - number : number;
}

DWORD GetPrivateProfileSectionNames(LPSTR returned, DWORD size, LPCSTR fileName) {
    if (returned == nullptr || size == 0) {
        return 0;
    }
    const auto ini = readIni(fileName);
    return copyList(ini ? ini->sectionNames() : std::vector<std::string>{}, returned, size);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR text, LPCSTR fileName) {
    if (section == nullptr || fileName == nullptr || *fileName == '\0') {
        return FALSE;
    }
    const std::string_view sectionName = trim(section);
    // Without a key the whole section goes.
    const bool wholeSection = key == nullptr;
    const std::string_view keyName = wholeSection ? std::string_view() : trim(key);
    // Line breaks are looked for in the untrimmed arguments, since trim would hide a CR at the end
    // of a name. All refusals come before the update is opened, so a bad call does not touch the
    // file.
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(text) || sectionName.find(']') != std::string_view::npos ||
        (!wholeSection && (keyName.empty() || keyName.find('=') != std::string_view::npos))) {
        return FALSE;
    }
    win32::LockedFileUpdate update(iniPath(fileName));
    if (!update.ok()) {
        return FALSE;
    }
    // Parsed from the contents held by the update rather than through readIni, so that the edit
    // applies to the state under the lock.
    IniFile ini(update.contents());
    bool changed = true;
    if (wholeSection) {
        changed = ini.eraseSection(sectionName);
    } else if (text == nullptr) {
        changed = ini.eraseKey(sectionName, keyName);
    } else {
        ini.setValue(sectionName, keyName, text);
    }
    // Deleting something that is not there succeeds without rewriting the file.
    if (!changed) {
        return TRUE;
    }
    return update.commit(ini.serialize()) ? TRUE : FALSE;
}
