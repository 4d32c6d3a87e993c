#include "StreamTypeTable.h"

namespace {

using K = StreamKind;

// Types 1 to 27 follow the ISO/IEC 13818-1 stream_type numbering; 28 and above are our own codes.
constexpr StreamTypeEntry kStreamTypes[] = {
    {0, K::None, "---"},
    {1, K::Video, "MPEG-1"},
    {2, K::Video, "MPEG-2"},
    {3, K::Audio, "MPEG-1"},
    {4, K::Audio, "MPEG-2"},
    {5, K::Other, "PRIVATE SECTION"},
    {6, K::Other, "PES PRIVATE DATA"},
    {7, K::Other, "MHEG ISO IEC13522"},
    {8, K::Other, "DSM CC ISO IEC13818.1"},
    {9, K::Other, "ATM SPECIFIC ITU T REC H222.1"},
    {10, K::Other, "DSM CC ISO IEC 13818.6 TYPE A"},
    {11, K::Other, "DSM CC ISO IEC 13818.6 TYPE B"},
    {12, K::Other, "DSM CC ISO IEC 13818.6 TYPE C"},
    {13, K::Other, "DSM CC ISO IEC 13818.6 TYPE D"},
    {14, K::Other, "AUXILIARY ISO IEC 13818.1"},
    {15, K::Other, "AUDIO ADTS ISO IEC 13818.1"},
    {16, K::Other, "VISUAL ISO IEC 14496.2"},
    {17, K::Other, "AUDIO LATM ISO IEC 14496.3"},
    {18, K::Other, "PES FLEX MUX ISO IEC 14496.1"},
    {19, K::Other, "SECTION FLEX MUX ISO IEC 14496.1"},
    {20, K::Other, "SYNCH DOWNLOAD PROTOCOL ISO IEC 13818.6"},
    {21, K::Other, "PES METADATA"},
    {22, K::Other, "SECTION METADATA"},
    {23, K::Other, "DATA CAROUSEL METADATA"},
    {24, K::Other, "OBJECT CAROUSEL METADATA"},
    {25, K::Other, "SYNCHRONIZED DOWNLOAD PROTOCOL METADATA"},
    {26, K::Other, "IPMP STREAM ISO IEC 13818.11"},
    {27, K::Video, "H.264/AVC"},
    {28, K::Other, "IPMP STREAM"},
    {29, K::Other, "USER PRIVATE"},
    {30, K::Other, "DVB VBI DATA"},
    {31, K::Other, "DVB VBI TELETEXT"},
    {32, K::Other, "DVB TELETEXT"},
    {33, K::Other, "DVB SUBTITLING"},
    {34, K::Other, "DVB DATA BROADCAST"},
    {35, K::Other, "DVB H"},
    {36, K::Audio, "DVB AC3"},
    {37, K::Other, "DVB APPLICATION SIGNALLING"},
    {38, K::Audio, "DVB AC3 ENHANCED"},
    {39, K::Audio, "DVB DTS"},
    {40, K::Audio, "DVB AAC"},
    {41, K::Audio, "ATSC AC3"},
    {42, K::Audio, "ATSC AC3 ENHANCED"},
    {43, K::Other, "ATSC PIT"},
    {44, K::Video, "SCTE MPEG-2"},
    {45, K::Audio, "SCTE AC3"},
    {46, K::Audio, "SCTE AC3 ENHANCED"},
};
static_assert(sizeof(kStreamTypes) / sizeof(kStreamTypes[0]) == 47);

}  // namespace

const StreamTypeEntry* FindStreamType(std::uint32_t type) {
    for (const StreamTypeEntry& entry : kStreamTypes) {
        if (entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}
