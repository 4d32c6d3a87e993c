#include "ReaderError.h"

#include "generator/BtError.h"

void RaiseNoReader(std::source_location where) {
    ThrowError("m_pIAvrelo == NULL", where.file_name(), __DATE__, static_cast<int>(where.line()), false, "",
               E_POINTER);
}
