/*
 * Reads single properties of database parameters through a partner's navigation. Each function
 * hands ScpiDirectRead a lambda that builds the accessor for the path, and a refusal thrown there
 * comes back as an error number. The output is assigned after the read has returned, so a refused
 * read leaves the caller's variable as it was.
 */
#include "ScpiDirectReads.h"

#include "generator/database/CDbParEnumScalar.h"
#include "generator/database/CDbParNumScalar.h"
#include "generator/database/CDbParStringScalar.h"
#include "generator/database/CParSize.h"

int ScpiReadEnum(const ScpiNavigation& navigation, const char* path, long& value) {
    return ScpiDirectRead(navigation, [&] {
        value = CDbParEnumScalar(navigation, CBtString(path), 0).Val();
        return scpi_result::kOk;
    });
}

int ScpiReadInt32(const ScpiNavigation& navigation, const char* path, long& value) {
    return ScpiDirectRead(navigation, [&] {
        value = CDbParNumScalar<long>(navigation, CBtString(path), 0).Val();
        return scpi_result::kOk;
    });
}

int ScpiReadString(const ScpiNavigation& navigation, const char* path, std::string& text) {
    return ScpiDirectRead(navigation, [&] {
        text = CDbParStringScalar(navigation, CBtString(path), 0).Val().ToUtf8();
        return scpi_result::kOk;
    });
}

// Asks only for the array's size, so no string is fetched.
int ScpiElementCount(const ScpiNavigation& navigation, const char* path, long& count) {
    return ScpiDirectRead(navigation, [&] {
        count = CParSize(CDbParStringArray(navigation, CBtString(path), 0).GetSize()).GetElementCount();
        return scpi_result::kOk;
    });
}

// kOk says only that the question was answered; the answer itself is in bValid.
int ScpiReadValidity(const ScpiNavigation& navigation, const char* path, long value, bool& bValid) {
    return ScpiDirectRead(navigation, [&] {
        bValid = CDbParEnumScalar(navigation, CBtString(path), 0).Validity(value);
        return scpi_result::kOk;
    });
}
