// What the AV generator publishes on its timer: command status and progress, current frame, EDIDs.
#include "CAVGenerator.h"

void CAVGenerator::OnTimer() {
    if (!m_bActive) return;
    ++m_iTickCount;
    if (!IsCurrent()) return;

    const CAVGeneratorIo::Status status = m_hardware.TakeCommandStatus();
    const CAVGeneratorIo::Status progress = m_hardware.TakeProgress();
    std::int32_t published = 0;
    {
        CSectionLock lock(m_binding.Lock());
        published = m_binding.m_command.lastStatus;
    }
    // A status the application wrote itself in the meantime is corrected as well.
    if (status.changed || status.value != published) {
        if (status.value == CAVGeneratorIo::kLoading) {
            m_binding.WriteProgress(progress.value);
            m_binding.WriteCommandStatus(status.value);
        } else {
            m_binding.WriteCommandStatus(status.value);
            m_binding.WriteProgress(progress.value);
        }
    } else if (progress.changed) {
        m_binding.WriteProgress(progress.value);
    }

    const CAVGeneratorIo::Status frame = m_hardware.TakeCurrentFrame();
    if (frame.changed) m_binding.WriteCurrentFrame(frame.value);

    PublishEdid(true);
    PublishEdid(false);
}

void CAVGenerator::PublishEdid(bool bHdmi) {
    CInterfaceSettingsIo& interfaces = m_hardware.GetInterfaces();
    if (!(bHdmi ? interfaces.IsHdmiEdidChanged() : interfaces.IsVgaEdidChanged())) return;
    // Taken and acknowledged in one step: an EDID the outputs read while this one is being written keeps
    // its mark and is published at the next tick instead of being acknowledged unseen.
    EdidText text;
    EdidBytes bytes;
    if (bHdmi) {
        interfaces.GetHdmiEdidText(&text, true);
        interfaces.GetHdmiEdidBytes(&bytes, true);
    } else {
        interfaces.GetVgaEdidText(&text, true);
        interfaces.GetVgaEdidBytes(&bytes, true);
    }
    if (text.m_bChanged) {
        if (bHdmi) {
            m_binding.WriteHdmiEdidText(text.Text().c_str());
        } else {
            m_binding.WriteVgaEdidText(text.Text().c_str());
        }
    }
    if (bytes.m_bChanged) {
        if (bHdmi) {
            m_binding.WriteHdmiEdidBytes(bytes.Bytes().data(), bytes.Length());
        } else {
            m_binding.WriteVgaEdidBytes(bytes.Bytes().data(), bytes.Length());
        }
    }
}
