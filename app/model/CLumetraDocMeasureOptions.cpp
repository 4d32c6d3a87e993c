// The measurement options: averaging and the interval series of the next measurements.

#include "CInstrumentOptDlg.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "MainWindowDisplay.h"

// Loads averaging and interval settings into a dialog and, on OK, copies them back to the
// document, the profile and the status display. The document must be updated before the display,
// which is filled from m_settings and not from the dialog. A cancel changes nothing, and the
// document is marked as modified only after OK.
void CLumetraDoc::OnMeasurementOptions() {
    CInstrumentOptDlg dialog(nullptr);
    dialog.SetIntervalCheck(m_settings.IsIntervalMeasure() ? 1 : 0);
    dialog.SetIntervalCount(m_settings.GetIntervalTimes());
    dialog.SetIntervalHour(m_settings.GetIntervalHour());
    dialog.SetIntervalMinute(m_settings.GetIntervalMinute());
    dialog.SetIntervalSecond(m_settings.GetIntervalSecond());
    dialog.SetAverageCheck(m_settings.IsAverageMeasure() ? 1 : 0);
    dialog.SetAverageCount(m_settings.GetAverageTimes());
    // An interval series is offered only for kind 2 with a single measuring point.
    dialog.SetIntervalAllowed(GetMeasurementType() == 2 && m_multiPoint == 1);
    if (dialog.DoModal() != IDOK) return;

    m_settings.SetAverageMeasure(dialog.GetAverageCheck() != 0);
    m_settings.SetAverageTimes(dialog.GetAverageCount());
    m_settings.SetIntervalMeasure(dialog.GetIntervalCheck() != 0);
    m_settings.SetIntervalTimes(dialog.GetIntervalCount());
    m_settings.SetIntervalTime(dialog.GetIntervalHour(), dialog.GetIntervalMinute(), dialog.GetIntervalSecond());
    // The profile keeps the counts and times. Whether averaging or the interval is switched on is
    // held in the document's settings alone.
    WriteProfileInt("IntervalTimes", dialog.GetIntervalCount());
    WriteProfileInt("IntervalHour", dialog.GetIntervalHour());
    WriteProfileInt("IntervalMinute", dialog.GetIntervalMinute());
    WriteProfileInt("IntervalSecond", dialog.GetIntervalSecond());
    WriteProfileInt("AverageTimes", dialog.GetAverageCount());
    // Without a main window display only this step is skipped; the settings are already stored.
    if (MainWindowDisplay* display = GetMainWindowDisplay()) {
        Devolux* control = InstrumentControl();
        int count = m_settings.GetAverageTimes();
        // The beep option is read from the profile, with off as the default, because this dialog
        // does not set it.
        display->ShowStatusCountItem(control, 0, m_settings.IsAverageMeasure(), count,
                                     ProfileInt("OptionBeepCheck", 0) != 0);
        display->ShowStatusInterval(control, m_settings.IsIntervalMeasure(), m_settings.GetIntervalTimes(),
                                    m_settings.GetIntervalHour(), m_settings.GetIntervalMinute(),
                                    m_settings.GetIntervalSecond());
    }
    SetModifiedFlag();
}
