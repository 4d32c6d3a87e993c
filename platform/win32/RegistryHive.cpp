/*
 * Converts a hive between its text and a map of keys, and finds and changes keys and values in
 * between. parse cuts the text into lines and has takeQuoted and parseData decode them; serialize
 * goes the other way through appendQuoted and appendData, so both directions must change together.
 * The map is sorted by folded path while each key keeps its own spelling for output. Because of
 * that order, the keys below a path form one run, found by searching for the path plus '\'.
 * Nothing here takes a lock or touches a file.
 */
#include "win32/RegistryHive.h"

#include <charconv>
#include <cstdio>
#include <unordered_map>

#include "win32/AsciiCase.h"
#include "win32/Registry.h"

namespace win32 {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        // Tested as unsigned: where char is signed, bytes from 0x80 up would be negative, count as
        // below 0x20 and be escaped instead of written as they are.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            // Four characters and the NUL fill the buffer exactly. Writing a newline as \x0a keeps
            // a value on one line, which parse needs because it cuts at '\n' before it looks at
            // quotes.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
}

// Reads a quoted text at the front of `line` and removes it; false when the closing quote is missing.
bool takeQuoted(std::string_view& line, std::string& text) {
    if (line.empty() || line.front() != '"') {
        return false;
    }
    // On success `line` starts right after the closing quote, where parse expects the '='. On
    // failure `line` is unchanged and `text` may hold a partial result, which the callers drop.
    text.clear();
    std::size_t i = 1;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '"') {
            line.remove_prefix(i + 1);
            return true;
        }
        // A backslash that starts no known escape is kept as an ordinary character, so a
        // hand-typed "C:\Data" reads the same as "C:\\Data".
        if (c == '\\' && i + 1 < line.size()) {
            const char next = line[i + 1];
            if (next == '\\' || next == '"') {
                text += next;
                i += 2;
                continue;
            }
            if (next == 'x' && i + 3 < line.size() && hexDigit(line[i + 2]) >= 0 && hexDigit(line[i + 3]) >= 0) {
                text += static_cast<char>(hexDigit(line[i + 2]) * 16 + hexDigit(line[i + 3]));
                i += 4;
                continue;
            }
        }
        text += c;
        ++i;
    }
    return false;
}

// Reads pairs of hex digits separated by commas, with blanks allowed around each pair: "2c, 00"
// gives 0x2c and 0x00. Empty text is valid and gives no bytes, and a trailing comma is accepted; a
// lone digit or a missing comma is refused.
bool parseHexBytes(std::string_view text, std::vector<BYTE>& bytes) {
    bytes.clear();
    while (!text.empty()) {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
        if (text.size() < 2 || hexDigit(text[0]) < 0 || hexDigit(text[1]) < 0) {
            return text.empty();
        }
        bytes.push_back(static_cast<BYTE>(hexDigit(text[0]) * 16 + hexDigit(text[1])));
        text.remove_prefix(2);
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
        if (!text.empty()) {
            if (text.front() != ',') {
                return false;
            }
            text.remove_prefix(1);
        }
    }
    return true;
}

// The way the text begins decides the type. `type` and `data` count only when the result is true:
// a bad byte list fails after `type` has been set.
bool parseData(std::string_view text, DWORD& type, std::vector<BYTE>& data) {
    if (!text.empty() && text.front() == '"') {
        std::string value;
        if (!takeQuoted(text, value)) {
            return false;
        }
        type = REG_SZ;
        data.assign(value.begin(), value.end());
        // The text form leaves out the terminating NUL, and appendData uses that form only for
        // data that ends in one, so the stored bytes survive a round trip.
        data.push_back(0);
        return true;
    }
    if (text.substr(0, 6) == "dword:") {
        text.remove_prefix(6);
        DWORD number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, 16);
        // Exactly eight digits must be used up: "dword:1" is refused, and parse then skips the
        // line.
        if (error != std::errc() || end != text.data() + text.size() || text.size() != 8) {
            return false;
        }
        type = REG_DWORD;
        // Low byte first: dword:00000102 becomes 02 01 00 00, the order appendData reads back.
        data = {static_cast<BYTE>(number), static_cast<BYTE>(number >> 8), static_cast<BYTE>(number >> 16),
                static_cast<BYTE>(number >> 24)};
        return true;
    }
    if (text.substr(0, 4) == "hex:") {
        type = REG_BINARY;
        return parseHexBytes(text.substr(4), data);
    }
    if (text.substr(0, 4) == "hex(") {
        const std::size_t close = text.find("):");
        if (close == std::string_view::npos) {
            return false;
        }
        // The type is itself hexadecimal: "hex(7):41,00,00" gives type 7 and three bytes. Stopping
        // anywhere but at the ')' refuses the line.
        const auto [end, error] = std::from_chars(text.data() + 4, text.data() + close, type, 16);
        if (error != std::errc() || end != text.data() + close) {
            return false;
        }
        return parseHexBytes(text.substr(close + 2), data);
    }
    return false;
}

void appendHex(std::string& out, const std::vector<BYTE>& data) {
    for (std::size_t i = 0; i < data.size(); ++i) {
        char byte[4];
        std::snprintf(byte, sizeof byte, i == 0 ? "%02x" : ",%02x", data[i]);
        out += byte;
    }
}

void appendData(std::string& out, const RegistryValue& value) {
    const auto& data = value.data;
    // A REG_SZ with no final NUL, or with another one inside, falls through to hex(1): because the
    // quoted form could not give back its exact bytes.
    if (value.type == REG_SZ && !data.empty() && data.back() == 0) {
        const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size() - 1);
        if (text.find('\0') == std::string_view::npos) {
            appendQuoted(out, text);
            return;
        }
    }
    // A REG_DWORD of another size goes out as hex(4): instead, which carries any number of bytes.
    if (value.type == REG_DWORD && data.size() == 4) {
        char number[16];
        std::snprintf(number, sizeof number, "dword:%08x",
                      static_cast<unsigned>(data[0] | (data[1] << 8) | (data[2] << 16) |
                                            (static_cast<DWORD>(data[3]) << 24)));
        out += number;
        return;
    }
    if (value.type == REG_BINARY) {
        out += "hex:";
    } else {
        char prefix[24];
        std::snprintf(prefix, sizeof prefix, "hex(%x):", static_cast<unsigned>(value.type));
        out += prefix;
    }
    appendHex(out, data);
}

}  // namespace

// The pointer goes into the vector, so appending or erasing a value can leave it dangling.
RegistryValue* RegistryKey::findValue(std::string_view name) {
    for (RegistryValue& value : values) {
        if (equalNoCase(value.name, name)) {
            return &value;
        }
    }
    return nullptr;
}

void RegistryKey::setValue(std::string_view name, DWORD type, std::vector<BYTE> data) {
    if (RegistryValue* value = findValue(name)) {
        value->type = type;
        value->data = std::move(data);
        return;
    }
    values.push_back(RegistryValue{std::string(name), type, std::move(data)});
}

bool RegistryKey::eraseValue(std::string_view name) {
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (equalNoCase(it->name, name)) {
            values.erase(it);
            return true;
        }
    }
    return false;
}

std::string RegistryHive::fold(std::string_view path) {
    return foldCase(path);
}

// Leading, trailing and doubled separators vanish: "\Software\\Lumetra\" becomes
// "Software\Lumetra". The other path methods except joinPath do not normalize, so they need a path
// that has been through here.
std::string RegistryHive::normalizePath(std::string_view path) {
    std::string normalized;
    while (!path.empty()) {
        const std::size_t end = path.find('\\');
        const std::string_view component = path.substr(0, end);
        if (!component.empty()) {
            if (!normalized.empty()) {
                normalized += '\\';
            }
            normalized += component;
        }
        if (end == std::string_view::npos) {
            break;
        }
        path.remove_prefix(end + 1);
    }
    return normalized;
}

// Only the child is normalized; the parent is copied as it stands and must already be in that
// form. An empty child gives the parent itself, with no '\' at its end.
std::string RegistryHive::joinPath(std::string_view parent, std::string_view child) {
    const std::string tail = normalizePath(child);
    if (parent.empty()) {
        return tail;
    }
    if (tail.empty()) {
        return std::string(parent);
    }
    return std::string(parent) + '\\' + tail;
}

RegistryKey* RegistryHive::find(std::string_view path) {
    auto found = m_keys.find(fold(path));
    if (found != m_keys.end()) {
        return &found->second;
    }
    // The root is added on first request, which is why a lookup can change the map. Other missing
    // paths give null.
    if (path.empty()) {
        return &m_keys.emplace(std::string(), RegistryKey{}).first->second;
    }
    return nullptr;
}

RegistryKey& RegistryHive::create(std::string_view path, bool& created) {
    created = false;
    std::size_t next = 0;
    for (;;) {
        const std::size_t end = path.find('\\', next);
        const std::string_view prefix = path.substr(0, end);
        // Each pass takes a longer prefix from the start of the path: "Software\Lumetra" adds
        // "Software", then the whole. A key already there keeps its spelling and values.
        auto [it, inserted] = m_keys.try_emplace(fold(prefix), RegistryKey{std::string(prefix), {}});
        if (end == std::string_view::npos) {
            created = inserted;
            return it->second;
        }
        next = end + 1;
    }
}

bool RegistryHive::hasSubKeys(std::string_view path) const {
    // The added '\' keeps "Software" from counting as a sub key of "Soft". For the root the prefix
    // is empty and matches every key, so the loop passes over the root's own entry.
    const std::string prefix = path.empty() ? std::string() : fold(path) + '\\';
    auto it = m_keys.lower_bound(prefix);
    for (; it != m_keys.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
        if (!it->first.empty()) {
            return true;
        }
    }
    return false;
}

// Removes this one entry; keys below it stay in the map, so ask hasSubKeys first where that
// matters.
bool RegistryHive::erase(std::string_view path) {
    return m_keys.erase(fold(path)) > 0;
}

bool RegistryHive::eraseTree(std::string_view path) {
    const std::string key = fold(path);
    bool erased = m_keys.erase(key) > 0;
    const std::string prefix = key + '\\';
    // Searches anew instead of stepping on from the erased key, since a sibling can sort in
    // between: "a-b" comes after "a" but before "a\b", as '-' is less than '\'.
    for (auto it = m_keys.lower_bound(prefix); it != m_keys.end() && it->first.compare(0, prefix.size(), prefix) == 0;) {
        it = m_keys.erase(it);
        erased = true;
    }
    return erased;
}

RegistryHive RegistryHive::parse(std::string_view text) {
    RegistryHive hive;
    RegistryKey* current = nullptr;
    // The current key's values by folded name, so that a large key reads in linear time.
    std::unordered_map<std::string, std::size_t> valueIndex;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Dropping '\r' lets files with Windows line ends read the same. Blanks inside a quoted
        // string are not affected, as the closing quote follows them.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.remove_suffix(1);
        }
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // The first component names the hive; the rest is the key below it.
            const std::string_view full = line.substr(1, line.size() - 2);
            const std::size_t slash = full.find('\\');
            // The hive name is not compared with anything, and a heading without '\' means the
            // root.
            const std::string path =
                normalizePath(slash == std::string_view::npos ? std::string_view() : full.substr(slash + 1));
            bool created = false;
            // The pointer stays good while later headings add keys, because map entries do not
            // move. A heading that appears twice continues the same key, so the index is rebuilt
            // from the values it already has.
            current = &hive.create(path, created);
            valueIndex.clear();
            for (std::size_t i = 0; i < current->values.size(); ++i) {
                valueIndex.emplace(foldCase(current->values[i].name), i);
            }
            continue;
        }
        // Lines before the first heading, REGEDIT4 among them, end here.
        if (current == nullptr || line.empty()) {
            continue;
        }
        std::string name;
        if (line.front() == '@') {
            line.remove_prefix(1);
        } else if (!takeQuoted(line, name)) {
            continue;
        }
        if (line.empty() || line.front() != '=') {
            continue;
        }
        line.remove_prefix(1);
        DWORD type = 0;
        std::vector<BYTE> data;
        if (parseData(line, type, data)) {
            // The index offered is the place push_back fills next. A repeated name is not added:
            // the later line replaces type and data, while the first spelling and position stay.
            const auto [entry, added] = valueIndex.emplace(foldCase(name), current->values.size());
            if (added) {
                current->values.push_back(RegistryValue{std::move(name), type, std::move(data)});
            } else {
                current->values[entry->second].type = type;
                current->values[entry->second].data = std::move(data);
            }
        }
    }
    return hive;
}

std::string RegistryHive::serialize(std::string_view hiveName) const {
    std::string out = "REGEDIT4\n";
    for (const auto& [folded, key] : m_keys) {
        // A root without values is left out, so one that find added leaves no trace. Other empty
        // keys are written, or they would be lost on the next read.
        if (key.path.empty() && key.values.empty()) {
            continue;
        }
        out += "\n[";
        out += hiveName;
        if (!key.path.empty()) {
            out += '\\';
            out += key.path;
        }
        out += "]\n";
        for (const RegistryValue& value : key.values) {
            if (value.name.empty()) {
                out += '@';
            } else {
                appendQuoted(out, value.name);
            }
            out += '=';
            appendData(out, value);
            out += '\n';
        }
    }
    return out;
}

}  // namespace win32
