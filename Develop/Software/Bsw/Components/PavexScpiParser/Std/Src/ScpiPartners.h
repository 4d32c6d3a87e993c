#pragma once
// The database partners of the commands, process-wide: each pair holds the partner's navigation (direct
// reads) and its transaction control (what the accessors take). Written only while the component
// activates and deactivates.

#include "ScpiParameterAccess.h"

struct ScpiPartnerPair {
    CSmartPtr<IBTDatabaseGroupNavigation> navigation;
    ScpiPartner control;
};

enum EScpiPartner { eInstrumentPartner = 0, eHeldPartner, eAvPlayerPartner, eAvGeneratorPartner, eSystemPartner };
constexpr int kScpiPartnerCount = 5;

ScpiPartnerPair& ScpiPartnerOf(EScpiPartner which);
// Takes the partner's two interfaces; a null partner empties the pair. False when the partner answers
// neither.
bool BindScpiPartner(EScpiPartner which, IUnknown* pPartner);
void ReleaseScpiPartners();
