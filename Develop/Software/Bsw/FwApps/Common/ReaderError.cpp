/*
 * Throws the platform error with the file and line the caller passed in; the date is this source's
 * build date.
 */
#include "ReaderError.h"

#include "generator/BtError.h"

void RaiseNoReader(ReaderCaller where) {
    ThrowError("m_pIAvrelo == NULL", where.file, __DATE__, where.line, false, "", E_POINTER);
}
