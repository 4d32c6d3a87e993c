/*
 * Fills a board's settings from the store, looking up one key at a time below a common prefix.
 * Read starts from a default-constructed BoardSettings and passes its members in as their own
 * fallbacks, so the defaults stay in the struct alone. Both readers trim the stored text and leave
 * the digits to one strict parser.
 */
#include "BoardSettings.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "generator/SettingsStore.h"

namespace {

const QString kBoardKey = kHardwareKey + QStringLiteral("Board/");
constexpr std::uint32_t kMaxAvRamMiB = 65536;
constexpr std::uint32_t kMaxDmaBufferMiB = 256;
constexpr int kMaxVersionPart = 99;  // versions are shown with two digits a part

std::optional<long long> parseWhole(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check refuses "32MB";
    // empty or overflowing text comes back as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::uint32_t readMiB(const CBtSettings& settings, const QString& name, std::uint32_t fallback, std::uint32_t lowest,
                      std::uint32_t highest) {
    const QVariant stored = settings.value(kBoardKey + name);
    if (!stored.isValid()) return fallback;
    const std::optional<long long> value = parseWhole(stored.toString().trimmed().toStdString());
    // Out of range means the fallback, not the nearest limit: with 1 to 256 allowed, "257" gives
    // the default.
    if (!value || *value < lowest || *value > highest) return fallback;
    return static_cast<std::uint32_t>(*value);
}

// "major.minor.build".
FpgaVersion readVersion(const CBtSettings& settings, const QString& name, FpgaVersion fallback) {
    const QVariant stored = settings.value(kBoardKey + name);
    if (!stored.isValid()) return fallback;
    const std::string text = stored.toString().trimmed().toStdString();
    int parts[3] = {};
    std::string_view rest = text;
    for (int i = 0; i < 3; ++i) {
        const std::size_t dot = i < 2 ? rest.find('.') : rest.size();
        if (dot == std::string_view::npos) return fallback;
        const std::optional<long long> value = parseWhole(rest.substr(0, dot));
        if (!value || *value < 0 || *value > kMaxVersionPart) return fallback;
        parts[i] = static_cast<int>(*value);
        rest = i < 2 ? rest.substr(dot + 1) : std::string_view();
    }
    return {parts[0], parts[1], parts[2]};
}

}  // namespace

BoardSettings BoardSettings::Read() {
    const CBtSettings settings;
    BoardSettings read;
    read.uAvRamMiB = readMiB(settings, QStringLiteral("AvRamSize"), read.uAvRamMiB, 0, kMaxAvRamMiB);
    read.uDmaBufferMiB = readMiB(settings, QStringLiteral("DmaBufferSize"), read.uDmaBufferMiB, 1, kMaxDmaBufferMiB);
    read.fpga[0] = readVersion(settings, QStringLiteral("Fpga0Version"), read.fpga[0]);
    read.fpga[1] = readVersion(settings, QStringLiteral("Fpga1Version"), read.fpga[1]);
    return read;
}
