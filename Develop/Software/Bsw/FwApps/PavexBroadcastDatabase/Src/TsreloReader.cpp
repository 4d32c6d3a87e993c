#include "TsreloReader.h"

#include "ReaderError.h"

TsreloReader::TsreloReader(const char* callerFile, int callerLine) {
    CreateITsrelo(&m_pITsrelo);
    if (m_pITsrelo == nullptr) RaiseNoReader(ReaderCaller{callerFile, callerLine});
}

TsreloReader::~TsreloReader() {
    ReleaseITsrelo(&m_pITsrelo);
}
