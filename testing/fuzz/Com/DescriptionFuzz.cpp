// Parameter database descriptions. A description that parses and names no plug-in also makes its
// database; descriptions naming plug-ins are not made, as that would load libraries named by the input.

#include <string>

#include "CParameterDatabase.h"
#include "ComFuzz.h"
#include "DatabaseDescription.h"

int fuzzDatabaseDescription(const std::uint8_t* data, std::size_t size) {
    if (size > (std::size_t{1} << 20)) return 0;
    CDatabaseDescription description;
    std::string error;
    if (!ParseDatabaseDescription(std::string(reinterpret_cast<const char*>(data), size), description, error)) return 0;
    if (!description.rules.empty() || !description.conversions.empty()) return 0;
    for (const auto& [path, par] : description.parameters) {
        if (!par.functionPlugin.empty()) return 0;
    }
    if (CParameterDatabase* database = CParameterDatabase::Create(description, error)) database->Release();
    return 0;
}
