#pragma once
// The exchange of a chromaticity coordinate with its edit: read as the person writes numbers, accepted
// from 0.0001 to 1, and shown with four decimals; read back, the text stays as typed.

class CDataExchange;

void DDX_Chromaticity(CDataExchange* pDX, int nIDC, double& value);
