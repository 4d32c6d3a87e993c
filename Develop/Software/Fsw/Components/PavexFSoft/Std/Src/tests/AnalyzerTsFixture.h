#pragma once
// The transport-stream fixtures described by the file reader in a private media folder.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "TempHome.h"
#include "generator/media/MediaFolder.h"
#include "generator/media/TsInfoBlock.h"
#include "generator/media/Tsrelo.h"

namespace analyzertest {

class TsFixture {
public:
    // The description block of a fixture of tools/tsfixtures; null when the reader refuses it.
    std::unique_ptr<TSRELO_TS_INFO> Describe(const std::string& fixture) {
        const std::filesystem::path media(BtMediaFolder());
        std::filesystem::create_directories(media);
        std::filesystem::copy_file(std::filesystem::path(ANALYZER_TS_FIXTURES) / fixture, media / fixture,
                                   std::filesystem::copy_options::overwrite_existing);
        ITsrelo* pReader = nullptr;
        CreateITsrelo(&pReader);
        auto info = std::make_unique<TSRELO_TS_INFO>();
        TSRELO_FILE_RECORD record{};
        const bool described = pReader != nullptr && pReader->Open(fixture.c_str(), &record) == 0 &&
                               pReader->GetInfo(record, info.get()) == 0;
        ReleaseITsrelo(&pReader);
        return described ? std::move(info) : nullptr;
    }

private:
    testing_support::TempHome m_home{"pavex-analyzer"};
};

}  // namespace analyzertest
