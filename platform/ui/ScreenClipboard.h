#pragma once
// Inside the platform only: the clipboard of the desktop and the platform's clipboard as one, for text.
// Text the program copies goes on the desktop's clipboard when the clipboard is closed; text another
// program copies comes onto the platform's clipboard the next time the program looks at it.

namespace ui::detail {

void installScreenClipboard();
void removeScreenClipboard();

}  // namespace ui::detail
