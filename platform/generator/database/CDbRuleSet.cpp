/*
 * Connects functions exported by plug-in libraries to the parameters of one database. The bind
 * methods load each library through Plugin, get the objects from its exports and check them before
 * use; they stop at the first failure with a message. At commit, Run reads the transaction's write
 * log to decide which rules to wake, and the rules' own writes extend that log and can wake
 * others. Function and ConvertUnit then only look up what was bound.
 */
#include "CDbRuleSet.h"

#include <bitset>

#include "CDbTransaction.h"
#include "CParameterDatabase.h"
#include "CUnitLibrary.h"
#include "DbAccessResult.h"

// Objects go back to the deleter of the plug-in that created them, which needs that library's code
// still loaded. This body runs before the members are destroyed, and m_plugins, declared first, is
// destroyed last.
CDbRuleSet::~CDbRuleSet() {
    for (Rule& rule : m_rules) {
        if (rule.remove != nullptr) rule.remove(rule.object);
    }
    for (auto& [path, function] : m_functions) function.remove(function.object);
}

CDbPlugin* CDbRuleSet::Plugin(const std::string& name, std::string& error) {
    // The lookup inserts an empty slot for a new name. A failed load erases it again, so no null
    // plug-in stays in the map and a later call tries the load anew.
    std::unique_ptr<CDbPlugin>& plugin = m_plugins[name];
    if (plugin == nullptr) {
        auto loaded = std::make_unique<CDbPlugin>();
        if (!loaded->Load(name, error)) {
            m_plugins.erase(name);
            return nullptr;
        }
        plugin = std::move(loaded);
    }
    return plugin.get();
}

bool CDbRuleSet::Factory(const std::string& pluginName, const std::string& name, CreateDepFunctionProc& create,
                         RemoveDepFunctionProc& remove, std::string& error) {
    CDbPlugin* plugin = Plugin(pluginName, error);
    if (plugin == nullptr) return false;
    create = plugin->ExportAs<CreateDepFunctionProc>("Create" + name);
    remove = plugin->ExportAs<RemoveDepFunctionProc>("RemoveObj" + name);
    // Both exports are required before anything is created, so no object comes into being without
    // a way to remove it.
    if (create == nullptr || remove == nullptr) {
        error = pluginName + " does not export Create" + name + " and RemoveObj" + name;
        return false;
    }
    return true;
}

bool CDbRuleSet::Bind(CParameterDatabase& database, const std::vector<CRuleDescription>& rules, std::string& error) {
    for (const CRuleDescription& description : rules) {
        CreateDepFunctionProc create = nullptr;
        RemoveDepFunctionProc remove = nullptr;
        if (!Factory(description.plugin, description.exportName, create, remove, error)) return false;
        Rule rule;
        rule.object = create(nullptr);
        if (rule.object == nullptr) {
            error = "Create" + description.exportName + " gave no object";
            return false;
        }
        rule.remove = remove;
        // Stored before its references are checked: if one of them fails below, the destructor
        // still finds the object and removes it.
        m_rules.push_back(std::move(rule));
        Rule& bound = m_rules.back();
        for (const std::string& path : description.references) {
            try {
                auto [owner, ownPath] = database.Resolve(path);
                if (owner != &database) {
                    error = description.exportName + ": reference " + path + " lies in another database";
                    return false;
                }
                // Called only because it throws for a path the database does not know; the
                // description itself is not used.
                database.Describe(ownPath);
                bound.ownPaths.push_back(ownPath);
            } catch (CDbAccessResult* result) {
                delete result;
                error = description.exportName + ": unknown reference " + path;
                return false;
            }
            bound.entries.push_back({path});
        }
        if (bound.object->CheckMap(static_cast<long>(bound.entries.size()), bound.entries.data()) != 0) {
            error = description.exportName + ": the references do not match the rule's reference map";
            return false;
        }
    }
    return true;
}

void CDbRuleSet::Run(CDbTransaction& transaction) {
    if (m_rules.empty()) return;
    // For each rule, the log position up to which it has looked. Say rule 0 refers to A, rule 1
    // refers to B and writes A, and the caller wrote B. In round 0 rule 0 finds nothing and rule 1
    // runs; in round 1 rule 0 finds the new write of A and runs; if it writes nothing, round 2
    // wakes nobody and the loop ends.
    std::vector<size_t> seen(m_rules.size(), 0);
    for (int round = 0;; ++round) {
        bool ran = false;
        for (size_t k = 0; k < m_rules.size(); ++k) {
            Rule& rule = m_rules[k];
            const auto& log = transaction.WriteLog();
            std::bitset<BtParameter::CDepFunction::kMaxReferences> changed;
            for (size_t entry = seen[k]; entry < log.size(); ++entry) {
                if (log[entry].second == static_cast<int>(k)) continue;  // its own writes do not wake it
                for (size_t i = 0; i < rule.ownPaths.size(); ++i) {
                    // Bit i stands for the i-th reference in the rule's description, so a path
                    // referred to twice sets both bits.
                    if (rule.ownPaths[i] == log[entry].first) changed.set(i);
                }
            }
            seen[k] = log.size();
            if (changed.none()) continue;
            // Rounds 0 to 31 may run rules; one that still wakes in round 32 ends the commit. A
            // woken rule has at least one reference, so front() exists.
            if (round >= kMaxRounds) ThrowDbAccessResult(DependenceCalculationFailed, Fatal, rule.ownPaths.front());
            ran = true;
            CDbTransaction::WriterScope writer(transaction, static_cast<int>(k));
            rule.object->BeginCalculation(&transaction, changed);
            // Built only after BeginCalculation returned, so EndCalculation runs exactly when the
            // beginning succeeded, even if Calculate throws. It is destroyed before the writer
            // scope above, so writes made in EndCalculation are still logged under this rule.
            struct EndGuard {
                BtParameter::CDepFunction* object;
                ~EndGuard() { object->EndCalculation(); }
            } guard{rule.object};
            rule.object->Calculate();
            seen[k] = transaction.WriteLog().size();
        }
        if (!ran) return;
    }
}

bool CDbRuleSet::BindFunctions(const std::map<std::string, CParDescription>& parameters, std::string& error) {
    for (const auto& [path, par] : parameters) {
        if (par.functionExport.empty()) continue;
        CreateDepFunctionProc create = nullptr;
        RemoveDepFunctionProc remove = nullptr;
        if (!Factory(par.functionPlugin, par.functionExport, create, remove, error)) return false;
        BtParameter::CDepFunction* object = create(nullptr);
        // A null object and one of another class both give null here. Only a real object is handed
        // to remove on failure. CheckMap with no entries makes sure that the function needs no
        // references.
        auto* function = dynamic_cast<BtParameter::CParFunction*>(object);
        if (function == nullptr || function->CheckMap(0, nullptr) != 0) {
            if (object != nullptr) remove(object);
            error = par.functionExport + " is not a parameter function";
            return false;
        }
        m_functions[path] = {function, remove};
    }
    return true;
}

bool CDbRuleSet::BindConversions(const std::vector<CConversionDescription>& conversions, std::string& error) {
    for (const CConversionDescription& description : conversions) {
        CDbPlugin* plugin = Plugin(description.plugin, error);
        if (plugin == nullptr) return false;
        BtCommon::CUnitConvFunction* conversion = nullptr;
        if (description.className.empty()) {
            // Without a class name the plug-in hands out a conversion that is not deleted here;
            // with one, a new object is made from y and kept in m_ownConversions.
            auto get = plugin->ExportAs<GetUnitConversionProc>("GetCUconv_" + description.exportName);
            conversion = get == nullptr ? nullptr : get();
        } else {
            auto create = plugin->ExportAs<CreateUnitConversionProc>("CreateCConv_" + description.className);
            if (create != nullptr && (conversion = create(description.y)) != nullptr) {
                m_ownConversions.emplace_back(conversion);
            }
        }
        if (conversion == nullptr) {
            error = description.plugin + " gives no conversion " + description.exportName + description.className;
            return false;
        }
        // A later description of the same pair of units replaces the earlier one.
        m_conversions[{description.fromUnit, description.toUnit}] = conversion;
    }
    return true;
}

bool CDbRuleSet::ConvertUnit(IBTDatabaseTransaction* transaction, double& value, const std::string& fromUnit,
                             const std::string& toUnit) const {
    // The pair is directed: a conversion bound from one unit to another is not found for the way
    // back. Plug-in conversions go before the built-in ones.
    auto found = m_conversions.find({fromUnit, toUnit});
    if (found != m_conversions.end()) {
        found->second->Convert(transaction, &value);
        return true;
    }
    return ::ConvertUnit(value, fromUnit, toUnit);
}
