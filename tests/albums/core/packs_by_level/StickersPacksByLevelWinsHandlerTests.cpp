/*
 * Checks which finished games raise the wins counter, using a real gameplay controller and real
 * album data. Each table row builds its own rig, so no count carries over to the next row. The
 * stop reason reaches the handler through the GameStopped signal, the mode comes from the level
 * controller, and the win is counted through the runtime data controller. The result is then read
 * back from the current album.
 */
#include "albums/core/packs_by_level/StickersPacksByLevelWinsHandler.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/packs_by_level/StickersPacksByLevelWinsRuntimeDataController.h"
#include "albums/core/support/AlbumsCoreRig.h"
#include "battle/levels/ILevelController.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "platform/ui/SignalService.h"
#include "support/FrameStepper.h"

namespace albums_testing {
namespace {

using brevok::Gameplays::EGameMode;
using brevok::Gameplays::StopType;
using namespace Albums::StickersPacksByLevel;

// Gives out no level, so the handler has to decide from the mode and the stop reason alone.
class Levels final : public brevok::Gameplays::ILevelController {
public:
    [[nodiscard]] brevok::Gameplays::LevelInfo* CurrentLevel() const override { return nullptr; }
    [[nodiscard]] EGameMode GameMode() const override { return mode; }
    EGameMode mode = EGameMode::MAIN_SAGA;
};

TEST(StickersPacksByLevelWinsHandler, OnlyCampaignWinsCount) {
    struct Case {
        EGameMode mode;
        StopType stop;
        int counted;
    };
    // The last value is the expected rise of the counter: neither a win in another mode nor
    // another stop reason in MAIN_SAGA is enough.
    const std::vector<Case> cases = {
        {EGameMode::MAIN_SAGA, StopType::Win, 1},
        {EGameMode::MAIN_SAGA, StopType::Lose, 0},
        {EGameMode::MAIN_SAGA, StopType::Leave, 0},
        {EGameMode::MAIN_SAGA, StopType::Close, 0},
        {EGameMode::PVP, StopType::Win, 0},
        {EGameMode::PVP, StopType::Lose, 0},
        {EGameMode::DAILY_OPERATIONS, StopType::Win, 0},
        {EGameMode::DAILY_OPERATIONS, StopType::Lose, 0},
    };
    for (const Case& c : cases) {
        Albums::AlbumConfigsContainer container = MakeContainer(1, 1, {1});
        // The target of 3 stays out of reach here, as a counted case ends at 1 + 1 = 2.
        container.StickersPacksByLevelWinsConfig().SetBalance({{3, "pack"}});
        AlbumsCoreRig rig(MakeConfig(1, 1), std::move(container));
        rig.Start();
        auto& current = rig.Get<Albums::AlbumsCurrentRuntimeDataController>();
        std::vector<Albums::StickersSetRuntimeData> sets;
        sets.emplace_back("set_0", "1",
                          std::vector<Albums::StickerRuntimeData>{
                              {"set_0", "set_0_0", Albums::EStickerRarity::COMMON, false, false}});
        // Wins are counted only for a running album, so one is set with 1 win, already shown. That
        // starting win is the 1 in the final check.
        current.SetCurrentAlbumRuntimeData(
            Albums::AlbumRuntimeData("album_1", 1, rig.clock.now, std::move(sets), {0, 1, 1, false}, "", true,
                                     false, false),
            true);
        // The objects below take references to earlier ones, so they are declared in order of need
        // and destroyed in reverse, the handler first.
        testing_support::FrameStepper stepper;
        platform::SignalService signals{stepper.Clock()};
        brevok::Gameplays::EventUIDispatcher ui{signals};
        brevok::Gameplays::BattleClock battleClock{stepper.Loop()};
        brevok::Gameplays::GameplayStateController gameplay{ui, stepper.Loop(), battleClock};
        Levels levels;
        levels.mode = c.mode;
        StickersPacksByLevelWinsRuntimeDataController runtimeData{current,
                                                                  rig.Get<Albums::AlbumsConfigProvider>()};
        StickersPacksByLevelWinsHandler handler{gameplay, levels, runtimeData};
        handler.Initialize();

        gameplay.GameStopped.Invoke(c.stop);
        handler.Dispose();
        // This win comes after Dispose and must change nothing. Were the handler still subscribed,
        // the MAIN_SAGA win would end at 3 instead of 2.
        gameplay.GameStopped.Invoke(StopType::Win);

        EXPECT_EQ(current.CurrentRuntimeData().PacksByWins.WinsCounter, 1 + c.counted)
            << static_cast<int>(c.mode) << " " << static_cast<int>(c.stop);
    }
}

}  // namespace
}  // namespace albums_testing
