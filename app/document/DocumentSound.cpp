#include "DocumentSound.h"

namespace {

DocumentSoundPlayer& Player() {
    static DocumentSoundPlayer player;
    return player;
}

}  // namespace

void SetDocumentSoundPlayer(DocumentSoundPlayer player) { Player() = std::move(player); }

void PlayDocumentSound(const CString& file) {
    if (const DocumentSoundPlayer& player = Player()) player(file);
}
