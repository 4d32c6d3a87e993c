/*
 * Turns the JSON text of a database description into a CDatabaseDescription. Loading reads a
 * size-limited file and hands its text to the parser, which goes through parameters, aliases,
 * rules and conversions in that order. Each parameter is built in steps that depend on each other:
 * type, limits and enumeration values come first, since the initial value is checked against them.
 * The first problem ends the parse with false and a message, and the caller's description is
 * replaced only after everything has passed.
 */
#include "DatabaseDescription.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// Descriptions are shipped files, but still read as outside input.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
// Bounds one list at a time: the values of an enumeration, or the initial elements of an array
// parameter.
constexpr qsizetype kMaxElements = 65536;

struct TypeName {
    const char* name;
    EParType type;
};
// Read in both directions: parseParameter looks up the type by its text, ParTypeName the text by
// its type. A new EParType needs a row here and a case in parseInitial.
constexpr TypeName kTypeNames[] = {{"enum", EParType::Enum},          {"int32", EParType::Long},
                                   {"double", EParType::Double},      {"string", EParType::String},
                                   {"stringArray", EParType::StringArray}, {"int8Array", EParType::Int8Array}};

// The result is false every time, so a caller can store the message and leave with one return
// statement.
bool fail(std::string& error, const std::string& text) {
    error = text;
    return false;
}

// A missing key and a value that is not a JSON number both give the fallback. Passing the field's
// present value as fallback, as for min and max, therefore keeps its infinite default.
double numberOr(const QJsonObject& object, const char* key, double fallback) {
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() ? value.toDouble() : fallback;
}

// An enumeration value is its text, numbered by its index, or {"text": ..., "value": n} with a number of its
// own (the generator's availability states are negative).
bool parseEnumValues(const QJsonArray& values, CParDescription& par, std::string& error) {
    for (const QJsonValue& value : values) {
        // The default number is the count of values read so far, whatever numbers those were
        // given: after one entry numbered -1, a plain text still gets 1.
        long number = static_cast<long>(par.enumValues.size());
        std::string text;
        if (value.isObject()) {
            const QJsonObject entry = value.toObject();
            // A missing or non-numeric "value" becomes NaN, which is unequal even to itself, so
            // the next test refuses it along with fractions such as 1.5.
            const double given = entry.value(QLatin1String("value")).toDouble(std::nan(""));
            if (given != std::trunc(given) || std::abs(given) > 2147483647.0) {
                return fail(error, par.path + ": an enumeration value needs an int32 number");
            }
            number = static_cast<long>(given);
            text = entry.value(QLatin1String("text")).toString().toStdString();
        } else {
            text = value.toString().toStdString();
        }
        // An explicit number can collide with a later default one: if the first entry is given 1,
        // a plain second entry also gets 1 and is refused. The test runs before the push, so an
        // entry is not compared with itself.
        if (par.EnumPosition(number) >= 0) return fail(error, par.path + ": enumeration number given twice");
        par.enumValues.push_back(std::move(text));
        par.enumNumbers.push_back(number);
    }
    return true;
}

// Needs type, enumeration lists, max and default already filled in par. The variant must end up
// holding the alternative that belongs to the type, since CheckParValue distinguishes values by
// it.
bool parseInitial(const QJsonValue& json, CParDescription& par, std::string& error) {
    CParValue& value = par.initial.value;
    switch (par.type) {
    case EParType::Enum:
        // Text is looked up and stored as the number of that value, not as its position: with
        // numbers -1 and 5, the second text is stored as 5.
        if (json.isString()) {
            const long position = par.EnumPositionOfText(json.toString().toStdString());
            if (position < 0) return fail(error, par.path + ": initial value is not one of the enumeration");
            value = par.enumNumbers[static_cast<size_t>(position)];
        } else {
            // Without an initial value the first enumeration number is used. An enumeration with
            // no values falls back to 0, which EnumPosition can't find, so it is refused.
            const double number = json.toDouble(par.enumNumbers.empty() ? 0.0 : par.enumNumbers.front());
            if (number != std::trunc(number) || std::abs(number) > 2147483647.0 ||
                par.EnumPosition(static_cast<long>(number)) < 0) {
                return fail(error, par.path + ": initial number is not one of the enumeration");
            }
            value = static_cast<long>(number);
        }
        return true;
    case EParType::Long: {
        const double number = json.toDouble(par.defaultValue);
        // The range is tested on the double, before the cast to an integer. A fraction is accepted
        // and cut toward zero, so 7.9 is stored as 7.
        if (!std::isfinite(number) || number < -2147483648.0 || number > 2147483647.0) {
            return fail(error, par.path + ": initial value outside int32");
        }
        value = static_cast<long>(number);
        return true;
    }
    case EParType::Double:
        value = json.toDouble(par.defaultValue);
        return true;
    case EParType::String:
        value = json.toString().toStdString();
        return true;
    case EParType::StringArray: {
        const QJsonArray array = json.toArray();
        // For array parameters max limits the number of elements, not their values; left out, it
        // is infinite and only kMaxElements applies. A missing or non-array initial value gives an
        // empty list.
        if (array.size() > kMaxElements || static_cast<double>(array.size()) > par.max) {
            return fail(error, par.path + ": too many elements");
        }
        std::vector<std::string> list;
        for (const QJsonValue& element : array) list.push_back(element.toString().toStdString());
        value = std::move(list);
        return true;
    }
    case EParType::Int8Array: {
        const QJsonArray array = json.toArray();
        if (array.size() > kMaxElements || static_cast<double>(array.size()) > par.max) {
            return fail(error, par.path + ": too many elements");
        }
        std::vector<signed char> bytes;
        for (const QJsonValue& element : array) {
            // The fallback 1000 lies outside int8 on purpose: text, null or a fraction such as 1.5
            // yields it and is refused by the same test as a number that is too large.
            const int number = element.toInt(1000);
            if (number < -128 || number > 127) return fail(error, par.path + ": element outside int8");
            bytes.push_back(static_cast<signed char>(number));
        }
        value = std::move(bytes);
        return true;
    }
    }
    return false;
}

// Fills par from one JSON object. The path is read first because the later messages name it.
bool parseParameter(const QJsonObject& object, CParDescription& par, std::string& error) {
    par.path = object.value(QLatin1String("path")).toString().toStdString();
    // A trailing ':' marks a group, so such a path can't name a parameter. Testing for empty first
    // keeps back() off an empty string.
    if (par.path.empty() || par.path.back() == ':') return fail(error, "parameter without a path");
    const std::string typeName = object.value(QLatin1String("type")).toString().toStdString();
    bool known = false;
    for (const TypeName& entry : kTypeNames) {
        if (typeName == entry.name) {
            par.type = entry.type;
            known = true;
        }
    }
    if (!known) return fail(error, par.path + ": unknown type \"" + typeName + "\"");
    par.unit = object.value(QLatin1String("unit")).toString().toStdString();
    par.min = numberOr(object, "min", par.min);
    par.max = numberOr(object, "max", par.max);
    // Equal limits are allowed and leave a single permitted value. Limits that were not given are
    // infinite and pass.
    if (par.min > par.max) return fail(error, par.path + ": min above max");
    par.defaultValue = numberOr(object, "default", 0);
    par.increment = numberOr(object, "incr", 0);
    const QJsonArray values = object.value(QLatin1String("values")).toArray();
    if (values.size() > kMaxElements) return fail(error, par.path + ": too many enumeration values");
    if (!parseEnumValues(values, par, error)) return false;
    for (const QJsonValue& special : object.value(QLatin1String("specials")).toArray()) {
        const QJsonObject entry = special.toObject();
        par.specials.push_back({static_cast<long>(entry.value(QLatin1String("id")).toInt()),
                                entry.value(QLatin1String("text")).toString().toStdString(),
                                static_cast<long>(entry.value(QLatin1String("state")).toInt())});
    }
    if (object.contains(QLatin1String("function"))) {
        const QJsonObject function = object.value(QLatin1String("function")).toObject();
        par.functionPlugin = function.value(QLatin1String("plugin")).toString().toStdString();
        par.functionExport = function.value(QLatin1String("export")).toString().toStdString();
        // The presence of the key decides, so an empty "function" object is refused rather than
        // taken as no function.
        if (par.type != EParType::String || par.functionPlugin.empty() || par.functionExport.empty()) {
            return fail(error, par.path + ": a function needs a string parameter, a plugin and an export");
        }
    }
    par.initial.enable = object.value(QLatin1String("enable")).toInt(0);
    // Every enumeration value starts out selectable. The size comes from the parsed list, so this
    // has to follow parseEnumValues; for a parameter without values it stays empty.
    par.initial.validity.assign(par.enumValues.size(), true);
    return parseInitial(object.value(QLatin1String("initial")), par, error);
}

}  // namespace

const char* ParTypeName(EParType type) {
    for (const TypeName& entry : kTypeNames) {
        if (entry.type == type) return entry.name;
    }
    return "?";
}

// Works on a local description and moves it to out at the end, so after a failure out is unchanged
// and error holds the first problem found.
bool ParseDatabaseDescription(const std::string& jsonText, CDatabaseDescription& out, std::string& error) {
    QJsonParseError parseError{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(jsonText.data(), static_cast<qsizetype>(jsonText.size())), &parseError);
    // Text that does not parse gives a null document, which is not an object either, so this one
    // test also covers syntax errors.
    if (!document.isObject()) return fail(error, "not a JSON object: " + parseError.errorString().toStdString());
    const QJsonObject root = document.object();
    CDatabaseDescription description;
    description.name = root.value(QLatin1String("name")).toString().toStdString();
    if (description.name.empty()) return fail(error, "database without a name");
    for (const QJsonValue& value : root.value(QLatin1String("parameters")).toArray()) {
        CParDescription par;
        if (!parseParameter(value.toObject(), par, error)) return false;
        // The path is copied because par is moved from in the next statement, while the key and
        // the message still need it.
        const std::string path = par.path;
        if (!description.parameters.emplace(path, std::move(par)).second) {
            return fail(error, path + ": described twice");
        }
    }
    for (const QJsonValue& value : root.value(QLatin1String("aliases")).toArray()) {
        const QJsonObject object = value.toObject();
        CAliasDescription alias{object.value(QLatin1String("group")).toString().toStdString(),
                                object.value(QLatin1String("target")).toString().toStdString(),
                                object.value(QLatin1String("database")).toString().toStdString()};
        // The empty test must come first, as back() on an empty string is undefined. An empty
        // target is allowed below, since it stands for the root.
        if (alias.group.empty() || alias.group.back() != ':') return fail(error, "alias group must end with ':'");
        if (!alias.target.empty() && alias.target.back() != ':') return fail(error, "alias target must end with ':'");
        description.aliases.push_back(std::move(alias));
    }
    for (const QJsonValue& value : root.value(QLatin1String("rules")).toArray()) {
        const QJsonObject object = value.toObject();
        CRuleDescription rule{object.value(QLatin1String("plugin")).toString().toStdString(),
                              object.value(QLatin1String("export")).toString().toStdString(),
                              {}};
        for (const QJsonValue& reference : object.value(QLatin1String("references")).toArray()) {
            rule.references.push_back(reference.toString().toStdString());
        }
        if (rule.exportName.empty()) return fail(error, "rule without an export name");
        description.rules.push_back(std::move(rule));
    }
    for (const QJsonValue& value : root.value(QLatin1String("conversions")).toArray()) {
        const QJsonObject object = value.toObject();
        CConversionDescription conversion{object.value(QLatin1String("plugin")).toString().toStdString(),
                                          object.value(QLatin1String("export")).toString().toStdString(),
                                          object.value(QLatin1String("from")).toString().toStdString(),
                                          object.value(QLatin1String("to")).toString().toStdString(),
                                          object.value(QLatin1String("class")).toString().toStdString(),
                                          numberOr(object, "y", 0)};
        // Comparing the two empty() results refuses both cases at once: neither name given (true
        // == true) and both given (false == false). Both units are required in either form.
        if (conversion.exportName.empty() == conversion.className.empty() || conversion.fromUnit.empty() ||
            conversion.toUnit.empty()) {
            return fail(error, "conversion without units or without exactly one of export and class");
        }
        description.conversions.push_back(std::move(conversion));
    }
    out = std::move(description);
    return true;
}

// The size is tested before reading, so an oversized file is refused instead of being cut off into
// broken JSON. A file of exactly 16 MiB still passes.
bool LoadDatabaseDescription(const std::string& filePath, CDatabaseDescription& out, std::string& error) {
    QFile file(QString::fromStdString(filePath));
    if (!file.open(QIODevice::ReadOnly)) return fail(error, "cannot open " + filePath);
    if (file.size() > kMaxFileBytes) return fail(error, filePath + " is too large");
    const QByteArray bytes = file.read(kMaxFileBytes);
    return ParseDatabaseDescription(bytes.toStdString(), out, error);
}
