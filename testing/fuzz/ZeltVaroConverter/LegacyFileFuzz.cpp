#include "LegacyFileFuzz.h"

#include "ConvertedDocument.h"
#include "LegacyFileConverter.h"
#include "mfc/CArchive.h"
#include "mfc/CException.h"
#include "mfc/CMemFile.h"

namespace {

// Documents of up to this many records, as the application's own limit would split them.
constexpr std::size_t kRecordsPerDocument = 64;

void convertInMemory(LegacyFileConverter& converter) {
    const auto& records = converter.GetRecords();
    for (std::size_t first = 0; first < records.size(); first += kRecordsPerDocument) {
        const LegacyFileKind& kind = converter.GetKind();
        ConvertedDocument document(1, kind.target, kind.lightSource, kind.objectColour);
        for (std::size_t i = first; i < records.size() && i < first + kRecordsPerDocument; ++i) {
            converter.ConvertRecord(kind.target ? document.AddTarget() : document.AddSample(), records[i]);
        }
        CMemFile out;
        CArchive ar(&out, CArchive::store);
        document.Serialize(ar);
        ar.Close();
    }
}

}  // namespace

int fuzzLegacyFile(const std::uint8_t* data, std::size_t size) {
    if (size > (std::size_t{1} << 24)) return 0;
    CMemFile file;
    if (size > 0) file.Write(data, static_cast<UINT>(size));
    file.SeekToBegin();
    LegacyFileKind kind;
    // The last input byte chooses what the file name would: targets, object colour.
    if (size > 0) {
        kind.target = (data[size - 1] & 1) != 0;
        kind.objectColour = (data[size - 1] & 2) != 0;
    }
    LegacyFileConverter converter(kind, {}, "fuzz.lmd", 1);
    try {
        converter.DetectSignature(file);
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load, 4096);
        converter.Serialize(ar);
        ar.Close();
    } catch (const CString&) {
        return 0;
    } catch (CException* e) {
        e->Delete();
    }
    // Records read before an archive error are converted too.
    convertInMemory(converter);
    return 0;
}
