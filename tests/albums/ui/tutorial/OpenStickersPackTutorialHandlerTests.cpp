// The "albums.open_stickers_pack" step handler: an opened pack ends the running step when the
// step's trigger id is exactly that and its parameter is empty or the opened pack's id; anything
// else, or no tutorial at all, leaves everything as it was.
#include "albums/ui/tutorial/OpenStickersPackTutorialHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/generation/AlbumGeneratorController.h"
#include "albums/core/packs/AlbumsStickerPackProvider.h"
#include "albums/core/support/AlbumsPacksRig.h"
#include "menu/tutorials/TutorialStepSystem.h"

namespace albums_testing {
namespace {

using Albums::EStickerRarity;
using brevok::App::Albums::Tutorials::OpenStickersPackTutorialHandler;
using Dravik::Tutorials::TutorialConfig;

// The second step makes the outcome readable: ending the first moves the index from 0 to 1 while
// the tutorial stays active. Its trigger "never" matches no opened pack, so it goes no further.
TutorialConfig TwoSteps(std::string triggerId, std::string parameter) {
    TutorialConfig::TutorialStep first;
    first._id = "open_pack";
    first._endTrigger = {std::move(triggerId), std::move(parameter)};
    TutorialConfig::TutorialStep second;
    second._id = "after";
    second._endTrigger = {"never", ""};
    return TutorialConfig("albums_case", {first, second});
}

// Connects a live handler to a real pack provider and a step system that starts without a
// tutorial; each test decides whether to activate one.
class OpenStickersPackTutorialHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Albums::AlbumConfigsContainer container = MakeContainer(2, 2, {2, 1, 1, 0, 0});
        // Both pack ids that the tests open are defined here, before the configuration is moved
        // into the rig.
        container.StickersPacksDataContainers().SetBalance(
            {MakePack("start", {EStickerRarity::COMMON}, 1), MakePack("daily", {EStickerRarity::COMMON}, 1)});
        _rig = std::make_unique<AlbumsPacksRig>(MakeConfig(2, 4), std::move(container));
        _rig->Start();
        // Opening a pack takes the current album, so one has to exist before the first Open.
        _rig->Get<Albums::AlbumGeneratorController>().GenerateRuntimeData(_rig->clock.now);
        _handler = std::make_unique<OpenStickersPackTutorialHandler>(_steps, Packs());
        _handler->Initialize();
    }
    // Disposes the handler while the step system and pack provider it was given are still alive.
    void TearDown() override { _handler->Dispose(); }

    Albums::AlbumsStickerPackProvider& Packs() { return _rig->Get<Albums::AlbumsStickerPackProvider>(); }
    // Queues the pack and opens it as the album screen does.
    void Open(const std::string& packId) {
        Packs().AddToQueue(packId, "test", true);
        // Read anew for each open, because an earlier pack may have changed the album.
        const auto album = _rig->Get<Albums::AlbumsCurrentRuntimeDataController>().CurrentRuntimeData();
        // Confirms that the queue held nothing ahead of this pack; otherwise the case would run
        // with another pack's id. A failed assert leaves only this helper, and the calling test
        // goes on.
        ASSERT_EQ(Packs().OpenNextPack(album, "test").PackId, packId);
    }

    std::unique_ptr<AlbumsPacksRig> _rig;
    Dravik::Tutorials::TutorialStepSystem _steps;
    // Declared last so that it is destroyed first, before the step system and the rig.
    std::unique_ptr<OpenStickersPackTutorialHandler> _handler;
};

TEST_F(OpenStickersPackTutorialHandlerTest, AnOpenedPackEndsOnlyItsOwnTriggerWithAFittingParameter) {
    struct Case {
        const char* name;
        const char* triggerId;
        const char* parameter;
        const char* opened;
        bool ends;
    };
    const Case cases[] = {
        {"empty parameter: any pack", "albums.open_stickers_pack", "", "daily", true},
        {"the named pack", "albums.open_stickers_pack", "start", "start", true},
        {"another pack than the named one", "albums.open_stickers_pack", "start", "daily", false},
        {"the pack id in other letter case", "albums.open_stickers_pack", "Start", "start", false},
        {"the trigger id in other letter case", "Albums.Open_Stickers_Pack", "", "start", false},
        {"another trigger", "ui_popup_close", "", "start", false},
    };
    // The cases share one rig: each Open takes out the pack it queued, and Deactivate clears the
    // tutorial, so the next case starts again at step 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TutorialConfig config = TwoSteps(c.triggerId, c.parameter);
        _steps.Activate(config, [](bool) {});

        Open(c.opened);

        // With the parameter "start", opening "start" gives index 1 and opening "daily" leaves 0;
        // with an empty parameter, "daily" gives 1.
        EXPECT_EQ(_steps.CurrentStepIndex(), c.ends ? 1 : 0);
        _steps.Deactivate();
    }
}

// SetUp has already initialized the handler, so it is listening here even though no tutorial was
// activated.
TEST_F(OpenStickersPackTutorialHandlerTest, APackOpenedWhileNoTutorialRunsChangesNothing) {
    bool stepped = false;
    // Catches a step reported as finished, which the check for an active tutorial alone would not
    // show.
    _steps.StepFinished.Subscribe(
        [&stepped](const std::string&, const TutorialConfig::TutorialStep&, int) { stepped = true; });

    Open("start");

    EXPECT_FALSE(_steps.IsTutorialActive());
    EXPECT_FALSE(stepped);
}

}  // namespace
}  // namespace albums_testing
