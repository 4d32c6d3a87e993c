#pragma once
// Ids of the document's template commands and of texts of the document file, and their message-map entries,
// placed inside the document's message map.

#include "win32/WinTypes.h"

namespace DocumentFileCommands {

constexpr UINT kLoadTemplate = 10021;
constexpr UINT kSaveTemplate = 10022;
constexpr UINT kSendMail = 57612;

}  // namespace DocumentFileCommands

namespace DocumentFileStrings {

constexpr UINT kTemplateFilter = 11002;
constexpr UINT kNoTemplate = 11005;
// A document whose layout could not be read in full: it opens with its records and settings.
constexpr UINT kLayoutNotRead = 11038;
// The filters of documents and of packages, each ending in "||".
constexpr UINT kDocumentFilter = 11000;
constexpr UINT kPackageFilter = 11003;
// A saved document that no mail program took: %1 is where it is.
constexpr UINT kMailNotStarted = 11039;

}  // namespace DocumentFileStrings

#define LUMETRA_DOC_FILE_COMMANDS()                                                     \
    ON_COMMAND(DocumentFileCommands::kSaveTemplate, OnSaveTemplate)                     \
    ON_UPDATE_COMMAND_UI(DocumentFileCommands::kSaveTemplate, OnUpdateTemplateCommand)  \
    ON_COMMAND(DocumentFileCommands::kLoadTemplate, OnLoadTemplate)                     \
    ON_UPDATE_COMMAND_UI(DocumentFileCommands::kLoadTemplate, OnUpdateTemplateCommand)  \
    ON_COMMAND(DocumentFileCommands::kSendMail, OnFileSendMail)
