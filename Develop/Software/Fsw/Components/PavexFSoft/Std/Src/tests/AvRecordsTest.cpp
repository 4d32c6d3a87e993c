/*
 * Checks the stored interface settings: how an update detects which groups of fields differ, and
 * how setters normalise their input. Update returns only the bits of the present change, while the
 * record's mask collects bits until SetChanged or SetAllChanged clears it. The tests therefore
 * check the return value and the mask separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CDBInterfaceSettings.h"

namespace {

TEST(AvVideoRecord, UpdateOrsTheBitsOfTheGroupsThatDiffer) {
    // Both records start from the same defaults, so the height set below is the only difference.
    AvVideoRecord stored;
    AvVideoRecord incoming;
    incoming.height = 1080;
    EXPECT_EQ(stored.Update(incoming), AvVideoRecord::kContentChanged);
    EXPECT_EQ(stored.changeMask, 1);

    // A frame-rate change sets only bit 1 and keeps the earlier bit.
    AvVideoRecord faster = stored;
    faster.frameRate = 60000;
    EXPECT_EQ(stored.Update(faster), AvVideoRecord::kFrameRateChanged);
    EXPECT_EQ(stored.changeMask, 1 | 2);
    EXPECT_EQ(stored.frameRate, 60000);

    // Copied from the stored record, so only the chroma format differs. The colour bit is 4, and
    // 1, 2 and 4 together make the mask 7.
    AvVideoRecord colour = stored;
    colour.chromaFormat = 444;
    EXPECT_EQ(stored.Update(colour), AvVideoRecord::kColourChanged);
    EXPECT_EQ(stored.changeMask, 7);

    stored.SetChanged(false);
    // Copied after the mask was cleared, which leaves the mask value set below as the only
    // difference. It must neither count as a change nor be taken over.
    AvVideoRecord same = stored;
    same.changeMask = 5;  // the mask itself is no content
    EXPECT_EQ(stored.Update(same), 0);
    EXPECT_EQ(stored.changeMask, 0);
}

TEST(AvVideoRecord, CompletenessAndBitsPerComponent) {
    AvVideoRecord video;
    EXPECT_FALSE(video.IsComplete());
    video.height = 1080;
    video.width = 1920;
    // Height and width are not enough; the record is complete only once the frame rate is known as
    // well.
    EXPECT_FALSE(video.IsComplete());
    video.frameRate = 60000;
    EXPECT_TRUE(video.IsComplete());

    struct Case {
        int bitsPerPixel;
        int chroma;
        int bits;
    };
    // 422 carries two components per pixel and 444 three, so 24 bits give 12 or 8. The pair 48 and
    // 444 is stored as 8, not 16.
    const std::vector<Case> cases = {{16, 422, 8}, {24, 422, 12}, {24, 444, 8}, {30, 444, 10},
                                     {36, 444, 12}, {48, 444, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bitsPerPixel) + "/" + std::to_string(c.chroma));
        video.SetBitsPerComponent(c.bitsPerPixel, c.chroma);
        EXPECT_EQ(video.bitsPerComponent, c.bits);
    }
}

TEST(AvAudioRecord, UpdateBitsPerFieldGroup) {
    struct Case {
        const char* name;
        void (*change)(AvAudioRecord&);
        int bit;
    };
    // Each lambda changes one field of a default record, so exactly one bit may come back.
    // Changing the eighth frequency shows that the comparison reaches the end of that array.
    const std::vector<Case> cases = {
        {"size", [](AvAudioRecord& a) { a.audioSize = 4; }, 1},
        {"mode", [](AvAudioRecord& a) { a.mode = 2; }, 2},
        {"rate", [](AvAudioRecord& a) { a.samplingRate = 44100; }, 4},
        {"multichannel", [](AvAudioRecord& a) { a.multichannel = 1; }, 8},
        {"resolution", [](AvAudioRecord& a) { a.resolution = 24; }, 16},
        {"frequency 8", [](AvAudioRecord& a) { a.frequencies[7] = 440; }, 32},
        {"spare", [](AvAudioRecord& a) { a.spare = 0; }, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AvAudioRecord stored;
        // An earlier change is already pending, so the test can tell the returned bit from the
        // collected mask: a mode change returns 2 but leaves 3.
        stored.changeMask = 1;
        AvAudioRecord incoming;
        c.change(incoming);
        EXPECT_EQ(stored.Update(incoming), c.bit);
        EXPECT_EQ(stored.changeMask, 1 | c.bit);
    }
}

TEST(AvAudioRecord, ModesChannelsAndSamplingRates) {
    struct ModeCase {
        int mode;
        int multichannel;
        int storedMode;
        int channels;
    };
    // Modes outside the accepted range, here 12 and -3, are stored as 1. Modes 3 and 11 give 8
    // channels, as does mode 5 with multichannel set; modes 0 and 4 give 2.
    const std::vector<ModeCase> modes = {{0, 0, 0, 2},  {1, 0, 1, 2},  {3, 0, 3, 8},  {4, 0, 4, 2},
                                         {5, 1, 5, 8},  {11, 0, 11, 8}, {12, 0, 1, 2}, {-3, 0, 1, 2}};
    for (const ModeCase& c : modes) {
        SCOPED_TRACE(c.mode);
        AvAudioRecord audio;
        audio.multichannel = c.multichannel;
        audio.SetMode(c.mode);
        EXPECT_EQ(audio.mode, c.storedMode);
        EXPECT_EQ(audio.channelCount, c.channels);
    }

    AvAudioRecord audio;
    audio.channelCount = 6;
    audio.UpdateChannelCount();  // mode 1 keeps the file's count
    EXPECT_EQ(audio.channelCount, 6);

    struct RateCase {
        int in;
        int stored;
    };
    // Rates that are not supported, such as 22050 and 0, become 48000, while supported ones are
    // kept.
    for (const RateCase& c : std::vector<RateCase>{{22050, 48000}, {0, 48000}, {176400, 176400}, {32000, 32000}}) {
        SCOPED_TRACE(c.in);
        audio.SetSamplingRateHz(c.in);
        EXPECT_EQ(audio.samplingRate, c.stored);
    }
    // Codes 1 and 2 select 32000 and 44100; the others tried, 0 and 9, fall back to 48000.
    for (const RateCase& c : std::vector<RateCase>{{1, 32000}, {2, 44100}, {0, 48000}, {9, 48000}}) {
        SCOPED_TRACE(c.in);
        audio.SetSamplingRateCode(c.in);
        EXPECT_EQ(audio.samplingRate, c.stored);
    }
}

TEST(CDBInterfaceSettings, InterfaceRecordsMarkChangesAndBoundTheText) {
    CDBInterfaceSettings settings;
    // An exact copy, so the first Update has nothing to report. The later one gets 300 characters
    // and must cut them to the limit while still marking the record changed.
    HdmiInterfaceRecord hdmi = settings.m_hdmi;
    EXPECT_FALSE(settings.m_hdmi.Update(hdmi));
    hdmi.text = std::string(300, 'x');
    EXPECT_TRUE(settings.m_hdmi.Update(hdmi));
    EXPECT_EQ(settings.m_hdmi.text.size(), HdmiInterfaceRecord::kMaxText);
    EXPECT_TRUE(settings.m_hdmi.changed);

    // The value is on and the changed mark off, so a mark found later must come from the update
    // itself.
    SwitchRecord on{true, false};
    EXPECT_FALSE(settings.CompositePairChanged());
    // The first switch is passed back unchanged, so a difference in the second alone must mark the
    // pair.
    EXPECT_TRUE(settings.UpdateCompositePair(settings.m_macrovision, on));
    EXPECT_TRUE(settings.CompositePairChanged());
    EXPECT_TRUE(settings.m_ntscPedestal.value);

    // Marks every group at once: three video bits add up to 7 and seven audio bits to 127.
    settings.SetAllChanged(true);
    EXPECT_EQ(settings.m_video.changeMask, 7);
    EXPECT_EQ(settings.m_audio.changeMask, 127);
    EXPECT_TRUE(settings.m_scart.changed && settings.m_transportStream.changed && settings.m_rgbSync.changed);
    settings.SetAllChanged(false);
    EXPECT_FALSE(settings.m_hdcp.changed || settings.m_componentColour.changed || settings.m_hdmi.changed);

    // Equality has to hold for a plain copy, as it compares the whole settings object.
    CDBInterfaceSettings copy = settings;
    EXPECT_EQ(copy, settings);
}

}  // namespace
