#pragma once
// The factory and the deleter of each function a plug-in exports, under the unmangled names the database
// looks up: Create<Name>(template) and RemoveObj<Name>(object).
//
// A module defines its deleter and the functions both modules carry once, in the one source that lists
// its exports:
//
//     PAVEX_DEFINE_SHARED_EXPORTS()
//     PAVEX_EXPORT_FUNCTION(DepNativeVideo)
//
// Every RemoveObj<Name> is an alias of that one function, so any deleter accepts any object of the module.

#include <new>

#include "CDepFunction.h"
#include "PluginVisibility.h"
#include "ProfileFunctions.h"

// A new object, copied from the template (its base part: rules hold no data) when one is given; null when
// it cannot be allocated, or when the template is an object of another class.
template <class Function>
BtParameter::CDepFunction* PavexCreateFunction(const BtParameter::CDepFunction* templateObject) {
    if (templateObject == nullptr) return new (std::nothrow) Function;
    const auto* original = dynamic_cast<const Function*>(templateObject);
    return original == nullptr ? nullptr : new (std::nothrow) Function(*original);
}

#define PAVEX_DEFINE_REMOVE_OBJECT()                                                                           \
    extern "C" __attribute__((visibility("hidden"))) void PavexRemoveObject(BtParameter::CDepFunction* object) noexcept { \
        delete object;                                                                                         \
    }

#define PAVEX_EXPORT_FUNCTION(Name)                                                                            \
    PAVEX_PLUGIN_C_EXPORT BtParameter::CDepFunction* Create##Name(const BtParameter::CDepFunction* templateObject) { \
        return PavexCreateFunction<Name>(templateObject);                                                      \
    }                                                                                                          \
    PAVEX_PLUGIN_C_EXPORT void RemoveObj##Name(BtParameter::CDepFunction* object) noexcept                     \
        __attribute__((alias("PavexRemoveObject")));

// The one deleter, and the profile functions both modules export.
#define PAVEX_DEFINE_SHARED_EXPORTS()                  \
    PAVEX_DEFINE_REMOVE_OBJECT()                       \
    PAVEX_EXPORT_FUNCTION(FileManagerProfileFile)      \
    PAVEX_EXPORT_FUNCTION(SaveRecallProfileFile)
