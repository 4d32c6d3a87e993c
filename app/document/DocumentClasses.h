#pragma once
// The run-time classes of the document's data that a document file stores and the archive creates by
// name: banks, records, lists and their managers, pictures, the objects of the layout sheets. The application's list (ApplicationClasses) holds them
// too; a program that links only the document's data enters them with RegisterDocumentClasses.

#include <string>
#include <vector>

struct CRuntimeClass;

const std::vector<CRuntimeClass*>& DocumentClasses();

// Enters each of them in the class registry (a second call changes nothing).
void RegisterDocumentClasses();

// The names of the classes entered in this process whose code is the application's own (its libraries,
// all named libLumetra*, not the program or a test beside them), sorted.
std::vector<std::string> EnteredLumetraClassNames();
