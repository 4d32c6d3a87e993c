#pragma once
// Helpers of the converter tests: the application's resource library as the current resource module,
// earlier records made in memory, and converted documents read back with the application's own
// document model (the header and observer block by hand, as the application header reads them; the
// bank, the environment block and the record lists by the model's loaders).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ApplicationValues.h"
#include "Bank.h"
#include "CListManager.h"
#include "CSerializeData.h"
#include "LegacyRecord.h"
#include "mfc/CArchive.h"
#include "mfc/CFile.h"
#include "mfc/ResourceHandle.h"
#include "win32/Module.h"

namespace converter_test {

// The file version the converter writes, as the application reads "ver.1.10.0000".
constexpr int kConvertedFileVersion = 1100000;

inline std::vector<BYTE> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}

// Names of the entries of a folder, sorted.
inline std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// An earlier record with a flat spectrum of the given level.
inline LegacyRecord legacyRecord(const char* name, float level = 0.5f) {
    LegacyRecord record;
    record.m_dataName = name;
    record.m_comment = CString("comment of ") + name;
    record.m_date = "2004/01/02";
    record.m_time = "10:20:30";
    record.m_integrationTime = 0.5f;
    record.m_spectrum.assign(LegacyRecord::kSpectrumPoints, level);
    return record;
}

struct ReadRecord {
    int number = 0;
    std::string name;
    std::string comment;
    std::vector<double> spectrum;
    std::vector<PropertyMap> properties;
};

// What the application finds in a converted document.
struct ReadDocument {
    std::string version;
    DWORD marker = 0;
    std::vector<BYTE> picture;
    int observer = 0;
    std::vector<int> illuminants;
    std::vector<std::string> illuminantNames;
    int bank = 0;
    int measurementType = 0;
    int multiPointCount = 0;
    std::string passText;
    std::vector<int> itemCodes;
    std::vector<ReadRecord> targets;
    std::vector<ReadRecord> samples;
    std::string treeName;
    int treeIndex = 0;
    int targetCount = 0;
    int sampleCount = 0;
    std::vector<int> trailer;
    bool endOfData = false;
};

inline std::vector<ReadRecord> readRecords(const std::list<CBaseData>& records) {
    std::vector<ReadRecord> out;
    for (const CBaseData& record : records) {
        out.push_back({record.GetNumber(), record.GetName().str(), record.GetComment().str(), record.GetSpectrum(),
                       record.GetProperties()});
    }
    return out;
}

inline ReadDocument readDocument(const std::filesystem::path& path) {
    ReadDocument document;
    const int previousVersion = GetReadFileVersion();
    SetReadFileVersion(kConvertedFileVersion);
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);

    CString version;
    ar >> version;
    document.version = version.str();
    WORD windowFlags[2];
    int windowPlacement[6];
    for (WORD& value : windowFlags) ar >> value;
    for (int& value : windowPlacement) ar >> value;
    ar >> document.marker;
    // The picture is as long as its file header says.
    BYTE header[14];
    EXPECT_EQ(ar.Read(header, sizeof header), sizeof header);
    const DWORD size = header[2] | (header[3] << 8) | (header[4] << 16) | (static_cast<DWORD>(header[5]) << 24);
    document.picture.assign(header, header + sizeof header);
    if (size > sizeof header && size < (1u << 24)) {
        document.picture.resize(size);
        EXPECT_EQ(ar.Read(document.picture.data() + sizeof header, size - sizeof header), size - sizeof header);
    }

    CString name;
    ar >> document.observer >> name;
    for (int slot = 0; slot < 3; ++slot) {
        int illuminant = 0;
        ar >> illuminant >> name;
        document.illuminants.push_back(illuminant);
        document.illuminantNames.push_back(name.str());
    }

    Bank bank;
    bank.Serialize(ar, false);
    document.bank = bank.GetBank();
    document.measurementType = bank.GetMeasurementType();
    int countFollows = 0;
    int reserved = 0;
    ar >> countFollows;
    if (countFollows == 1) ar >> document.multiPointCount;
    ar >> reserved;

    CSerializeData settings;
    settings.Serialize(ar, nullptr);
    document.passText = settings.GetPassText().str();
    for (const ItemMap& item : settings.GetItemList()) document.itemCodes.push_back(item.id);

    CListManager lists;
    lists.Serialize(ar, &settings, document.multiPointCount);
    const CBaseList& store = lists.GetRecordManager().GetStore();
    document.targets = readRecords(store.GetTargets());
    document.samples = readRecords(store.GetSamples());
    CString key;
    lists.GetCurrentListKey(key, document.treeIndex);
    document.treeName = key.str();
    lists.GetTargetCount(document.targetCount);
    lists.GetSampleCount(document.sampleCount);

    for (int i = 0; i < 4; ++i) {
        int value = 0;
        ar >> value;
        document.trailer.push_back(value);
    }
    BYTE extra = 0;
    document.endOfData = ar.Read(&extra, 1) == 0;
    ar.Close();
    SetReadFileVersion(previousVersion);
    return document;
}

// ZeltLumetra is the current resource module while a test runs.
class ConverterTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = AfxGetResourceHandle();
        m_texts = LoadLibrary("ZeltLumetra.dll");
        ASSERT_NE(m_texts, nullptr);
        AfxSetResourceHandle(m_texts);
    }
    void TearDown() override {
        AfxSetResourceHandle(m_previous);
        if (m_texts != nullptr) FreeLibrary(m_texts);
    }

private:
    HINSTANCE m_previous = nullptr;
    HMODULE m_texts = nullptr;
};

}  // namespace converter_test
