#include "generator/PavexError.h"

namespace PavexError {

const char* Text(int iError) {
    switch (iError) {
    case ERR_DECODER_SYNCHRONISING: return "the decoder is locking on to the stream";
    case ERR_TS_FILE_NOT_OPENED: return "the transport-stream file cannot be opened";
    case ERR_TS_FILE_NOT_READABLE: return "the transport-stream file cannot be read";
    case ERR_TS_FILE_NOT_DESCRIBED: return "the file holds no transport stream with stream tables";
    case ERR_AVPLAYER_COMPUTER_NAME:
    case ERR_AVGENERATOR_COMPUTER_NAME: return "the computer name was changed";
    case ERR_FORMAT_NOT_DELIVERABLE: return "the outputs cannot carry the format";
    case ERR_COMPUTER_NAME_REFUSED: return "the computer did not take the default name";
    case ERR_FILE_WRITE_OR_OPEN: return "a file cannot be opened or written";
    case ERR_NOT_AN_AV_FILE: return "the file is no valid AV file";
    case ERR_VIDEO_FORMAT_NOT_CARRIED: return "the outputs cannot carry the video format";
    case ERR_VIDEO_LARGER_THAN_AVRAM: return "the video is larger than the AV RAM";
    case ERR_AUDIO_DOES_NOT_FIT: return "the audio does not fit behind the video, which plays without it";
    case ERR_AVRAM_LOAD_FAILED: return "loading the AV RAM failed";
    default: return nullptr;
    }
}

}  // namespace PavexError
