#pragma once
// The sound a document plays after new data were judged. The application installs the player at start-up
// (PlaySound with SND_FILENAME and SND_ASYNC); without one nothing is played.

#include <functional>

#include "mfc/CString.h"

// Plays the named sound file without waiting for its end.
using DocumentSoundPlayer = std::function<void(const CString& file)>;

void SetDocumentSoundPlayer(DocumentSoundPlayer player);
void PlayDocumentSound(const CString& file);
