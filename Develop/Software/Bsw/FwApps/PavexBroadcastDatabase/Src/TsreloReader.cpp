#include "TsreloReader.h"

#include "ReaderError.h"

TsreloReader::TsreloReader(std::source_location where) {
    CreateITsrelo(&m_pITsrelo);
    if (m_pITsrelo == nullptr) RaiseNoReader(where);
}

TsreloReader::~TsreloReader() {
    ReleaseITsrelo(&m_pITsrelo);
}
