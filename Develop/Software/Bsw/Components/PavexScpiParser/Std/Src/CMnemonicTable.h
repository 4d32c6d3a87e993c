#pragma once
// Translates SCPI mnemonics into the database's enumeration texts and back. Both directions are
// case-sensitive; where a key occurs in several rows the last row wins ("STOP" sets "Stop", "Running"
// answers "RUN").

#include <string>
#include <unordered_map>

struct MnemonicRow {
    const char* scpi;       // as the command tree spells it
    const char* shortForm;  // what a query answers
    const char* database;   // the enumeration text
};

class CMnemonicTable {
public:
    CMnemonicTable();

    // Null when the key is not in the table.
    const char* ScpiToDatabase(const char* scpi) const;
    const char* DatabaseToScpi(const char* database) const;

    // The rows in insertion order, the closing empty row included.
    static const MnemonicRow* Rows(std::size_t& count);

private:
    static const char* find(const std::unordered_map<std::string, const char*>& map, const char* key);

    std::unordered_map<std::string, const char*> m_scpiToDatabase;
    std::unordered_map<std::string, const char*> m_databaseToScpi;
};
