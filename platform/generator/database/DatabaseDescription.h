#pragma once
// A database description file: one JSON document per database (format in README.md of this folder).

#include <map>
#include <string>
#include <vector>

#include "ParDescription.h"

struct CAliasDescription {
    std::string group;     // "DBRemoteGroup:"
    std::string target;    // group path it stands for, "" for the root
    std::string database;  // empty: this database
};

struct CRuleDescription {
    std::string plugin;                  // bare library name
    std::string exportName;              // <Name> of Create<Name>/RemoveObj<Name>
    std::vector<std::string> references; // parameter path per reference name, in the rule's order
};

struct CConversionDescription {
    std::string plugin;      // bare library name
    std::string exportName;  // <Name> of GetCUconv_<Name>, or empty with className
    std::string fromUnit;
    std::string toUnit;
    std::string className;   // <Name> of CreateCConv_<Name>(y)
    double y = 0;
};

struct CDatabaseDescription {
    std::string name;
    std::map<std::string, CParDescription> parameters;
    std::vector<CAliasDescription> aliases;
    std::vector<CRuleDescription> rules;
    std::vector<CConversionDescription> conversions;
};

// Parses a description; false with a message for anything malformed or out of bounds.
bool ParseDatabaseDescription(const std::string& jsonText, CDatabaseDescription& out, std::string& error);
bool LoadDatabaseDescription(const std::string& filePath, CDatabaseDescription& out, std::string& error);
