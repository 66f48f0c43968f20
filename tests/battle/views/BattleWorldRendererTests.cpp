/*
 * Plays small battles with the view services bound into the container and checks what the world
 * renderer queues and what reaches the screen. The fixture owns the skins, tweens, draw queue and
 * sorting layers and binds them by instance, so a test can inspect the very objects the views use.
 * Each test starts a level, sends fighters and steps the battle before it resolves the renderer or
 * the views. Draw fills the queue, and Flush hands the frame to a renderer and leaves it readable
 * through LastFrame.
 */
#include "battle/views/BattleWorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include <SDL2/SDL_render.h>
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
#include "platform/loop/FrameLoop.h"
#include "platform/render/Display.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/FrameCommands.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/tween/TweenManager.h"
#include "support/AllocationCounter.h"
#include "support/FrameStepper.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

// Gives each owner a red channel of 20 times its enum value, so a test can tell whose colour it
// sees from one byte. The owner's value is the array index and must stay within 0 to 8.
class OwnerColours final : public ISkinsManager {
public:
    OwnerColours() {
        // The largest red is 20 * 8 = 160, which still fits the byte.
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

// Members are built in declaration order and destroyed in reverse. _battle comes last because its
// binding callback hands out _skins, _tweens, _queue and _layers, which must exist before it and
// outlive it.
class BattleWorldRendererTest : public ::testing::Test {
protected:
    BattleWorldRendererTest()
        : _battle(false, [this](platform::di::Container& container) {
              // Bound under the interface type, so code that asks for ISkinsManager gets the
              // numbered colours.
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
    // Takes its loop from _tweenStepper, which therefore has to be declared first. No test here
    // steps that loop, so stepping the battle does not advance these tweens.
    platform::TweenManager _tweens{_tweenStepper.Loop()};
    platform::DrawQueue _queue;
    platform::SortingLayers _layers;
    battle_testing::FighterBattle _battle;
};

TEST_F(BattleWorldRendererTest, BuildingsAndFightersAreDrawnInTheirOwnersColoursWithoutAllocatingPerFrame) {
    // The order of this list gives the indices used by At: 0 is the player's building, 1 the
    // second owner's, 2 the neutral one.
    LevelInfo& level = _battle.Play({{PlayerType::Player, 30, 0.0f, 50},
                                     {PlayerType::Second, 20, 0.0f, 50},
                                     {PlayerType::Neutral, 10, 0.0f, 50}});
    Container().Resolve<FightersWaveSpawner>().SpawnAndSend(_battle.At(0), _battle.At(1), false);
    _battle.Context.Step(20);

    auto& spawner = Container().Resolve<FightersSpawner>();
    // With no live fighter the loop below would pass without checking anything.
    ASSERT_GT(spawner.ActiveFightersCount(), 0);
    auto& views = Container().Resolve<FighterViewsSystem>();
    for (Fighter* fighter : spawner.Store().Column<FighterColumn::TheFighter>()) {
        const FighterView* view = views.ViewOf(*fighter);
        ASSERT_NE(view, nullptr);
        // View colours are linear floats, so they go back to bytes before the comparison. Red 20
        // is 20 * 1, the player's enum value being 1.
        EXPECT_EQ(ToBytes(view->Color()).r, 20);  // the player's base colour
    }
    for (Building* building : level.CurrentBuildings()) {
        const BuildingView* view = Container().Resolve<BuildingViewsRegistry>().ViewOf(*building);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->SkinSetter().CurrentColorPalette().Base.Color.r,
                  20 * static_cast<int>(building->Owner()));
    }

    auto& renderer = Container().Resolve<BattleWorldRenderer>();
    // No display is needed here, as only the queued commands and the allocations are examined.
    platform::NullRenderer null;
    // Two frames grow both of the queue's frame buffers.
    for (int frame = 0; frame < 2; ++frame) {
        renderer.Draw();
        _queue.Flush(null);
    }
    // The crowd is two commands in the fighters' layer: a body per fighter, and the noses over them.
    const platform::FrameCommands& frame = _queue.LastFrame();
    const platform::SortingLayerId fighters = _layers.Find("BattleFighters");
    std::vector<const platform::DrawCommand*> crowd;
    // drawOrder holds indices into commands in painting order, so crowd ends up sorted from bottom
    // to top whatever order the commands were stored in.
    for (std::uint32_t index : frame.drawOrder) {
        if (frame.commands[index].layer == fighters) {
            crowd.push_back(&frame.commands[index]);
        }
    }
    // This has to be an ASSERT because both entries are indexed below.
    ASSERT_EQ(crowd.size(), 2u);
    EXPECT_EQ(crowd[0]->kind, platform::DrawKind::Circles);
    // The bodies must match the live fighters one to one. The nose count is left unchecked because
    // a fighter drawn too small gets no nose.
    EXPECT_EQ(crowd[0]->count, static_cast<std::uint32_t>(spawner.ActiveFightersCount()));
    EXPECT_EQ(crowd[1]->kind, platform::DrawKind::Circles);
    EXPECT_GT(crowd[1]->order, crowd[0]->order);

    // The skip comes after the drawing checks, so a build without the counter still runs those.
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "no allocation counter in this build";
    }
    testing_support::AllocationCounter counter;
    counter.Start();
    // The battle is not stepped inside the loop, so the count covers only drawing and flushing.
    for (int frame = 0; frame < 10; ++frame) {
        renderer.Draw();
        _queue.Flush(null);
    }
    EXPECT_EQ(counter.Stop(), 0u);
}

// The fighters as they were drawn before they were batched: a circle command per body (order 1) and
// per nose (order 2), in row order.
struct LoneCircle {
    int order = 0;
    platform::CircleDraw circle;
};

// Recomputes the crowd from the store, views and skins as the reference for the batched drawing.
// The pixels are compared for equality, so each constant and rule here has to agree with the
// renderer's; a change to the look of a fighter must be made in both places.
std::vector<LoneCircle> FightersOneCircleAtATime(const FighterStore& store, const FighterViewsSystem& views,
                                                 ISkinsManager& skins, float blend, float pixelsPerUnit) {
    std::vector<LoneCircle> circles;
    // The columns run in parallel: one row index means the same fighter in all of them.
    const auto fighters = store.Column<FighterColumn::TheFighter>();
    const auto positions = store.Column<FighterColumn::Position>();
    const auto previousPositions = store.Column<FighterColumn::PreviousPosition>();
    const auto destinations = store.Column<FighterColumn::Destination>();
    for (std::size_t row = 0; row < store.Size(); ++row) {
        const Fighter* fighter = fighters[row];
        if (!fighter) {
            continue;
        }
        const FighterView* view = views.ViewOf(*fighter);
        // A fighter without a view is still drawn, in its owner's base colour converted to linear
        // like a view's colour.
        const glm::vec4 color =
            view ? view->Color()
                 : ToLinear(skins.GetColorDataByPlayer(fighter->Owner()).ColorPalette.Base.Color);
        // A view with its renderer off drops both the body and the nose.
        if (view && !view->IsRendererEnabled()) {
            continue;
        }
        const float radius = 0.15f * fighter->Scale() * (view ? view->ScaleMultiplier() : 1.0f);
        // Blend 0 gives the previous step's position and 1 the latest. Going from x = 2 to x = 4
        // at blend 0.25 gives 2.5.
        const glm::vec2 position = previousPositions[row] + (positions[row] - previousPositions[row]) * blend;
        glm::vec2 heading = destinations[row] - position;
        const float length = std::sqrt(heading.x * heading.x + heading.y * heading.y);
        // A fighter standing on its destination has no direction; pointing it up avoids a division
        // by zero.
        heading = length > 1e-4f ? heading / length : glm::vec2(0.0f, 1.0f);
        circles.push_back({1, {position, radius, ToBytes(color)}});
        // Noses are left out when the body is under 3 pixels in radius. A body of radius 0.15
        // needs at least 20 pixels per unit to get one.
        if (radius * pixelsPerUnit >= 3.0f) {
            // Moves each colour channel 55 % of the way to white and keeps the alpha: 0.2 becomes
            // 0.2 + 0.8 * 0.55 = 0.64.
            const glm::vec4 nose{color.r + (1.0f - color.r) * 0.55f, color.g + (1.0f - color.g) * 0.55f,
                                 color.b + (1.0f - color.b) * 0.55f, color.a};
            // The nose reaches 0.45 + 0.45 = 0.9 of the body's radius, so it stays inside the
            // body.
            circles.push_back({2, {position + heading * radius * 0.45f, radius * 0.45f, ToBytes(nose)}});
        }
    }
    return circles;
}

// Renders one frame twice through the same software renderer, first from the queue and then from a
// hand-built frame with a command per circle, and requires identical pixels.
TEST_F(BattleWorldRendererTest, TheBatchedCrowdDrawsTheSamePixelsAsACirclePerBodyAndNose) {
    _battle.Play({{PlayerType::Player, 40, 0.0f, 50}, {PlayerType::Second, 30, 0.0f, 50}}, 3.0f);
    Container().Resolve<FightersWaveSpawner>().SpawnAndSend(_battle.At(0), _battle.At(1), false);
    Container().Resolve<FightersWaveSpawner>().SpawnAndSend(_battle.At(1), _battle.At(0), false);
    _battle.Context.Step(20);
    const FighterStore& store = Container().Resolve<FightersSpawner>().Store();
    ASSERT_GT(store.Size(), 10u);
    auto display = platform::Display::OpenOffscreen({270, 480});
    ASSERT_NE(display, nullptr);
    platform::TextureCache textures;
    platform::TextSystem text;
    platform::SdlRenderer software(display->Renderer(), textures, text);
    platform::Camera& camera = _queue.MainCamera();
    camera.SetScreenSize({270.0f, 480.0f});
    camera.SetOrthographicSize(2.5f);
    // Centring on the first fighter keeps at least that one in the picture; an empty view would
    // make the comparison meaningless.
    camera.SetPosition(store.Column<FighterColumn::Position>()[0]);
    auto readPixels = [&display] {
        // One 32-bit value per pixel, hence the row pitch of 270 * 4 bytes in the read.
        std::vector<std::uint32_t> pixels(270u * 480u);
        EXPECT_EQ(SDL_RenderReadPixels(display->Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                       270 * 4),
                  0);
        return pixels;
    };

    // The steps' late ticks drew frames nobody flushed.
    platform::NullRenderer null;
    // Flushing them away first leaves the compared frame with the commands of the single Draw
    // below.
    _queue.Flush(null);
    Container().Resolve<BattleWorldRenderer>().Draw();
    _queue.Flush(software);
    // Must be read now, because the second rendering goes to the same target.
    const std::vector<std::uint32_t> batched = readPixels();

    // The same frame with each batch spelt out as circle commands, the fighters' as they were drawn.
    const std::vector<LoneCircle> lone = FightersOneCircleAtATime(
        store, Container().Resolve<FighterViewsSystem>(), _skins,
        Container().Resolve<platform::FrameLoop>().FixedStepFraction(), camera.PixelsPerUnit());
    // Without a single nose the order 2 batch would go untested.
    ASSERT_GT(std::count_if(lone.begin(), lone.end(), [](const LoneCircle& c) { return c.order == 2; }), 0);
    const platform::FrameCommands& frame = _queue.LastFrame();
    const platform::SortingLayerId fighters = _layers.Find("BattleFighters");
    // The commands that are not circle batches are copied as they are, so the point, style and
    // text arrays they may refer to come along. The circles array is not needed, since each batch
    // is expanded into single commands.
    platform::FrameCommands spelt;
    spelt.camera = frame.camera;
    spelt.clearColor = frame.clearColor;
    spelt.points = frame.points;
    spelt.textStyles = frame.textStyles;
    spelt.text = frame.text;
    std::size_t batchedFighterCircles = 0;
    for (std::uint32_t index : frame.drawOrder) {
        const platform::DrawCommand& command = frame.commands[index];
        if (command.kind != platform::DrawKind::Circles) {
            spelt.commands.push_back(command);
            continue;
        }
        auto addCircle = [&spelt, &command](const platform::CircleDraw& circle) {
            // Starts as a copy of the batch command, which keeps its layer and order. The source
            // lives in frame, so growing spelt.commands cannot invalidate it.
            platform::DrawCommand& one = spelt.commands.emplace_back(command);
            one.kind = platform::DrawKind::Circle;
            one.position = circle.center;
            one.radius = circle.radius;
            one.color = circle.color.Tinted(command.color);
        };
        // A fighters' batch is replaced by the reference circles of the same order, 1 for bodies
        // and 2 for noses. Other batches are expanded from their own range, first up to first +
        // count.
        if (command.layer == fighters) {
            batchedFighterCircles += command.count;
            for (const LoneCircle& circle : lone) {
                if (circle.order == command.order) {
                    addCircle(circle.circle);
                }
            }
        } else {
            for (std::uint32_t i = 0; i < command.count; ++i) {
                addCircle(frame.circles[command.first + i]);
            }
        }
    }
    // Catches a missing or extra circle even when it lies off the screen and changes no pixel.
    EXPECT_EQ(batchedFighterCircles, lone.size());
    spelt.drawOrder.resize(spelt.commands.size());
    // The commands were appended in painting order, so the identity order 0, 1, 2 and so on is the
    // right one.
    std::iota(spelt.drawOrder.begin(), spelt.drawOrder.end(), 0u);
    software.RenderFrame(spelt);

    // EXPECT_TRUE keeps a failure from printing pixel values out of two arrays of 129600.
    EXPECT_TRUE(readPixels() == batched);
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
    // If the fighter had not moved, each blend would give the same point and the test would prove
    // nothing.
    ASSERT_NE(before, after);
    for (const float blend : {0.0f, 0.25f, 1.0f}) {
        // Each call places the views from the store rows again, so successive blends do not add
        // up.
        views.SyncPositions(blend);
        const glm::vec2 shown = views.ViewOf(*store.Column<FighterColumn::TheFighter>()[0])->Position();
        const glm::vec2 expected = before + (after - before) * blend;
        EXPECT_NEAR(shown.x, expected.x, 1e-5f) << blend;
        EXPECT_NEAR(shown.y, expected.y, 1e-5f) << blend;
    }
}

}  // namespace
}  // namespace brevok::Gameplays
