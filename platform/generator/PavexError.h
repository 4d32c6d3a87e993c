#pragma once
// The error numbers the generator applications signal through PavexCommon.

namespace PavexError {

enum ERR_e : int {
    ERR_NONE = 0,
    ERR_DECODER_SYNCHRONISING = 303500,       // steady while the decoder locks on
    ERR_TS_FILE_NOT_OPENED = 303510,          // transport-stream file: any other open failure
    ERR_TS_FILE_NOT_READABLE = 303511,        // transport-stream file: the reader's 303039
    ERR_TS_FILE_NOT_DESCRIBED = 303512,       // transport-stream file: the reader's 303041
    ERR_AVPLAYER_COMPUTER_NAME = 303545,      // the computer name changed (AV player)
    ERR_FORMAT_NOT_DELIVERABLE = 303546,      // the format cannot be put out
    ERR_COMPUTER_NAME_REFUSED = 303547,       // the computer did not take the default name
    ERR_FILE_WRITE_OR_OPEN = 303750,          // a file could not be written or opened
    ERR_NOT_AN_AV_FILE = 303752,              // the file is no valid AV file
    ERR_AVGENERATOR_COMPUTER_NAME = 303753,   // the computer name changed (AV generator)
    ERR_VIDEO_FORMAT_NOT_CARRIED = 303754,    // the outputs cannot carry the video format
    ERR_VIDEO_LARGER_THAN_AVRAM = 303756,     // the video does not fit into the AV RAM
    ERR_AUDIO_DOES_NOT_FIT = 303757,          // the audio does not fit behind the video
    ERR_AVRAM_LOAD_FAILED = 303758,           // loading the AV RAM failed
};

// What the error means, in a few words ("the outputs cannot carry the video format"); null for a number
// that is none of the above.
const char* Text(int iError);

}  // namespace PavexError
