#include "ArchiveLists.h"

#include "mfc/CArchive.h"

namespace {

// Below this many bytes a count is read element by element without asking the file for its remaining
// length: the worst an over-long count can then cost is this much memory before the end of the data stops
// it. Asking the file means dropping the archive's read-ahead, which is worth it only for large counts.
constexpr std::size_t kUncheckedBytes = std::size_t{64} * 1024;

std::size_t remainingBytes(CArchive& ar) {
    ar.Flush();
    const CFile* file = ar.GetFile();
    const ULONGLONG length = file->GetLength();
    const ULONGLONG position = file->GetPosition();
    return position < length ? static_cast<std::size_t>(length - position) : 0;
}

template <typename T>
void writeList(CArchive& ar, const std::vector<T>& values) {
    ar << static_cast<int>(values.size());
    for (const T& v : values) ar << v;
}

template <typename T>
void readList(CArchive& ar, std::vector<T>& values) {
    values.clear();
    const int count = ReadElementCount(ar, sizeof(T));
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        T v{};
        ar >> v;
        values.push_back(v);
    }
}

}  // namespace

int ReadElementCount(CArchive& ar, std::size_t minBytesPerElement) {
    int count = 0;
    ar >> count;
    if (count < 0) AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
    const std::size_t needed = static_cast<std::size_t>(count) * minBytesPerElement;
    if (needed > kUncheckedBytes && needed > remainingBytes(ar)) {
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    }
    return count;
}

void WriteDoubleList(CArchive& ar, const std::vector<double>& values) { writeList(ar, values); }
void WriteFloatList(CArchive& ar, const std::vector<float>& values) { writeList(ar, values); }
void WriteIntList(CArchive& ar, const std::vector<int>& values) { writeList(ar, values); }

void ReadDoubleList(CArchive& ar, std::vector<double>& values) { readList(ar, values); }
void ReadFloatList(CArchive& ar, std::vector<float>& values) { readList(ar, values); }
void ReadIntList(CArchive& ar, std::vector<int>& values) { readList(ar, values); }
