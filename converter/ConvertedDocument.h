#pragma once
// One document made from records of the earlier product line, written in the layout the application
// reads for file version 1100000 with the older header marker: header with window layout and picture,
// observer and illuminants, bank, the environment block, two empty tables, the target and sample
// lists, the list tail and an empty layout. A document of a target file holds only targets, one of a
// sample file only samples.

#include <memory>
#include <vector>

#include "DisplaySettingsRecord.h"
#include "ConvertedMeasurementRecord.h"
#include "ThumbnailBitmap.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"

class CArchive;

class ConvertedDocument : public CObject {
    DECLARE_DYNAMIC(ConvertedDocument)
public:
    // target: the records are targets; lightSource: the item list of light-source data; objectColour:
    // the bank's measurement type is object colour (else light source).
    ConvertedDocument(int bankNumber, bool target, bool lightSource, bool objectColour);
    ~ConvertedDocument() override;
    ConvertedDocument(const ConvertedDocument&) = delete;
    ConvertedDocument& operator=(const ConvertedDocument&) = delete;

    // Appends a new empty record and counts it.
    SpectralDataRecord& AddTarget();
    SpectralDataRecord& AddSample();
    // CInvalidArgException outside 0 to count - 1.
    SpectralDataRecord& GetTarget(int index);
    SpectralDataRecord& GetSample(int index);
    int GetTargetCount() const { return static_cast<int>(m_targets.size()); }
    int GetSampleCount() const { return static_cast<int>(m_samples.size()); }
    bool IsTarget() const { return m_target; }

    // Writes the document to a storing archive; a loading archive is refused (CNotSupportedException).
    void Serialize(CArchive& ar) override;

private:
    using Records = std::vector<std::unique_ptr<SpectralDataRecord>>;
    static void storeRecords(CArchive& ar, const Records& records);

    int m_bankNumber;
    bool m_target;
    bool m_objectColour;
    ThumbnailBitmap m_thumbnail;
    DisplaySettingsRecord m_settings;
    Records m_targets;
    Records m_samples;
};
