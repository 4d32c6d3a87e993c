#pragma once
// Ids of the document's template commands and of texts of the document file, and their message-map entries,
// placed inside the document's message map.

#include "DocumentFileStrings.h"
#include "win32/WinTypes.h"

namespace DocumentFileCommands {

constexpr UINT kLoadTemplate = 10021;
constexpr UINT kSaveTemplate = 10022;
constexpr UINT kSendMail = 57612;

}  // namespace DocumentFileCommands

#define LUMETRA_DOC_FILE_COMMANDS()                                                     \
    ON_COMMAND(DocumentFileCommands::kSaveTemplate, OnSaveTemplate)                     \
    ON_UPDATE_COMMAND_UI(DocumentFileCommands::kSaveTemplate, OnUpdateTemplateCommand)  \
    ON_COMMAND(DocumentFileCommands::kLoadTemplate, OnLoadTemplate)                     \
    ON_UPDATE_COMMAND_UI(DocumentFileCommands::kLoadTemplate, OnUpdateTemplateCommand)  \
    ON_COMMAND(DocumentFileCommands::kSendMail, OnFileSendMail)
