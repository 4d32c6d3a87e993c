#pragma once
// The interfaces of the parameter database: group navigation, transaction controls, transactions and
// notification sinks. Transactions are C++ interfaces whose refusals throw CDbAccessResult*.

#include <string>
#include <utility>
#include <vector>

#include "generator/CSmartPtr.h"
#include "ParDescription.h"
#include "com/Bstr.h"
#include "com/Guid.h"
#include "com/Unknown.h"

class CParameterDatabase;

inline constexpr IID IID_IBTDatabaseGroupNavigation = com::guid("{69CE9E8E-8283-11D5-9A75-00C04F306F62}");
inline constexpr IID IID_IBTTransactionControl = com::guid("{70D02B07-758B-11D7-8238-00B0D0D4F3D0}");
inline constexpr IID IID_IBTDatabaseTransaction = com::guid("{5C1E3A10-6B0E-4C53-9E1B-2B7A7E0D4A11}");
inline constexpr IID IID_IBTTaNotificationSink = com::guid("{5C1E3A11-6B0E-4C53-9E1B-2B7A7E0D4A11}");
inline constexpr IID IID_IBTNumScalarControl = com::guid("{3097A0F5-AA9A-11D6-817E-00B0D0D4F3D0}");
inline constexpr IID IID_IBTUnitSpecification = com::guid("{5C1E3A14-6B0E-4C53-9E1B-2B7A7E0D4A11}");
inline constexpr IID IID_IBTNotificationSink = com::guid("{5C1E3A12-6B0E-4C53-9E1B-2B7A7E0D4A11}");

struct IBTDatabaseTransaction : IUnknown {
    virtual const CParDescription& Describe(const std::string& path) = 0;
    virtual const CParEntry& Read(const std::string& path) = 0;
    // Checks and stores; rangeMode 2 refuses values outside the limits, any other clamps them.
    virtual void Write(const std::string& path, CParValue value, long rangeMode) = 0;
    virtual void SetEnable(const std::string& path, long enable) = 0;
    // Changes a limit or the default of a number (value in its unit); the value follows the limits.
    virtual void SetLimit(const std::string& path, EParLimit which, double value, long rangeMode) = 0;
    // Which values of an enumeration may be chosen.
    virtual void SetValidity(const std::string& path, std::vector<bool> validity) = 0;
    virtual bool IsWritable() const = 0;
    // Whether a commit now would change anything the databases hold (a value, an enable state, a limit);
    // a transaction that only wrote back what they hold would change nothing.
    virtual bool ChangesState() = 0;
    // Converts with the conversions of the database that holds path; false when none is known.
    virtual bool ConvertUnit(const std::string& path, double& value, const std::string& fromUnit,
                             const std::string& toUnit) = 0;
    // Commits (write) or closes (read); sync waits until the sinks ran.
    virtual HRESULT Finish(bool sync) = 0;
};

struct IBTTransactionControl : IUnknown {
    STDMETHOD(CreateReadTransaction)(IBTDatabaseTransaction** transaction) = 0;
    STDMETHOD(CreateWriteTransaction)(IBTDatabaseTransaction** transaction) = 0;
};

struct IBTDatabaseGroupNavigation : IUnknown {
    virtual CParameterDatabase* GetDatabase() = 0;
    // The group (ending in ':') or the parameter that the navigation stands for; paths given to the typed
    // parameter objects built on it are relative to it. Empty for a whole database.
    virtual std::string GroupPath() { return {}; }
};

struct CChangedPath {
    std::string path;
    bool valueChanged = false;
};

struct TaNotificationData {
    std::vector<CChangedPath> changes;
    CSmartPtr<IBTDatabaseTransaction> transaction;  // reads the state of the commit
};

struct IBTTaNotificationSink : IUnknown {
    STDMETHOD(Execute)(long clientCookie, TaNotificationData* data) = 0;
    STDMETHOD(DetachNotificationSink)(long clientCookie) = 0;
};

// A sink that is only told that a commit wrote what it watches (a parameter, a group or everything); it
// reads the new values itself.
struct IBTNotificationSink : IUnknown {
    STDMETHOD(Execute)(long clientCookie) = 0;
    STDMETHOD(DetachNotificationSink)(long clientCookie) = 0;
};

// Names the unit a value is given in, for callers that carry units as objects.
struct IBTUnitSpecification : IUnknown {
    // The unit's text ("kHz"); the caller frees it.
    STDMETHOD(GetUnitText)(BSTR* unit) = 0;
};

// The HRESULT face of a numeric scalar object (its IUnknown answers it). Callers reach the range mode by
// position: slot 12 sets it, slot 13 reads it; 2 refuses values outside the limits, any other clamps
// them. A refusal is E_INVALIDARG (out of range), E_ACCESSDENIED (not changeable) or E_FAIL.
struct IBTNumScalarControl : IUnknown {
    STDMETHOD(GetPath)(BSTR* path) = 0;                  // slot 3
    STDMETHOD(GetUnit)(BSTR* unit) = 0;                  // slot 4: the object's unit
    STDMETHOD(GetValue)(double* value) = 0;              // slot 5
    STDMETHOD(SetValue)(double value) = 0;               // slot 6
    STDMETHOD(GetMin)(double* value) = 0;                // slot 7
    STDMETHOD(GetMax)(double* value) = 0;                // slot 8
    STDMETHOD(GetDefault)(double* value) = 0;            // slot 9
    STDMETHOD(GetIncrement)(double* value) = 0;          // slot 10
    STDMETHOD(GetEnable)(long* enable) = 0;              // slot 11
    STDMETHOD(SetRangeMode)(long mode) = 0;              // slot 12
    STDMETHOD(GetRangeMode)(long* mode) = 0;             // slot 13

protected:
    ~IBTNumScalarControl() = default;
};

// A rule's reference name as the database bound it.
struct CParRefMapEntry {
    std::string path;
};
