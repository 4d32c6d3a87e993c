/*
 * Carries text both ways between the platform's clipboard and Qt's, through two callbacks given to
 * the win32 clipboard as a bridge. One publishes the program's text, the other hands over foreign
 * text, and a Qt signal marks when there may be some. They share one static state, whose
 * publishing flag keeps the callbacks and the signal from reacting to the publishing itself.
 */
#include "ui/ScreenClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstring>
#include <memory>
#include <string>

#include "ui/ScreenSession.h"
#include "win32/Clipboard.h"

namespace ui::detail {

namespace {

// What the desktop's clipboard held when last looked at, and whether another program has copied since.
struct Shared {
    QString lastSeen;
    bool changedOutside = true;
    bool publishing = false;
    QMetaObject::Connection watch;
};

Shared& shared() {
    static Shared state;
    return state;
}

void changed() {
    Shared& state = shared();
    if (state.publishing) return;
    // What the program put there is read back without taking in the desktop's text first.
    state.publishing = true;
    if (!OpenClipboard(nullptr)) {
        state.publishing = false;
        return;
    }
    std::string text;
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        if (const auto* bytes = static_cast<const char*>(GlobalLock(block))) {
            // The length is bounded by the block's size, so text without a terminating zero is not
            // read past its end.
            text.assign(bytes, strnlen(bytes, GlobalSize(block)));
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    // Without a CF_TEXT block the text is empty, and the desktop's text is replaced by that.
    state.lastSeen = qtText(text);
    QGuiApplication::clipboard()->setText(state.lastSeen);
    state.changedOutside = false;
    state.publishing = false;
}

bool incoming(std::string& text) {
    Shared& state = shared();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (state.publishing || !state.changedOutside || clipboard->ownsClipboard()) return false;
    // Cleared before the text is judged, so empty or already seen text is not fetched again until
    // the next outside change.
    state.changedOutside = false;
    const QString now = clipboard->text();
    if (now.isEmpty() || now == state.lastSeen) return false;
    state.lastSeen = now;
    text = systemText(now);
    return true;
}

}  // namespace

void installScreenClipboard() {
    Shared& state = shared();
    // Text already on the desktop before the start counts as new, since no signal will announce
    // it.
    state.changedOutside = true;
    state.watch = QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, [](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !shared().publishing) shared().changedOutside = true;
    });
    win32::setClipboardBridge({&changed, &incoming});
}

void removeScreenClipboard() {
    win32::setClipboardBridge({});
    QObject::disconnect(shared().watch);
}

}  // namespace ui::detail
