#pragma once
// The dependency functions of one database, bound to its parameters, and the rounds that run them in a
// committing transaction.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "CDbPlugin.h"
#include "CDepFunction.h"
#include "CParFunction.h"
#include "CUnitConvFunction.h"
#include "DatabaseDescription.h"

class CParameterDatabase;
class CDbTransaction;

class CDbRuleSet {
public:
    // More rounds than this in one commit means the rules do not settle.
    static constexpr int kMaxRounds = 32;

    CDbRuleSet() = default;
    ~CDbRuleSet();
    CDbRuleSet(const CDbRuleSet&) = delete;
    CDbRuleSet& operator=(const CDbRuleSet&) = delete;

    // Loads the plug-ins, creates the rule objects and binds their references; false with a message.
    bool Bind(CParameterDatabase& database, const std::vector<CRuleDescription>& rules, std::string& error);

    // Runs every rule that the caller or another rule woke, round after round, until none wakes. A rule's
    // refusal passes on; past kMaxRounds DependenceCalculationFailed is thrown.
    void Run(CDbTransaction& transaction);
    bool Empty() const { return m_rules.empty(); }

    // Creates the parameter functions that string parameters name; false with a message.
    bool BindFunctions(const std::map<std::string, CParDescription>& parameters, std::string& error);
    // The function that fills the parameter, or null.
    BtParameter::CParFunction* Function(const std::string& ownPath) const {
        if (m_functions.empty()) return nullptr;
        auto found = m_functions.find(ownPath);
        return found == m_functions.end() ? nullptr : found->second.object;
    }

    // Loads the conversions the description names; false with a message.
    bool BindConversions(const std::vector<CConversionDescription>& conversions, std::string& error);
    // A plug-in conversion from one unit to the other, or the built-in decimal prefixes; false when none
    // is known.
    bool ConvertUnit(IBTDatabaseTransaction* transaction, double& value, const std::string& fromUnit,
                     const std::string& toUnit) const;

private:
    struct Rule {
        BtParameter::CDepFunction* object = nullptr;
        RemoveDepFunctionProc remove = nullptr;
        std::vector<CParRefMapEntry> entries;  // the paths a rule's objects open, as described
        std::vector<std::string> ownPaths;     // the same, resolved to this database's paths
    };

    struct BoundFunction {
        BtParameter::CParFunction* object = nullptr;
        RemoveDepFunctionProc remove = nullptr;
    };
    // The plug-in of that name, loaded once; null with a message.
    CDbPlugin* Plugin(const std::string& name, std::string& error);
    // The factory and the deleter a plug-in exports for a function; false with a message.
    bool Factory(const std::string& pluginName, const std::string& name, CreateDepFunctionProc& create,
                 RemoveDepFunctionProc& remove, std::string& error);

    std::map<std::string, std::unique_ptr<CDbPlugin>> m_plugins;  // before m_rules: unloaded after them
    std::vector<Rule> m_rules;
    std::unordered_map<std::string, BoundFunction> m_functions;
    std::map<std::pair<std::string, std::string>, BtCommon::CUnitConvFunction*> m_conversions;
    // Conversion objects the database made itself (CreateCConv_); deleted before the plug-ins unload.
    std::vector<std::unique_ptr<BtCommon::CUnitConvFunction>> m_ownConversions;
};
