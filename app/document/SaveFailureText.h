#pragma once
// The message of a save that failed: the file it was meant for and, where the error tells it, why (its
// folder does not exist, writing there is not allowed, the disk is full).

#include "mfc/CString.h"

class CException;

CString SaveFailureText(const CString& path, CException* error);
