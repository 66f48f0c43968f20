// The albums' tutorial starter: it offers its tutorial only to a player with an album who has never
// seen the album rules and whose next pack is the album's start pack, and the base starter's own
// rules (enabled, nothing running, not finished) hold on top.
#include "albums/ui/tutorial/AlbumsTutorialStarter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/data/AlbumsPrefsProvider.h"
#include "albums/core/generation/AlbumGeneratorController.h"
#include "albums/core/packs/AlbumsStickerPackQueueStorage.h"
#include "albums/core/support/AlbumsPacksRig.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"

namespace albums_testing {
namespace {

using brevok::App::Albums::Tutorials::AlbumsTutorialStarter;
using brevok::App::Albums::Tutorials::AlbumsTutorialStarterConfig;
using Dravik::Tutorials::TutorialConfig;

// Nothing in these tests fires the "done" trigger, so a started tutorial keeps running until the
// test itself moves it on.
TutorialConfig OneStep(std::string id) {
    TutorialConfig::TutorialStep step;
    step._id = "only";
    step._endTrigger._id = "done";
    return TutorialConfig(std::move(id), {step});
}

// Each refused case breaks one condition of the starting case, so a failure names the rule that
// was lost.
TEST(AlbumsTutorialStarterTest, StartsOnlyForANewAlbumPlayerWhoseNextPackIsTheStartPack) {
    // What the tutorial system has been through before the starter is asked.
    enum class Before { Nothing, OtherRunning, Finished };
    struct Case {
        const char* name;
        bool enabled;
        bool rulesShown;
        bool hasAlbum;
        // Head first; the rig's album row has the start pack "start".
        std::vector<std::string> queue;
        Before before;
        bool starts;
    };
    const Case cases[] = {
        {"the start pack at the head: starts", true, false, true, {"start", "daily"}, Before::Nothing, true},
        {"the rules were shown on the album screen", true, true, true, {"start"}, Before::Nothing, false},
        {"no album yet", true, false, false, {"start"}, Before::Nothing, false},
        {"the start pack behind a battle reward's pack",
         true,
         false,
         true,
         {"daily", "start"},
         Before::Nothing,
         false},
        {"no pack waits", true, false, true, {}, Before::Nothing, false},
        {"switched off", false, false, true, {"start"}, Before::Nothing, false},
        {"another tutorial runs", true, false, true, {"start"}, Before::OtherRunning, false},
        {"finished before", true, false, true, {"start"}, Before::Finished, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case keeps the album, the shown-rules flag, the queue and the stored
        // tutorial progress from leaking into the next one.
        AlbumsPacksRig rig(MakeConfig(2, 4), MakeContainer(2, 2, {2, 1, 1, 0, 0}));
        rig.Start();
        if (c.hasAlbum) {
            rig.Get<Albums::AlbumGeneratorController>().GenerateRuntimeData(rig.clock.now);
        }
        if (c.rulesShown) {
            rig.Get<Albums::AlbumsPrefsProvider>().MarkInfoAsShown(true);
        }
        // Packs are added in list order, so the first entry becomes the head: {"daily", "start"}
        // leaves "start" waiting in second place.
        for (const std::string& packId : c.queue) {
            rig.Get<Albums::AlbumsStickerPackQueueStorage>().Add(packId, true, false);
        }
        // "other" is there only to occupy the tutorial system in the OtherRunning case.
        const Dravik::Tutorials::TutorialsConfigs configs({OneStep("albums_open_pack"), OneStep("other")});
        Dravik::Tutorials::TutorialStepSystem steps;
        Dravik::Tutorials::TutorialSystem tutorials(configs, steps, rig.store);
        if (c.before == Before::OtherRunning) {
            // Asserted, because if this setup failed, the refusal expected below would no longer
            // be tested for its own reason.
            ASSERT_TRUE(tutorials.TryStart("other"));
        } else if (c.before == Before::Finished) {
            ASSERT_TRUE(tutorials.TryStart("albums_open_pack"));
            // The tutorial has a single step, so moving past it finishes the tutorial and leaves
            // none running. That separates this case from OtherRunning.
            steps.ProceedNextStep(steps.GetCurrentStep());
        }
        AlbumsTutorialStarterConfig config;
        config._isEnabled = c.enabled;
        config._starterId = "albums_open_pack";
        config._tutorialId = "albums_open_pack";
        AlbumsTutorialStarter starter(config, tutorials, rig.Get<Albums::AlbumsConfigProvider>(),
                                      rig.Get<Albums::AlbumsCurrentRuntimeDataController>(),
                                      rig.Get<Albums::AlbumsStickerPackQueueStorage>(),
                                      rig.Get<Albums::AlbumsPrefsProvider>());
        starter.Initialize();
        bool started = false;
        // Subscribed after the setup above, since the Finished case starts the same tutorial
        // itself and would otherwise set the flag.
        tutorials.TutorialStarted.Subscribe(
            [&started](const TutorialConfig& tutorial) { started = tutorial.Id() == "albums_open_pack"; });

        // Asked before TryStart, because a successful start leaves a tutorial running and the
        // answer would then be no.
        const bool canStart = starter.CanBeStarted({});
        const bool tried = starter.TryStart({}, nullptr);

        // The forecast, the returned result and the event must agree, so a start that is reported
        // but never happens fails too.
        EXPECT_EQ(canStart, c.starts);
        EXPECT_EQ(tried, c.starts);
        EXPECT_EQ(started, c.starts);
        // Ends what Initialize began while the rig and the tutorial system, both local to this
        // pass of the loop, still exist.
        starter.Dispose();
    }
}

}  // namespace
}  // namespace albums_testing
