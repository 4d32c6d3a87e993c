#pragma once
// The editor of one optional tolerance polygon: its name, the measurement groups it applies to and its
// corners, free points or pairs of spectrum-locus points, shown in the chromaticity graph. Points, outline
// and the point list always change together, and an edit that would make the outline cross itself is
// refused or rolled back. Polygons are read from and written to ".otr" files.
//
// Without a window the same class gives the document settings the outline of a stored polygon and the
// inside test, through the geometry the editor draws with.

#include <array>
#include <vector>

#include "CZovaroxygraphctrl1.h"
#include "OptionalToleranceGeometry.h"
#include "mfc/CDialog.h"
#include "mfc/CListCtrl.h"
#include "mfc/CProgressCtrl.h"
#include "mfc/CString.h"

struct NMHDR;

class COptionalToleranceDlg : public CDialog {
public:
    enum { IDD = 6401 };

    explicit COptionalToleranceDlg(CWnd* pParent = nullptr);

    void SetMeasurementType(int type) { m_nMeasurementType = type; }
    void SetObserver(int observer);
    void SetName(const CString& name) { m_strName = name; }
    // The names the document gives the three items of its xy colour space, shown on the graph's axes.
    void SetItemNames(const CString& first, const CString& second, const CString& third);
    void SetPointCount(int count) { m_nPointCount = count; }
    // Bit k: group 501 + k.
    void SetGroupFlags(int flags);
    // Index 0 first empties the points and reserves the point count.
    void AddPoint(int index, double x, double y, int wavelength);

    CString GetName() const { return m_strName; }
    int GetGroupFlags() const;
    int GetPointCount() const { return m_nPointCount; }
    void GetPoint(int index, double& x, double& y, int& wavelength) const;

    // The outline of points under the observer set before; locus points get their locus chromaticity.
    void BuildOutline(std::vector<OptionalTolerancePoint>& points, std::vector<OptionalTolerancePoint>& outline);
    bool IsInside(const double point[2], const std::vector<OptionalTolerancePoint>& outline) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnSaveFile();
    void OnOpenFile();
    void OnAddPoint();
    void OnAddLocusPoints();
    void OnDeletePoints();
    void OnEditPoint();
    void OnListNotify(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    using Points = std::vector<OptionalTolerancePoint>;

    void EnableGroupChecks();
    void SetupPointList();
    // Shows p in the graph, then whether appending it keeps outline simple; message 12352 when not.
    bool CheckNewPoint(const OptionalTolerancePoint& p, const Points& outline);
    // Checks and appends the locus run from w1 to w2 and then last onto outline; false at the first refusal.
    bool AppendLocusRun(int w1, int w2, const OptionalTolerancePoint& last, Points& outline);
    void AddPoints(bool pair, const OptionalTolerancePoint& first, const OptionalTolerancePoint& second);
    bool RebuildOutline();
    void DrawOutline();
    void InsertListRow(int row, const OptionalTolerancePoint& point);
    void SetListRow(int row, const OptionalTolerancePoint& point);
    void UpdateButtons();
    // The ".otr" file dialog; false when cancelled.
    bool ChooseFile(BOOL open, CString& path);
    bool SaveToleranceFile(const CString& path);
    bool LoadToleranceFile(const CString& path);
    // The outline has enough points and the polygon a name; shows the message otherwise.
    bool CheckComplete(bool saving);

    void GraphClear();
    void GraphAdd(double x, double y);
    void GraphSetObserver(bool twoDegree);
    // The graph as an xy chromaticity diagram: the plane alone, over the whole diagram, its axes named.
    void GraphSetUp();

    Points m_points;
    Points m_outline;
    OptionalToleranceGeometry m_geometry;
    int m_nMeasurementType = 2;
    int m_nObserver = 2;
    CZovaroxygraphctrl1 m_graph;
    CSpinButtonCtrl m_spin1;
    CSpinButtonCtrl m_spin2;
    CListCtrl m_listPoints;
    CString m_strName;
    std::array<CString, 3> m_itemNames;
    int m_nPointCount = 0;
    double m_dX = 0.3333;
    double m_dY = 0.3333;
    int m_nWavelength1 = 500;
    int m_nWavelength2 = 600;
    std::array<int, 5> m_nGroupFlag = {1, 1, 1, 1, 1};
};
