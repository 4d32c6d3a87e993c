#include "gdi/QtApplication.h"

#include <clocale>
#include <mutex>
#include <string>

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
        // Kept for the life of the process: Qt's font and painting state hangs off it. Qt sets the process
        // locale from the environment; the process keeps the one it had.
        const std::string locale = std::setlocale(LC_ALL, nullptr);
        new QGuiApplication(argc, argv);
        std::setlocale(LC_ALL, locale.c_str());
    });
}

}  // namespace gdi::detail
