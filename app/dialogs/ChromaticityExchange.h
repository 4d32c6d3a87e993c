#pragma once
// The exchange of a chromaticity coordinate with its edit: read as the framework reads numbers, accepted
// from 0.0001 to 1, and shown with four decimals.

class CDataExchange;

void DDX_Chromaticity(CDataExchange* pDX, int nIDC, double& value);
