#include "gdi/QtApplication.h"

#include <mutex>

#include <QGuiApplication>

namespace gdi::detail {

void ensureQt() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (QCoreApplication::instance()) return;
        static int argc = 3;
        static char name[] = "lumetra";
        static char platformOption[] = "-platform";
        static char platform[] = "offscreen";
        static char* argv[] = {name, platformOption, platform, nullptr};
        // Kept for the life of the process: Qt's font and painting state hangs off it.
        new QGuiApplication(argc, argv);
    });
}

}  // namespace gdi::detail
