/*
 * Answers a string parameter from the settings store. Calculate joins the platform's root key with
 * the Key() of the derived class and puts the text it reads into the value, while CheckValue and
 * StoreValue return 0 and touch nothing.
 */
#include "ProfileFunctions.h"

#include <QVariant>

#include "generator/SettingsStore.h"
#include "generator/componentshell/QStringBstr.h"

namespace {

// Static, because GetReferenceMap hands out its address and the caller reads it after the call.
const char* const kNoReferences[] = {""};

}  // namespace

void ProfileFunction::GetReferenceMap(long* count, const char* const** names) {
    *count = 0;
    *names = kNoReferences;
}

long ProfileFunction::Calculate(long /*reserved*/, BtParameter::CParStringScalarValue* value) {
    CBtSettings settings;
    const QString entry = settings.value(kSoftwarePlatformKey + QString::fromLatin1(Key()), QVariant()).toString();
    value->SetVal(BstrFromQString(entry));
    return 0;
}

long ProfileFunction::CheckValue(long /*reserved*/, BtParameter::CParStringScalarValue* /*value*/) {
    return 0;
}

long ProfileFunction::StoreValue(long /*reserved*/, BtParameter::CParStringScalarValue* /*value*/) {
    return 0;
}

const char* FileManagerProfileFile::Key() const {
    return "Pavex/Directories/Load/FileManagerDefault";
}

const char* SaveRecallProfileFile::Key() const {
    return "Pavex/Directories/Load/SaveRecallDefault";
}
