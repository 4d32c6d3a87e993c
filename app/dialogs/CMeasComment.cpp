/*
 * Builds names for new measurements and runs the dialog that edits a name with its comment. With
 * automatic naming the first attempt takes the kind's counter and expands its template without
 * asking; a retry, or a kind named by hand, opens the dialog first. The dialog's naming choices
 * are written back to the settings before the final name is made, because that name may depend on
 * them.
 */
#include "CMeasComment.h"

#include "CDialogComment.h"
#include "CSerializeData.h"
#include "NamingIds.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CTime.h"
#include "win32/DialogIds.h"

using namespace NamingIds;

namespace {

// Windows edit controls break lines with CR LF; comments taken from the dialog are kept with a
// bare LF.
void NormaliseLineEnds(CString& text) { text.Replace("\r\n", "\n"); }

}  // namespace

CString CMeasComment::ExpandTemplate(const CString& nameTemplate, int number) {
    // One reading of the clock for all fields, so that they never straddle a second or a day.
    const CTime now = CTime::GetCurrentTime();
    CString name = nameTemplate;
    CString digits;
    digits.Format("%03d", number);
    // With number 7 at 14:05, "S$N_$h$m" becomes "S007_$h$m" here and "S007_1405" after the loop.
    name.Replace("$N", digits);
    // Placeholders and their time fields, in the order they are replaced; letter case tells "$M" month
    // from "$m" minute.
    static constexpr const char* kFields[][2] = {
        {"$Y", "%Y"}, {"$M", "%m"}, {"$D", "%d"}, {"$h", "%H"}, {"$m", "%M"}, {"$s", "%S"},
    };
    for (const auto& field : kFields) name.Replace(field[0], now.Format(field[1]));
    if (name.GetLength() > kMaxNameLength) {
        AfxMessageBox(kNameCut, MB_OK);
        name = name.Left(kMaxNameLength);
    }
    return name;
}

int CMeasComment::TakeCounter(CSerializeData& settings, bool target) {
    const int counter = target ? settings.GetTargetNameCounter() : settings.GetSampleNameCounter();
    // At 999 the caller still gets 999 and 0 is stored for the next name; >= also brings a larger
    // stored counter back to 0.
    const int next = counter >= kMaxCounter ? 0 : counter + 1;
    if (target)
        settings.SetTargetNameCounter(next);
    else
        settings.SetSampleNameCounter(next);
    return counter;
}

bool CMeasComment::MakeNameAndComment(CSerializeData& settings, int commandId, int number, CString& name,
                                      CString& comment, bool firstTry) {
    const bool target = commandId == kMeasureTarget;
    const bool autoName = target ? settings.IsTargetAutoName() : settings.IsSampleAutoName();
    CDialogComment dialog;
    if (autoName) {
        const CString& nameTemplate = target ? settings.GetTargetNameTemplate() : settings.GetSampleNameTemplate();
        int used = 0;
        if (firstTry) {
            used = TakeCounter(settings, target);
        } else {
            // The retry uses the number of the refused name again.
            const int counter = target ? settings.GetTargetNameCounter() : settings.GetSampleNameCounter();
            // TakeCounter has already advanced past the refused number: a refused 7 left 8 behind,
            // so 7 is restored; a refused 999 left 0, hence the step back to kMaxCounter. Storing
            // it lets the dialog show it and TakeCounter hand it out again after OK.
            used = counter <= 0 ? kMaxCounter : counter - 1;
            if (target)
                settings.SetTargetNameCounter(used);
            else
                settings.SetSampleNameCounter(used);
        }
        name = ExpandTemplate(nameTemplate, used);
        if (firstTry) return true;
        dialog.m_strName = name;
    } else {
        dialog.m_strName.Format("%s%d (%s)", name.GetString(), number, CTime::GetCurrentTime().Format("%c").GetString());
    }
    dialog.m_strComment = comment;
    dialog.SetCommandId(commandId);
    dialog.SetTargetAutoName(settings.IsTargetAutoName() ? 1 : 0);
    dialog.SetSampleAutoName(settings.IsSampleAutoName() ? 1 : 0);
    dialog.SetTargetNaming(settings.GetTargetNamingOption(), settings.GetTargetNameTemplate(),
                           settings.GetTargetNameCounter());
    dialog.SetSampleNaming(settings.GetSampleNamingOption(), settings.GetSampleNameTemplate(),
                           settings.GetSampleNameCounter());
    if (dialog.DoModal() != IDOK) return false;

    // Both kinds are written back, whichever is being named, since the dialog was given the naming
    // of both.
    settings.SetTargetAutoName(dialog.GetTargetAutoName() == 1);
    settings.SetSampleAutoName(dialog.GetSampleAutoName() == 1);
    CString nameTemplate;
    int counter = 0;
    settings.SetTargetNamingOption(dialog.GetTargetNaming(nameTemplate, counter));
    settings.SetTargetNameTemplate(nameTemplate);
    settings.SetTargetNameCounter(counter);
    settings.SetSampleNamingOption(dialog.GetSampleNaming(nameTemplate, counter));
    settings.SetSampleNameTemplate(nameTemplate);
    settings.SetSampleNameCounter(counter);

    // The switch is read again because the dialog may have changed it. If it is on now, the name
    // comes from the template and counter just stored, and the name typed in the dialog is
    // dropped.
    if (target ? settings.IsTargetAutoName() : settings.IsSampleAutoName()) {
        const int used = TakeCounter(settings, target);
        name = ExpandTemplate(target ? settings.GetTargetNameTemplate() : settings.GetSampleNameTemplate(), used);
    } else {
        name = dialog.m_strName;
    }
    comment = dialog.m_strComment;
    NormaliseLineEnds(comment);
    return true;
}

bool CMeasComment::EditNameAndComment(CString& name, CString& comment) {
    CDialogComment dialog;
    dialog.m_strName = name;
    dialog.m_strComment = comment;
    if (dialog.DoModal() != IDOK) return false;
    name = dialog.m_strName;
    comment = dialog.m_strComment;
    NormaliseLineEnds(comment);
    return true;
}

// The class holds no data, so a fresh object per call is enough.
NameCommentEditFunction MeasCommentEditor() {
    return [](CString& name, CString& comment) { return CMeasComment().EditNameAndComment(name, comment); };
}
