#pragma once
// CShowPropertyPpg: the "Display" page of the trend graph's sheet (dialog 102): grid, statistics, target and
// limit lines, the target's and samples' colours, the mark size and the plot type, and whether the line plot
// shows all records.

#include "ChronolaPageValues.h"
#include "framework/PageWrite.h"
#include "grid/SECWellButton.h"
#include "mfc/CPropertyPage.h"

namespace chronola {

class CChronolaCtrl;

class CShowPropertyPpg : public CPropertyPage, public DisplayPageValues {
public:
    explicit CShowPropertyPpg(CChronolaCtrl* control);

    CChronolaCtrl* control;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;

    void OnModifiedBy(UINT id);
    void OnPlotTypeChanged();
    LRESULT OnColorChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // "Show all data" is for the line plot only.
    void enableShowAllData();

    SECWellButton targetWell;
    SECWellButton sampleWell;
    int pageWrites = 0;
};

}  // namespace chronola
