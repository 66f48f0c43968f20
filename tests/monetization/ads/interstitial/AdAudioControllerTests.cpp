// The music pause around a full-screen ad.
#include <gtest/gtest.h>

#include <vector>

#include "InterstitialTestRig.h"

namespace ads_interstitial_tests {
namespace {

// The applied list holds each state sent to the music, in order. With the setting off it must stay
// empty: neither a pause nor a resume is sent.
TEST(AdAudioControllerTest, MusicIsOffDuringAnAdAndBackOnlyIfItWasOn) {
    enum class End { Watched, Refused, StoppedTwice };
    struct Case {
        const char* name;
        bool musicOn;
        End end;
        std::vector<bool> applied;
    };
    const Case cases[] = {
        {"music off stays off", false, End::Watched, {}},
        {"music on, watched", true, End::Watched, {false, true}},
        {"music on, refused", true, End::Refused, {false, true}},
        {"a second stop changes nothing", true, End::StoppedTwice, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InterstitialTestRig rig;
        rig.music.stored = c.musicOn;
        rig.adapter.refuse = c.end == End::Refused;
        bool done = false;
        rig.Interstitials().ShowInterstitial("game/level_leave", [&done] { done = true; });
        rig.Frames(2);
        // A refused show has already paused and resumed within the two frames, so the halfway
        // state can only be checked for the other endings.
        if (c.end != End::Refused) {
            EXPECT_EQ(rig.music.applied, c.musicOn ? std::vector<bool>{false} : std::vector<bool>{});
            rig.adapter.Answer(true);
        }
        if (c.end == End::StoppedTwice) {
            // A repeated stop arrives after the music is back. A resume that did not remember it
            // was done would append a second true.
            rig.Facade().VideoAdPlayingStatusChanged.Invoke(EAdType::INTERSTITIAL, false);
        }
        rig.Frames(2);
        EXPECT_TRUE(done);
        EXPECT_EQ(rig.music.applied, c.applied);
    }
}

}  // namespace
}  // namespace ads_interstitial_tests
