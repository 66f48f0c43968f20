// The battle's force bar over a real battle's forces: one pooled segment per owner in play, widths
// easing toward each owner's fighters at 10/s under the manual clock, and frames that allocate nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../MenuUiFixture.h"
#include "battle/buildings/Building.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/modes/GameplayConfig.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/ISkinsManager.h"
#include "menu/ui_kit/UIPlayerUnitsFiller.h"
#include "menu/ui_kit/UIProgressBar.h"
#include "support/AllocationCounter.h"

namespace brevok::UIKit {
namespace {

using app::PlayerType;

class ColoursByOwner final : public Gameplays::ISkinsManager {
public:
    [[nodiscard]] bool IsInitialized() const override { return true; }
    // Paints an owner in a red of 20 times its enum value, so a segment's colour names its owner;
    // the Third owner's 60 is checked below. The same model is overwritten on each call, so a
    // returned reference shows the latest owner asked for, and the colour has to be used before
    // the next call.
    const Gameplays::PlayerColorSkinModel& GetColorDataByPlayer(PlayerType owner) override {
        _model.ColorPalette.Area.Color =
            platform::Color{static_cast<std::uint8_t>(20 * static_cast<int>(owner)), 0, 0, 255};
        return _model;
    }

private:
    Gameplays::PlayerColorSkinModel _model;
};

class UIProgressBarTest : public menu_tests::MenuUiFixture {
protected:
    // The order carries the test: bindings, Start, the level and its stage, the buildings' owners,
    // the forces counted from that level, and the bar last. Constructed at that point, the bar
    // finds three owners in play and needs no appearance event to make its segments.
    void SetUp() override {
        // The battle's own services on the fixture's clock: a stage of three owners whose forces are
        // their populations.
        _container.BindInstance(_assets);
        Gameplays::GameplayConfig config;
        config.RemoteConfigData.IgnoreRemoteConfig = true;
        Gameplays::GameplayContextInstaller(config, {}).InstallBindings(_container);
        _container.Start();
        Gameplays::LevelTemplate level;
        level.Name = "bar";
        Gameplays::LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
        const struct {
            PlayerType owner;
            int population;
        } buildings[] = {{PlayerType::Player, 30}, {PlayerType::Second, 10}, {PlayerType::Third, 20}};
        for (const auto& building : buildings) {
            Gameplays::LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
            // The entry is already in the list when its size is read, so the names run from b1 to
            // b3 and the positions from 6 to 18.
            entry.Settings.Name = "b" + std::to_string(stage.Buildings.size());
            entry.Settings.Position = {6.0f * static_cast<float>(stage.Buildings.size()), 0.0f};
            entry.Settings.StartOwner = building.owner;
            entry.Settings.PopulationStats.IsOverride = true;
            entry.Settings.PopulationStats.Override = {0.0f, building.population, 100};
        }
        _level = _container.Resolve<Gameplays::LevelTemplateFactory>().Instantiate(level);
        int stageIndex = 0;
        _level->ChangeCurrentStage(stageIndex, 0);
        // Pairs buildings with owners by index, which relies on the stage keeping its buildings in
        // the order of the template's entries.
        for (std::size_t i = 0; i < std::size(buildings); ++i) {
            _level->CurrentBuildings()[i]->SetStartOwner(buildings[i].owner);
        }
        Forces().OnLevelLoaded(*_level);
        platform::GameObject& node = _scene.CreateObject("force_bar", &_canvas.GetGameObject());
        auto& rect = platform::RectTransform::Of(node);
        rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 50.0f});
        node.AddComponent<platform::HorizontalLayoutGroup>().SetControlChildSize(true, true);
        _bar = &node.AddComponent<UIProgressBar>();
        // The bar gets the very clock that the fixture steps, so setting that clock's time scale
        // to 0 is enough to freeze it.
        _bar->Construct(Forces(), _skins, _container.Resolve<Gameplays::GameplayStateController>(),
                        _stepper.Clock());
    }

    // The bar goes before the level and the container it listens to.
    void TearDown() override {
        platform::DestroyImmediate(_bar->GetGameObject());
        _level.reset();
    }

    Gameplays::ForcesBalance& Forces() { return _container.Resolve<Gameplays::ForcesBalance>(); }

    std::unique_ptr<Gameplays::LevelInfo> _level;
    ColoursByOwner _skins;
    UIProgressBar* _bar = nullptr;
};

TEST_F(UIProgressBarTest, SegmentWidthsEaseTowardEachOwnersFightersAtTenPerSecond) {
    ASSERT_EQ(_bar->FillerCount(), 3);
    struct Case {
        PlayerType owner;
        float target;
    };
    const Case owners[] = {
        {PlayerType::Player, 30.0f}, {PlayerType::Second, 10.0f}, {PlayerType::Third, 20.0f}};
    // The targets are known as soon as the bar is constructed, but the widths start at 0 and move
    // only with frames.
    for (const Case& c : owners) {
        EXPECT_FLOAT_EQ(_bar->Filler(c.owner)->TargetAmount(), c.target);
        EXPECT_FLOAT_EQ(_bar->Filler(c.owner)->Width(), 0.0f);
    }
    // At 60 frames a second each frame closes a sixth of the gap: width_n = target (1 - (5/6)^n).
    int stepped = 0;
    // The counts are totals since the start, so the loop steps just the difference: 1, 1, 8 and 20
    // frames. For the target of 30 the width is 5 after the first frame, about 9.17 after the
    // second and about 25.2 after the tenth.
    for (int frames : {1, 2, 10, 30}) {
        Frame(frames - stepped);
        stepped = frames;
        for (const Case& c : owners) {
            const float expected = c.target * (1.0f - std::pow(5.0f / 6.0f, static_cast<float>(frames)));
            EXPECT_NEAR(_bar->Filler(c.owner)->Width(), expected, 1e-3f) << "frame " << frames;
        }
    }
    EXPECT_EQ(_bar->Filler(PlayerType::Third)->GetGameObject().GetComponent<platform::Image>()->GetColor(),
              (platform::Color{60, 0, 0, 255}))
        << "a segment wears its owner's area colour";
}

// Three frames bring the Player segment to about 12.6 of 30, far from its target. If the stopped
// clock were ignored, ten more frames would take it to about 27.2, so an equal width really shows
// the freeze.
TEST_F(UIProgressBarTest, AFrozenBattleHoldsTheWidths) {
    Frame(3);
    const float width = _bar->Filler(PlayerType::Player)->Width();
    _stepper.Clock().SetTimeScale(0.0f);
    Frame(10);
    EXPECT_FLOAT_EQ(_bar->Filler(PlayerType::Player)->Width(), width);
}

// The events are invoked on the forces directly, without changing a building. A repeated
// appearance has to replace the segment: a leftover one would show in the child count even where
// the filler count stays right.
TEST_F(UIProgressBarTest, AnOwnerAppearingTwiceHasOneSegmentAndAStopEmptiesTheBar) {
    Forces().PlayerAppeared.Invoke(PlayerType::Second);
    EXPECT_EQ(_bar->FillerCount(), 3);
    EXPECT_EQ(_bar->GetGameObject().ChildCount(), 3) << "the old segment went back to the pool";

    Forces().PlayerDisappeared.Invoke(PlayerType::Third);
    EXPECT_EQ(_bar->FillerCount(), 2);
    // An owner without a segment is answered with null, so callers have to check before reading a
    // width.
    EXPECT_EQ(_bar->Filler(PlayerType::Third), nullptr);

    _container.Resolve<Gameplays::GameplayStateController>().GameStopped.Invoke(Gameplays::StopType::Lose);
    EXPECT_EQ(_bar->FillerCount(), 0);
    // Segments handed back leave the bar's hierarchy too; a merely hidden child would still be
    // counted here.
    EXPECT_EQ(_bar->GetGameObject().ChildCount(), 0);
}

TEST_F(UIProgressBarTest, AWarmedUpBarFrameAllocatesNothing) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocation counting needs a sanitizer build";
    }
    // The warm-up lets buffers that grow on first use reach their size before counting starts.
    // After ten frames about 16 % of each gap is still open, so the five counted frames do real
    // easing work.
    Frame(10);
    testing_support::AllocationCounter counter;
    counter.Start();
    Frame(5);
    // Counting stops before the check, so nothing gtest allocates falls into the measured span.
    const std::size_t allocations = counter.Stop();
    EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace brevok::UIKit
