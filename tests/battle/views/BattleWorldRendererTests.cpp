#include "battle/views/BattleWorldRenderer.h"

#include <memory>

#include <gtest/gtest.h>

#include "battle/camera/CameraController_v2.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/IBattleSkinsSource.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/support/FighterBattle.h"
#include "battle/views/BuildingView.h"
#include "battle/views/BuildingViewsRegistry.h"
#include "battle/views/FighterView.h"
#include "battle/views/FighterViewsSystem.h"
#include "battle/views/FightersFXManager.h"
#include "battle/views/IPopulationVisibilityRule.h"
#include "battle/views/LinearColor.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/tween/TweenManager.h"
#include "support/AllocationCounter.h"
#include "support/FrameStepper.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

class OwnerColours final : public ISkinsManager {
public:
    OwnerColours() {
        for (int i = 0; i < 9; ++i) {
            _records[i].ColorPalette.Base.Color = {static_cast<std::uint8_t>(20 * i), 100, 200, 255};
            _records[i].ColorPalette.Area.Color = {static_cast<std::uint8_t>(20 * i), 120, 220, 255};
        }
    }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] const PlayerColorSkinModel& GetColorDataByPlayer(PlayerType owner) override {
        return _records[static_cast<int>(owner)];
    }

private:
    PlayerColorSkinModel _records[9];
};

class BattleWorldRendererTest : public ::testing::Test {
protected:
    BattleWorldRendererTest()
        : _battle(false, [this](platform::di::Container& container) {
              container.BindInstance<ISkinsManager>(_skins);
              container.BindInstance(_tweens);
              container.BindInstance(_queue);
              container.BindInstance(_layers);
              container.BindInterfacesTo<AlwaysVisiblePopulationRule>().AsSingle();
              container.BindInterfacesAndSelfTo<BuildingViewsRegistry>().AsSingle().NonLazy();
              container.Bind<FighterSkinSetter>().AsSingle();
              container.BindInterfacesAndSelfTo<FighterViewsSystem>().AsSingle().NonLazy();
              container.BindInterfacesAndSelfTo<FightersFXManager>().AsSingle().WithArguments(
                  FightersFXEffectsConfigs{});
              container.BindInterfacesAndSelfTo<BattleWorldRenderer>().AsSingle().NonLazy();
          }) {}

    platform::di::Container& Container() { return _battle.Context.Container(); }

    OwnerColours _skins;
    // The views' tweens outlive the battle's container, so they run on a loop of their own.
    testing_support::FrameStepper _tweenStepper;
    platform::TweenManager _tweens{_tweenStepper.Loop()};
    platform::DrawQueue _queue;
    platform::SortingLayers _layers;
    battle_testing::FighterBattle _battle;
};

TEST_F(BattleWorldRendererTest, BuildingsAndFightersAreDrawnInTheirOwnersColoursWithoutAllocatingPerFrame) {
    LevelInfo& level = _battle.Play({{PlayerType::Player, 30, 0.0f, 50},
                                     {PlayerType::Second, 20, 0.0f, 50},
                                     {PlayerType::Neutral, 10, 0.0f, 50}});
    Container().Resolve<FightersWaveSpawner>().SpawnAndSend(_battle.At(0), _battle.At(1), false);
    _battle.Context.Step(20);

    auto& spawner = Container().Resolve<FightersSpawner>();
    ASSERT_GT(spawner.ActiveFightersCount(), 0);
    auto& views = Container().Resolve<FighterViewsSystem>();
    for (Fighter* fighter : spawner.Store().Column<FighterColumn::TheFighter>()) {
        const FighterView* view = views.ViewOf(*fighter);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(ToBytes(view->Color()).r, 20);  // the player's base colour
    }
    for (Building* building : level.CurrentBuildings()) {
        const BuildingView* view = Container().Resolve<BuildingViewsRegistry>().ViewOf(*building);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->SkinSetter().CurrentColorPalette().Base.Color.r,
                  20 * static_cast<int>(building->Owner()));
    }

    auto& renderer = Container().Resolve<BattleWorldRenderer>();
    platform::NullRenderer null;
    // Two frames grow both of the queue's frame buffers.
    for (int frame = 0; frame < 2; ++frame) {
        renderer.Draw();
        _queue.Flush(null);
    }
    // Background, three buildings' discs, rings and texts, and three shapes per fighter at least.
    EXPECT_GT(_queue.LastFrame().commands.size(),
              3u * 6u + 3u * static_cast<std::size_t>(spawner.ActiveFightersCount()));

    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "no allocation counter in this build";
    }
    testing_support::AllocationCounter counter;
    counter.Start();
    for (int frame = 0; frame < 10; ++frame) {
        renderer.Draw();
        _queue.Flush(null);
    }
    EXPECT_EQ(counter.Stop(), 0u);
}

TEST_F(BattleWorldRendererTest, FighterViewsStandBetweenTheirRowsLastTwoSteps) {
    _battle.Play({{PlayerType::Player, 30, 0.0f, 50}, {PlayerType::Second, 20, 0.0f, 50}});
    Container().Resolve<FightersWaveSpawner>().SpawnAndSend(_battle.At(0), _battle.At(1), false);
    _battle.Context.Step(20);

    const FighterStore& store = Container().Resolve<FightersSpawner>().Store();
    ASSERT_GT(store.Size(), 0u);
    auto& views = Container().Resolve<FighterViewsSystem>();
    const glm::vec2 before = store.Column<FighterColumn::PreviousPosition>()[0];
    const glm::vec2 after = store.Column<FighterColumn::Position>()[0];
    ASSERT_NE(before, after);
    for (const float blend : {0.0f, 0.25f, 1.0f}) {
        views.SyncPositions(blend);
        const glm::vec2 shown = views.ViewOf(*store.Column<FighterColumn::TheFighter>()[0])->Position();
        const glm::vec2 expected = before + (after - before) * blend;
        EXPECT_NEAR(shown.x, expected.x, 1e-5f) << blend;
        EXPECT_NEAR(shown.y, expected.y, 1e-5f) << blend;
    }
}

}  // namespace
}  // namespace brevok::Gameplays
