#pragma once
// Ids of the document's template and mail commands and their texts, and their message-map entries,
// placed inside the document's message map.

#include "win32/WinTypes.h"

namespace DocumentFileCommands {

constexpr UINT kLoadTemplate = 10021;
constexpr UINT kSaveTemplate = 10022;
constexpr UINT kSendMail = 57612;

}  // namespace DocumentFileCommands

namespace DocumentFileStrings {

constexpr UINT kDocumentFilter = 11000;
constexpr UINT kTemplateFilter = 11002;
constexpr UINT kPackageFilter = 11003;
constexpr UINT kNoTemplate = 11005;
constexpr UINT kConversionFailed = 11008;
constexpr UINT kUnreadableTemplate = 11009;
// Before and after the names of the documents a conversion wrote.
constexpr UINT kConvertedIntro = 11028;
constexpr UINT kConvertedChoice = 11029;
constexpr UINT kOtherConditions = 11036;
// Where the sent document was saved, when no mail program takes it ("%1" the path).
constexpr UINT kMailNotSent = 11037;

}  // namespace DocumentFileStrings

#define LUMETRA_DOC_FILE_COMMANDS()                                                     \
    ON_COMMAND(DocumentFileCommands::kSaveTemplate, OnSaveTemplate)                     \
    ON_UPDATE_COMMAND_UI(DocumentFileCommands::kSaveTemplate, OnUpdateTemplateCommand)  \
    ON_COMMAND(DocumentFileCommands::kLoadTemplate, OnLoadTemplate)                     \
    ON_UPDATE_COMMAND_UI(DocumentFileCommands::kLoadTemplate, OnUpdateTemplateCommand)
