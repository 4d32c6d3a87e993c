#include "gdi/TextAdvance.h"

#include <unordered_map>

#include <QFontMetricsF>
#include <QHash>

namespace gdi::detail {

namespace {

// Enough for every label of a busy window; cleared whole when full, so that it never grows without bound.
constexpr std::size_t kKeptWidths = 4096;

struct Key {
    QString font;
    QString text;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const { return qHash(key.font) ^ (qHash(key.text) * 31u); }
};

}  // namespace

double textAdvance(const QFont& font, const QString& text) {
    if (text.isEmpty()) return 0;
    thread_local std::unordered_map<Key, double, KeyHash> widths;
    Key key{font.key(), text};
    if (const auto found = widths.find(key); found != widths.end()) return found->second;
    if (widths.size() >= kKeptWidths) widths.clear();
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    widths.emplace(std::move(key), width);
    return width;
}

}  // namespace gdi::detail
