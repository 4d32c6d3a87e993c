#pragma once
// Values of the application object that the record store reads while a document file is loaded. The
// application sets them: the maximum number of data once at start-up (5000, or 4000 when the grids are
// shown sideways), the file version whenever it reads a file header.

// How many records (targets and samples together) a document keeps when it is read.
int GetMaxNumberOfData();
void SetMaxNumberOfData(int maximum);

// The version of the file being read, as its header gives it ("1.50.0004" -> 1500004).
int GetReadFileVersion();
void SetReadFileVersion(int version);
