/*
 * Keeps one independent flag for each optional function of a model, written through setters and
 * read back through the matching queries. Nothing is enforced here: code that offers a function
 * has to ask for its flag first.
 */
#pragma once
// The functions a model offers besides measuring and calibrating.

class InstrumentCapability {
public:
    InstrumentCapability() = default;
    InstrumentCapability(const InstrumentCapability&) = default;
    InstrumentCapability& operator=(const InstrumentCapability&) = default;
    virtual ~InstrumentCapability();

    void setReflectanceEnable(bool enable) { m_reflectance = enable; }
    bool isReflectanceMode() const { return m_reflectance; }
    // The target flag comes first.
    void setUploadData(const bool& target, const bool& sample) {
        // Both parameters are bool, so swapped arguments compile without complaint. A call with
        // (true, false) allows the upload of targets and not of samples, and each call overwrites
        // both flags.
        m_uploadTarget = target;
        m_uploadSample = sample;
    }
    bool isUploadSample() const { return m_uploadSample; }
    bool isUploadTarget() const { return m_uploadTarget; }
    // Downloading has a flag for targets only.
    void setDownloadData(const bool& enable) { m_downloadTarget = enable; }
    bool isDownloadTarget() const { return m_downloadTarget; }
    void setOptionEnable(const bool& enable) { m_option = enable; }
    bool isOptionEnable() const { return m_option; }
    void setRemoteEnable(const bool& enable) { m_remote = enable; }
    bool isRemoteEnable() const { return m_remote; }
    void setDeleteData(const bool& enable) { m_deleteData = enable; }
    bool isDeleteData() const { return m_deleteData; }
    void setUvAdjustEnable(const bool& enable) { m_uvAdjust = enable; }
    bool isUvAdjust() const { return m_uvAdjust; }
    void setOpacityModeEnable(const bool& enable) { m_opacity = enable; }
    bool isOpacityMode() const { return m_opacity; }

private:
    // Every function starts as not offered, so a model has to switch on what it supports.
    bool m_reflectance = false;
    bool m_uploadSample = false;
    bool m_uploadTarget = false;
    bool m_downloadTarget = false;
    bool m_option = false;
    bool m_remote = false;
    bool m_deleteData = false;
    bool m_uvAdjust = false;
    bool m_opacity = false;
};
