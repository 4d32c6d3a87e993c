#include "ChromaticityExchange.h"

#include "mfc/UserNumberExchange.h"

void DDX_Chromaticity(CDataExchange* pDX, int nIDC, double& value) {
    DDX_UserNumberAsTyped(pDX, nIDC, value, 4, 0.0001, 1.0);
}
