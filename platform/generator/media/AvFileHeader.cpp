/*
 * Reads the header of an AV file in one piece, decodes its fields and checks them against the size
 * of the file. ReadAvFileHeader goes from the magic to the version and texts and then to the video
 * and audio blocks, and returns at the first check that fails. The block fields may therefore be
 * used only after Valid. No state is kept between calls.
 */
#include "generator/media/AvFileHeader.h"

#include <array>
#include <cstring>
#include <limits>

#include "generator/media/ByteOrder.h"
#include "generator/media/MediaFile.h"

namespace {

// There is no terminating zero, so sizeof gives 8 and the comparison must use memcmp.
constexpr char kMagic[8] = {'P', 'A', 'V', 'E', 'X', 'A', 'V', '1'};

// Field offsets of the header.
constexpr std::size_t kVersionAt = 8;
// Four texts of 256 bytes from offset 16 end at 1040, where the video block begins; its 64 bytes
// end at 1104, where the audio block begins.
constexpr std::size_t kTextsAt = 16;
constexpr std::size_t kTextLength = 256;
constexpr std::size_t kVideoAt = 1040;
constexpr std::size_t kAudioAt = 1104;

constexpr std::uint32_t kInt32Max = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());

std::string fixedText(const std::uint8_t* p) {
    // The search stays inside the field, so an unterminated text does not run into the next one.
    const void* end = std::memchr(p, 0, kTextLength);
    // A text that fills its field is cut to leave room for the terminator of the records' copies.
    const std::size_t length = end != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - p)
                                              : kTextLength - 1;
    return std::string(reinterpret_cast<const char*>(p), length);
}

// True when [offset, offset + size) lies in the file and does not begin inside the header.
bool blockFits(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
    if (size == 0) return offset <= fileSize;
    // offset is compared first so that the subtraction cannot wrap, and offset + size is avoided
    // because it could overflow. In a file of 5000 bytes, a block at 4096 may have up to 904
    // bytes.
    return offset >= AvFileHeader::kSize && offset <= fileSize && size <= fileSize - offset;
}

}  // namespace

bool HasAvFileMagic(const CMediaFile& file) {
    char magic[sizeof kMagic] = {};
    return file.ReadAt(0, magic, sizeof magic) == sizeof magic && std::memcmp(magic, kMagic, sizeof kMagic) == 0;
}

AvFileCheck ReadAvFileHeader(const CMediaFile& file, AvFileHeader& header) {
    using namespace media_bytes;
    header = AvFileHeader{};
    std::array<std::uint8_t, AvFileHeader::kSize> raw{};
    // A file shorter than the whole header is refused even if HasAvFileMagic accepts it.
    if (file.ReadAt(0, raw.data(), raw.size()) != raw.size()) return AvFileCheck::NotAvFile;
    if (std::memcmp(raw.data(), kMagic, sizeof kMagic) != 0) return AvFileCheck::NotAvFile;

    header.version = static_cast<std::int32_t>(le32(raw.data() + kVersionAt));
    header.title = fixedText(raw.data() + kTextsAt);
    header.creator = fixedText(raw.data() + kTextsAt + kTextLength);
    header.date = fixedText(raw.data() + kTextsAt + 2 * kTextLength);
    header.comment = fixedText(raw.data() + kTextsAt + 3 * kTextLength);
    // This check stands after the texts, which OtherVersion still delivers, and before the blocks,
    // whose layout is known for version 100 only.
    if (header.version != AvFileHeader::kVersion) return AvFileCheck::OtherVersion;

    const std::uint8_t* v = raw.data() + kVideoAt;
    header.videoOffset = le64(v);
    header.frameSize = le64(v + 8);
    header.frameCount = le32(v + 16);
    header.width = le32(v + 20);
    header.height = le32(v + 24);
    header.bitsPerPixel = le32(v + 28);
    header.color = static_cast<std::int32_t>(le32(v + 32));
    header.chromaFormat = static_cast<std::int32_t>(le32(v + 36));
    header.interlaced = static_cast<std::int32_t>(le32(v + 40));
    header.variant = static_cast<std::int32_t>(le32(v + 44));
    header.structure3D = static_cast<std::int32_t>(le32(v + 48));
    header.rateNumerator = le32(v + 52);
    header.rateDenominator = le32(v + 56);
    header.singleRate = static_cast<std::int32_t>(le32(v + 60));

    const std::uint8_t* a = raw.data() + kAudioAt;
    header.audioOffset = le64(a);
    header.audioSize = le64(a + 8);
    header.samplingRate = le32(a + 16);
    header.channelCount = le32(a + 20);
    header.multichannel = static_cast<std::int32_t>(le32(a + 24));
    header.channelAllocation = static_cast<std::int32_t>(le32(a + 28));

    // The records hand these on as int32.
    for (const std::uint32_t value : {header.frameCount, header.width, header.height, header.bitsPerPixel,
                                      header.rateNumerator, header.rateDenominator, header.samplingRate,
                                      header.channelCount}) {
        if (value > kInt32Max) return AvFileCheck::NotAvFile;
    }
    // This must come before the first call of videoSize(), whose product could otherwise overflow.
    // The count is tested for zero first because it is the divisor.
    if (header.frameCount != 0 && header.frameSize > std::numeric_limits<std::uint64_t>::max() / header.frameCount)
        return AvFileCheck::NotAvFile;
    const std::uint64_t fileSize = file.Size();
    if (!blockFits(header.videoOffset, header.videoSize(), fileSize)) return AvFileCheck::NotAvFile;
    // Without audio the offset is ignored. The sum below cannot overflow, since the video block
    // was found to end within the file. Ten frames of 1000 bytes at 4096 put the earliest audio at
    // 14096.
    if (header.audioSize != 0) {
        if (!blockFits(header.audioOffset, header.audioSize, fileSize)) return AvFileCheck::NotAvFile;
        // Audio follows the frames.
        if (header.audioOffset < header.videoOffset + header.videoSize()) return AvFileCheck::NotAvFile;
    }
    return AvFileCheck::Valid;
}
