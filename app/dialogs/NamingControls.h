#pragma once
// The automatic-naming controls that the name-and-comment dialog and the automatic-naming dialog share:
// per kind (targets, samples) a check, an editable template combo with the two fixed templates and the
// typed one, and a three-digit counter edit with its spin. The dialogs own one of these and route their
// control notifications to it.

#include "mfc/CString.h"
#include "win32/CommonControls.h"
#include "win32/WinTypes.h"

class CWnd;

// The naming settings of one kind and the ids of its controls.
struct NamingKind {
    int checkId = 0;
    int comboId = 0;
    int numberEditId = 0;
    int spinId = 0;
    // The first fixed template (11700 targets, 11701 samples); the second is shared.
    UINT firstTemplateText = 0;

    int option = 1;
    CString nameTemplate;
    // The combo line of the typed template; 0 while there is none (the fixed lines are 0 and 1).
    int typedIndex = 0;
    int counter = 1;

    void SetNaming(int newOption, CString newTemplate, int newCounter);
    // The option; the template and the counter through the arguments.
    int GetNaming(CString& outTemplate, int& outCounter) const;
    // Automatic naming is on with a typed template that holds nothing but blanks.
    bool HasEmptyTypedTemplate(int autoName) const;
};

class NamingControls {
public:
    // How a typed template becomes the combo's typed line.
    enum class TypedLine {
        // The first typed text is added whole and left unselected; later ones are cut and selected.
        SelectFromSecond,
        // Every typed text is cut and selected.
        SelectAlways,
    };

    explicit NamingControls(CWnd& dialog);

    static NamingKind TargetKind();
    static NamingKind SampleKind();
    static bool HasNumber(const CString& nameTemplate);

    // Spin range 0..999 and the counter shown with three digits.
    void InitCounter(const NamingKind& kind);
    // The two fixed templates, the typed one when the option is 3, and the line of the option selected.
    void FillTemplateCombo(NamingKind& kind);
    // The selected line's option and text; option 3 with the stored template when none is selected.
    void TakeTemplateChoice(NamingKind& kind);
    void EnableTemplate(const NamingKind& kind, bool enable);
    void EnableNumber(const NamingKind& kind, bool enable);
    void ShowCounter(const NamingKind& kind);

    void TemplateSelected(NamingKind& kind);
    void TemplateTyped(NamingKind& kind, TypedLine rule);
    void SpinStepped(NamingKind& kind, NMHDR* header, LRESULT* result);
    void NumberChanged(NamingKind& kind);
    void NumberLeft(NamingKind& kind);

    bool m_bInitialised = false;
    bool m_bSpinMoved = false;
    bool m_bPromptOpen = false;

private:
    int ReadNumber(const NamingKind& kind) const;
    void SpinRange(const NamingKind& kind, int& low, int& high) const;

    CWnd& m_dialog;
};
