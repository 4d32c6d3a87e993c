// The script line that writes a layout page as a picture.

#include <ostream>

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "LayoutPicture.h"
#include "ScriptRunner.h"

namespace {

// The screen resolution of the pictures a person compares with the layout view.
constexpr int kLayoutPictureDpi = 96;

}  // namespace

bool ScriptRunner::writeLayout(const std::string& path, int number) {
    CLumetraApp* app = GetLumetraApp();
    CLumetraDoc* doc = app != nullptr ? app->GetActiveDocument() : nullptr;
    if (doc == nullptr) {
        m_err << "line " << number << ": no document is open\n";
        return false;
    }
    if (!LayoutPicture(*doc, 0, kLayoutPictureDpi, path)) {
        m_err << "line " << number << ": cannot write " << path << '\n';
        return false;
    }
    m_out << "layout \"" << path << "\"\n" << std::flush;
    return true;
}
