#pragma once
// The class registry behind CRuntimeClass::FromName, entered from outside a class's module: for a program
// that names the classes it must be able to create by name instead of relying on which of their modules
// happen to be linked.

#include <vector>

#include "mfc/CObject.h"

// Enters a class that can be created by name, unless it is entered already (its module's own entry,
// AFX_CLASSINIT, does the same when the module is loaded). A class without a creator is not entered.
void AfxEnterRuntimeClass(CRuntimeClass* pClass);

// Every class entered, in the order of entry.
std::vector<CRuntimeClass*> AfxEnteredRuntimeClasses();
