#pragma once
// The run-time classes of the application that are created by name: the application's automation object,
// its frames and views (by the document templates), and every object a document file stores (by the
// archive). The program, every test program and every fuzzing harness enter them before anything else, so
// that what a program can read never depends on which of the application's code it happens to link.

#include <string>
#include <vector>

struct CRuntimeClass;

// Every such class, in no particular order.
const std::vector<CRuntimeClass*>& ApplicationClasses();

// Enters each of them in the class registry (a second call changes nothing).
void RegisterApplicationClasses();

// The names of the classes entered in this process whose code is the application's own (its libraries,
// not the program or a test beside them), sorted.
std::vector<std::string> EnteredApplicationClassNames();
