/*
 * Writes single lines either to a capped file or to a capped list in memory. One mutex guards the
 * mode, the limit and the list, and stays held during file output, so rotation and append by
 * threads sharing a sink cannot interleave.
 */
#include "generator/BtLogSink.h"

#include <ctime>
#include <filesystem>
#include <fstream>

#include "win32/Module.h"

CBtLogSink::CBtLogSink(std::string fileName) : m_fileName(std::move(fileName)) {}

void CBtLogSink::UseMemory() {
    std::lock_guard lock(m_lock);
    m_bInMemory = true;
    m_lines.clear();
}

void CBtLogSink::UseFile() {
    std::lock_guard lock(m_lock);
    m_bInMemory = false;
    m_lines.clear();
}

bool CBtLogSink::IsInMemory() const {
    std::lock_guard lock(m_lock);
    return m_bInMemory;
}

void CBtLogSink::Write(std::string_view line) {
    std::string text(line);
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    std::lock_guard lock(m_lock);
    if (m_bInMemory) {
        // At 10000 lines the oldest goes before the new one is added, so the size stays there.
        if (m_lines.size() >= kMaxMemoryLines) m_lines.erase(m_lines.begin());
        m_lines.push_back(std::move(text));
        return;
    }
    // A log that cannot be written must not take the caller down with it.
    const std::string path = pavexHome() + m_fileName;
    std::error_code error;
    // For a missing file file_size reports an error and returns the largest value, so the error
    // test prevents a pointless rename. The size is checked before the append: a file one byte
    // below the limit still takes the whole line.
    if (std::filesystem::file_size(path, error) >= m_maxFileBytes && !error)
        std::filesystem::rename(path, path + ".old", error);
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (file) file << text << '\n';
}

void CBtLogSink::SetMaxFileBytes(std::uintmax_t bytes) {
    std::lock_guard lock(m_lock);
    m_maxFileBytes = bytes;
}

// Returns a copy, so the caller can read it while other threads write.
std::vector<std::string> CBtLogSink::GetLines() const {
    std::lock_guard lock(m_lock);
    return m_lines;
}

void CBtLogSink::Clear() {
    std::lock_guard lock(m_lock);
    m_lines.clear();
}

std::string CBtLogSink::GetFilePath() const {
    return pavexHome() + m_fileName;
}

CBtLogSink& BtErrorLog() {
    static CBtLogSink sink("ErrorLog.txt");
    return sink;
}

CBtLogSink& BtTraceLog() {
    static CBtLogSink sink("Trace.txt");
    return sink;
}

std::string BtLogTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    // Digits and fixed letters only, so the process locale cannot change it.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}
