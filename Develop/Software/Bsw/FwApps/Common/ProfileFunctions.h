#pragma once
// The profile functions both plug-ins carry: a string parameter whose value is one entry of the
// generator's settings store, read with a null default so that a missing entry reads as an empty text.

#include "CParFunction.h"

class ProfileFunction : public BtParameter::CParFunction {
public:
    // No references: a count of 0 and a table holding one empty name.
    void GetReferenceMap(long* count, const char* const** names) override;
    long Calculate(long reserved, BtParameter::CParStringScalarValue* value) override;
    long CheckValue(long reserved, BtParameter::CParStringScalarValue* value) override;
    long StoreValue(long reserved, BtParameter::CParStringScalarValue* value) override;

protected:
    // The entry's key below the software platform's root.
    virtual const char* Key() const = 0;
};

class FileManagerProfileFile : public ProfileFunction {
protected:
    const char* Key() const override;
};

class SaveRecallProfileFile : public ProfileFunction {
protected:
    const char* Key() const override;
};
