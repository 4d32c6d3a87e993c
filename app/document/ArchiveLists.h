#pragma once
// Lists of the document's blocks: a 32-bit count followed by the elements. Counts read from a file are
// bounded by what the file still holds before anything is allocated for them, so a damaged block ends in
// a CArchiveException (endOfFile, or genericException for a negative count) rather than in an over-read
// or a huge allocation.

#include <cstddef>
#include <vector>

class CArchive;

// Reads a count whose elements take at least minBytesPerElement bytes each in the file.
int ReadElementCount(CArchive& ar, std::size_t minBytesPerElement);

void WriteDoubleList(CArchive& ar, const std::vector<double>& values);
void WriteFloatList(CArchive& ar, const std::vector<float>& values);
void WriteIntList(CArchive& ar, const std::vector<int>& values);

// Each replaces the list's contents with what the file holds.
void ReadDoubleList(CArchive& ar, std::vector<double>& values);
void ReadFloatList(CArchive& ar, std::vector<float>& values);
void ReadIntList(CArchive& ar, std::vector<int>& values);
