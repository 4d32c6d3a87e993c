#pragma once
// One stored measurement of a document: a target or a sample with its raw data (a spectrum, or tristimulus
// values under up to three illuminants), the instrument properties and data format it was measured with,
// its picture reference, its link to a target, per-item tolerances (targets) and the colour values last
// computed for it.

#include <optional>
#include <vector>

#include "FormatMap.h"
#include "PropertyMap.h"
#include "ToleranceEntry.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"

class CArchive;

// A computed colour value of a record; never stored, recomputed after loading.
struct ColorValue {
    double value = 0.0;
    int code = 0;
};

class CBaseData : public CObject {
    DECLARE_SERIAL(CBaseData)
public:
    enum DataClass { kSample = 0, kTarget = 1 };
    // Records copied to another list from kinds 0, 2, 6 and 11 become this kind.
    static constexpr int kCopiedKind = 7;
    static constexpr int kWeightCount = 8;

    CBaseData();
    CBaseData(const CBaseData& other);
    CBaseData& operator=(const CBaseData& other);
    CBaseData(CBaseData&& other) noexcept;
    CBaseData& operator=(CBaseData&& other) noexcept;
    ~CBaseData() override;

    using CObject::Serialize;
    // The record block; the file version is accepted for the callers' sake and does not change the block.
    virtual void Serialize(CArchive& ar, int fileVersion);
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);

    int GetNumber() const { return m_number; }
    void SetNumber(int number) { m_number = number; }
    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    const CString& GetComment() const { return m_comment; }
    void SetComment(const CString& comment) { m_comment = comment; }
    const int& GetDataClass() const { return m_dataClass; }
    void SetDataClass(int dataClass) { m_dataClass = dataClass; }
    const int& GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }

    const std::vector<double>& GetSpectrum() const { return m_spectrum; }
    void SetSpectrum(const std::vector<double>& spectrum) { m_spectrum = spectrum; }
    // Slot index 0, 1 or 2; any other index gives the third slot's list.
    const std::vector<double>& GetSlotValues(int slot) const;
    void SetSlotValues(const std::vector<double>& slot1, const std::vector<double>& slot2,
                       const std::vector<double>& slot3);
    const std::vector<int>& GetIlluminants() const { return m_illuminants; }
    void SetIlluminants(const std::vector<int>& illuminants) { m_illuminants = illuminants; }
    int GetObserver() const { return m_observer; }
    void SetObserver(int observer) { m_observer = observer; }

    void SetRgbValue(int rgb) { m_rgbValue = rgb; }
    const COLORREF& GetColor() const { return m_color; }
    COLORREF& GetColor() { return m_color; }
    const COLORREF& GetMarkColor() const { return m_markColor; }
    void SetMarkColor(COLORREF color) { m_markColor = color; }
    const CString& GetPicturePath() const { return m_picturePath; }
    void SetPicturePath(const CString& path) { m_picturePath = path; }
    void GetPicturePosition(float& x, float& y) const;
    void SetPicturePosition(float x, float y);

    const std::vector<PropertyMap>& GetProperties() const { return m_properties; }
    void SetProperties(const std::vector<PropertyMap>& properties) { m_properties = properties; }
    const FormatMap& GetDataFormat() const { return m_format; }
    void SetDataFormat(const FormatMap& format) { m_format = format; }

    const std::vector<ColorValue>& GetColorValues() const { return m_colorValues; }
    std::vector<ColorValue>& GetColorValues() { return m_colorValues; }

    int GetTargetNo() const { return m_targetNo; }
    void SetTargetNo(int number) { m_targetNo = number; }
    const CString& GetTargetName() const { return m_targetName; }
    void SetTargetName(const CString& name) { m_targetName = name; }

    const std::vector<float>& GetWeights() const { return m_weights; }
    void SetWeights(const std::vector<float>& weights) { m_weights = weights; }
    // Eight weights of 1.0.
    void ResetWeights();

    void SetExtraValues1(const std::vector<double>& values) { m_extraValues1 = values; }
    void SetExtraValues2(const std::vector<double>& values) { m_extraValues2 = values; }

    const std::vector<float>& GetFreeEllipse() const { return m_freeEllipse; }
    void SetFreeEllipse(const std::vector<float>& parameters) { m_freeEllipse = parameters; }
    bool HasFreeEllipse() const { return m_hasFreeEllipse; }
    void SetFreeEllipseFlag(bool used) { m_hasFreeEllipse = used; }
    void ClearFreeEllipse() { m_freeEllipse.clear(); }

    int GetLinkNo() const { return m_linkNo; }
    void SetLinkNo(int number) { m_linkNo = number; }
    const CString& GetLinkName() const { return m_linkName; }
    void SetLinkName(const CString& name) { m_linkName = name; }

    int GetBank() const { return m_bank; }
    const CString& GetListName() const { return m_listName; }
    void SetListName(const CString& name) { m_listName = name; }

    // The first property of that id, or the end of the list.
    std::vector<PropertyMap>::iterator FindProperty(int id);
    std::vector<PropertyMap>::const_iterator FindProperty(int id) const;
    // Sets value and display text of the first property of that id; nothing when there is none.
    void SetPropertyValue(int id, int value, const CString& text);
    // The display text of the data group (property 2010); empty without one.
    CString GetGroupText() const;

    std::optional<ToleranceEntry> FindTolerance(int code) const;
    bool HasTolerance(int code) const { return m_tolerances.count(code) != 0; }
    void SetTolerance(int code, const ToleranceEntry& entry) { m_tolerances[code] = entry; }
    void RemoveTolerance(int code) { m_tolerances.erase(code); }
    void ClearTolerances() { m_tolerances.clear(); }
    void SetTolerances(const ToleranceMap& tolerances) { m_tolerances = tolerances; }
    const ToleranceMap& GetTolerances() const { return m_tolerances; }

    // Spectral kinds: all but 1, 3, 5, 9, 10 and 12, which carry tristimulus values.
    bool IsKindFlagged() const;
    // Kinds 4 and 5 show bank texts in their list entries.
    bool IsBankKind() const;

private:
    void LoadProperties(CArchive& ar);
    void LoadTargetFields(CArchive& ar);

    int m_number = -1;
    CString m_name;
    CString m_comment;
    int m_dataClass = kSample;
    int m_kind = 2;
    std::vector<double> m_spectrum;
    std::vector<double> m_slotValues1;
    std::vector<double> m_slotValues2;
    std::vector<double> m_slotValues3;
    std::vector<int> m_illuminants;
    int m_observer = 0;
    int m_rgbValue = 0;
    COLORREF m_color;
    COLORREF m_markColor = 0;
    CString m_picturePath;
    float m_pictureX;
    float m_pictureY;
    std::vector<PropertyMap> m_properties;
    FormatMap m_format;
    std::vector<ColorValue> m_colorValues;
    int m_targetNo = -1;
    CString m_targetName;
    ToleranceMap m_tolerances;
    std::vector<float> m_weights;
    std::vector<double> m_extraValues1;
    std::vector<double> m_extraValues2;
    std::vector<float> m_freeEllipse;
    bool m_hasFreeEllipse = false;
    int m_linkNo = -1;
    CString m_linkName;
    int m_bank = 1;
    CString m_listName;
};
