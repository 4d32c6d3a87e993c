#include "DecoderRecords.h"

std::int32_t DecoderCommand::Consume(DecoderCommand& out) {
    if (startRequest && stopRequest) {
        return kDecoderProgrammingError;
    }
    if (startRequest) {
        running = true;
    }
    if (stopRequest) {
        running = false;
    }
    out = *this;
    startRequest = false;
    stopRequest = false;
    requestFlag = false;
    return 0;
}

bool DecoderSettings::Differs(const DecoderSettings& other) const {
    return serviceNumber != other.serviceNumber || serviceName != other.serviceName.substr(0, kMaxServiceName) ||
           pmtPid != other.pmtPid || videoPid != other.videoPid || audioPid != other.audioPid ||
           videoStreamType != other.videoStreamType || audioStreamType != other.audioStreamType ||
           packetLengthWord != other.packetLengthWord;
}

bool DecoderSettings::Set(const DecoderSettings& other) {
    if (!Differs(other)) {
        return false;
    }
    *this = other;
    serviceName = other.serviceName.substr(0, kMaxServiceName);
    changed = true;
    return true;
}

bool DecoderStatus::Differs(const DecoderStatus& other) const {
    return state != other.state || first != other.first || second != other.second || total != other.total ||
           current != other.current || percent != other.percent;
}

bool DecoderStatus::Set(const DecoderStatus& other) {
    if (!Differs(other)) {
        return false;
    }
    *this = other;
    changed = 1;
    return true;
}

DecoderStatus DecoderStatus::Take() {
    DecoderStatus copy = *this;
    changed = 0;
    return copy;
}

bool TimingMode::Differs(const TimingMode& other) const {
    return resolution != other.resolution || aspectRatio != other.aspectRatio;
}

bool TimingMode::Set(const TimingMode& other) {
    if (!Differs(other)) {
        return false;
    }
    resolution = other.resolution;
    aspectRatio = other.aspectRatio;
    changed = true;
    return true;
}
