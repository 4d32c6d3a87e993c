#pragma once
// Where the platform's error reports and trace lines go: a text file in the generator's home folder
// (PAVEX_HOME) by default, or a list in memory that tests read back. A file that has grown past its limit
// becomes "<name>.old" (replacing the one before) and a new file starts, so a trace left on for a long
// run keeps at most twice the limit on disk.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class __attribute__((visibility("default"))) CBtLogSink {
public:
    // fileName: the file in PAVEX_HOME that the sink appends to while it writes to a file. The folder is
    // looked up at every write, so a test that points PAVEX_HOME elsewhere writes there.
    explicit CBtLogSink(std::string fileName);
    CBtLogSink(const CBtLogSink&) = delete;
    CBtLogSink& operator=(const CBtLogSink&) = delete;

    // Keeps the lines in memory from now on (the oldest go beyond kMaxMemoryLines), emptied.
    void UseMemory();
    // Appends to the file again.
    void UseFile();
    bool IsInMemory() const;

    // One line; a line break inside it becomes a space so that every report stays one line.
    void Write(std::string_view line);
    // The lines kept in memory, oldest first; empty while the sink writes to a file.
    std::vector<std::string> GetLines() const;
    void Clear();
    // The file the sink appends to while it writes to a file.
    std::string GetFilePath() const;
    void SetMaxFileBytes(std::uintmax_t bytes);

    static constexpr std::size_t kMaxMemoryLines = 10000;
    static constexpr std::uintmax_t kDefaultMaxFileBytes = 4u << 20;

private:
    mutable std::mutex m_lock;
    std::string m_fileName;
    bool m_bInMemory = false;
    std::uintmax_t m_maxFileBytes = kDefaultMaxFileBytes;
    std::vector<std::string> m_lines;
};

// The error log (reports of RepairError, HandleError and the product's error services) and the trace.
CBtLogSink& BtErrorLog();
CBtLogSink& BtTraceLog();

// "2024-05-01T12:00:00Z": the time stamp at the start of each line, in UTC.
std::string BtLogTimeStamp();
