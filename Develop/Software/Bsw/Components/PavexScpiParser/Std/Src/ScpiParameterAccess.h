#pragma once
// The accessors through which every command reads or writes one parameter of the database: each returns
// an SCPI error number (0 success). A disabled parameter (enable state 6) is left untouched and gives 67,
// a missing partner -100; a refusal of the database gives -222 (out of range), -221 (not changeable) or
// -100, and its transaction is dropped unfinished.

#include <string>

#include "CMnemonicTable.h"
#include "CScpiResponseMessage.h"
#include "ScpiDbAccess.h"
#include "generator/CSmartPtr.h"
#include "generator/database/DatabaseInterfaces.h"
#include "generator/scpi/ScpiInterfaces.h"

int GetEnumAsBool(ScpiPartner partner, const char* path, CScpiResponseMessage message);
int GetEnumAvailable(ScpiPartner partner, const char* path, CScpiResponseMessage message);
int GetEnumValue(ScpiPartner partner, const char* path, CScpiResponseMessage message);
int GetEnumMnemonic(const CMnemonicTable& table, ScpiPartner partner, const char* path, CScpiResponseMessage message);
int GetInt32(ScpiPartner partner, const char* path, CScpiResponseMessage message);
int GetDouble(ScpiPartner partner, const char* path, CScpiResponseMessage message);
// The parameter's MINimum, MAXimum or DEFault, written as GetInt32 and GetDouble write the value; another
// mnemonic -141, another kind of parameter -100.
int GetInt32Limit(ScpiPartner partner, const char* path, const BT_SCPI_PARAMETER& parameter,
                  CScpiResponseMessage message);
int GetDoubleLimit(ScpiPartner partner, const char* path, const BT_SCPI_PARAMETER& parameter,
                   CScpiResponseMessage message);
int GetString(ScpiPartner partner, const char* path, CScpiResponseMessage message);
// The text of a string parameter, for a handler that chooses its answer from it.
int ReadString(ScpiPartner partner, const char* path, std::string& text);
int GetStringArrayElement(ScpiPartner partner, const char* path, long index, CScpiResponseMessage message);

int SetEnumValue(ScpiPartner partner, const char* path, long value);
// scpi: the tree's spelling of a mnemonic (null or not in the table: -141, but the write transaction is
// still finished).
int SetEnumMnemonic(const CMnemonicTable& table, ScpiPartner partner, const char* path, const char* scpi);
// A number (non-zero gives 1) or the mnemonic ON or OFF.
int SetBoolean(const CMnemonicTable& table, ScpiPartner partner, const char* path, const BT_SCPI_PARAMETER& parameter);
int SetInt32(ScpiPartner partner, const char* path, long value);
// A number (its text as typed, wrapping as a 32-bit unsigned reading does) or MINimum, MAXimum, DEFault.
int SetInt32Limit(ScpiPartner partner, const char* path, const BT_SCPI_PARAMETER& parameter);
// A number with its unit, or MINimum, MAXimum, DEFault; written in range mode 2, which refuses values
// outside the limits.
int SetDouble(ScpiPartner partner, const char* path, const BT_SCPI_PARAMETER& parameter);
int SetString(ScpiPartner partner, const char* path, const char* text);

// The same settings inside a write transaction the caller opened and finishes; a refusal of the
// database is thrown on to the caller (CDbAccessResult*), which decides what becomes of the transaction.
int SetEnumMnemonicIn(const CMnemonicTable& table, const CDbTaBase& transaction, const char* path, const char* scpi);
int SetInt32LimitIn(const CDbTaBase& transaction, const char* path, const BT_SCPI_PARAMETER& parameter);
int SetStringIn(const CDbTaBase& transaction, const char* path, const char* text);
