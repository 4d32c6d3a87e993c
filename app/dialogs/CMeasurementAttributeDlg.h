#pragma once
// The attribute measurement: one sample of a multi-bank type measured bank by bank. The operator chooses a
// bank with its radio, measures, and sees the bank's values in the result grid; a bank measured again
// replaces its result. After OK the caller receives one record per bank position of the type, a
// placeholder for every bank that was not measured.
//
// The document (and the averaged measurement for more than one bank) opens it as the application's current
// attribute dialog and hands it the measurements that arrive while it waits in Measure (AddMeasuredData).

#include <map>
#include <vector>

#include "CBankResultDlg.h"

class CMeasurementAttributeDlg : public CBankResultDlg {
public:
    explicit CMeasurementAttributeDlg(CWnd* pParent = nullptr);

    // Stores the type and reads the bank list.
    void SetBankType(int bankType);
    // Preloads the results, one bank per element from the first position of the bank type.
    void SetMeasuredData(const std::vector<MeasData>& data, const std::vector<FormatMap>& formats,
                         const std::vector<int>& dataKinds);
    // One measurement of the chosen bank.
    void AddMeasuredData(const std::vector<MeasData>& data, const FormatMap& format, const int& dataKind);
    // One element per bank position of the type, in position order.
    void GetResults(std::vector<MeasData>& data, std::vector<FormatMap>& formats, std::vector<int>& dataKinds) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnMeasure();
    void OnSelchangeColorSpace();
    DECLARE_MESSAGE_MAP()

private:
    void ApplyColorSpace();
    void ShowResults();
    void ShowBankRow(int position);
    // The value headers of the colour space, words of the word library (empty without it).
    void LoadValueHeaders();

    std::map<int, BankResult> m_results;
};
