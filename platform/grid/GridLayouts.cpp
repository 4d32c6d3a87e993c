// The store of named grid layouts.

#include "grid/GridLayouts.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace {

// The lock guards the map and the layouts it owns; callers only ever get copies, so no pointer
// into the store leaves it.
struct LayoutStore {
    std::mutex lock;
    std::map<std::string, std::unique_ptr<CGXGridParam>> layouts;
};

// The local static is built on the first call, and the language makes that safe when several
// threads arrive at once.
LayoutStore& store() {
    static LayoutStore instance;
    return instance;
}

// Data and settings; a selection belongs to a grid on show, not to its layout.
void copyLayout(const CGXGridParam& from, CGXGridParam& to) {
    // A setting that is not listed here keeps the default of the new object, so a setting added
    // later needs its own line.
    to.GetData() = from.GetData();
    to.SetListBoxMode(from.GetListBoxMode());
    to.EnableSelection(from.IsSelectionEnabled());
    to.SetNumberedRowHeaders(from.GetNumberedRowHeaders());
    to.SetNumberedColHeaders(from.GetNumberedColHeaders());
    to.EnableTrackRowHeight(from.IsTrackRowHeight());
    to.EnableTrackColWidth(from.IsTrackColWidth());
    to.EnableMoveRows(from.IsMoveRows());
    to.EnableMoveCols(from.IsMoveCols());
    to.SetActivateCellOnClick(from.GetActivateCellOnClick());
    to.SetUndoLimit(from.GetUndoLimit());
}

}  // namespace

void GXStoreGridLayout(LPCTSTR pszName, const CGXGridParam& layout) {
    if (!pszName || !*pszName) return;
    // Copying before the lock is taken keeps the lock short, and a copy that throws leaves the
    // earlier layout in place.
    auto copy = std::make_unique<CGXGridParam>();
    copyLayout(layout, *copy);
    LayoutStore& s = store();
    const std::lock_guard<std::mutex> guard(s.lock);
    s.layouts[pszName] = std::move(copy);
}

void GXRemoveGridLayout(LPCTSTR pszName) {
    if (!pszName) return;
    LayoutStore& s = store();
    const std::lock_guard<std::mutex> guard(s.lock);
    s.layouts.erase(pszName);
}

CGXGridParam* GXCreateGridParamFromLayout(LPCTSTR pszName) {
    if (!pszName || !*pszName) return nullptr;
    LayoutStore& s = store();
    const std::lock_guard<std::mutex> guard(s.lock);
    const auto found = s.layouts.find(pszName);
    if (found == s.layouts.end()) return nullptr;
    // The copy is made under the lock, since another thread could replace or erase the stored
    // layout meanwhile.
    auto param = std::make_unique<CGXGridParam>();
    copyLayout(*found->second, *param);
    return param.release();
}
