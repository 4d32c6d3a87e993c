/*
 * Keeps the process-wide table of partner pairs and fills or empties its entries. Binding clears
 * an entry first, and clears it again when the transaction control is refused, so that navigation
 * is not kept without it.
 */
#include "ScpiPartners.h"

namespace {

ScpiPartnerPair g_partners[kScpiPartnerCount];

}  // namespace

ScpiPartnerPair& ScpiPartnerOf(EScpiPartner which) {
    return g_partners[which];
}

bool BindScpiPartner(EScpiPartner which, IUnknown* pPartner) {
    ScpiPartnerPair& pair = g_partners[which];
    pair = ScpiPartnerPair{};
    if (pPartner == nullptr) return true;
    if (FAILED(pair.navigation.QueryFrom(pPartner, IID_IBTDatabaseGroupNavigation))) return false;
    if (FAILED(pair.control.QueryFrom(pair.navigation, IID_IBTTransactionControl))) {
        pair = ScpiPartnerPair{};
        return false;
    }
    return true;
}

void ReleaseScpiPartners() {
    for (ScpiPartnerPair& pair : g_partners) pair = ScpiPartnerPair{};
}
