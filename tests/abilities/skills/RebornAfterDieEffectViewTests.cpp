/*
 * Checks the flying ghost in three layers: the path's geometry, one view driven by hand, and the
 * renderer inside a battle. The view is given a ghost by Play, then follows it through Update with
 * the current time until the ghost's ArrivedAt is set, when the flight gives way to the arrival
 * particles; Despawn clears it for reuse. In the battle the renderer gives each live ghost a view
 * during a step.
 */
#include "abilities/skills/RebornAfterDieEffectView.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "abilities/skills/RebornAfterDieFXConfig.h"
#include "abilities/skills/RebornAfterDieFXSystem.h"
#include "abilities/skills/RebornAfterDieRenderer.h"
#include "abilities/skills/SkillConfig.h"
#include "abilities/skills/SkillsViewsInstaller.h"
#include "abilities/support/AbilitiesBattle.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterLifeService.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/SortingLayers.h"

namespace brevok::Skills {
namespace {

using app::PlayerType;

// Distance from point to the nearest of a fine walk along path.
float DistanceToPath(const GhostFlightPath& path, glm::vec3 point) {
    float nearest = 1e9f;
    // Samples 2001 points, so the result is not below the true distance. The longest path here is
    // a little over 7 units, which puts samples about 0.004 apart, well inside the 0.01 the caller
    // allows.
    for (int i = 0; i <= 2000; ++i) {
        nearest = std::min(nearest, glm::length(path.PointAt(static_cast<float>(i) / 2000.0f) - point));
    }
    return nearest;
}

TEST(GhostFlightPathTest, TheFlightPathRunsFromTheStartThroughTheControlPointToTheBuilding) {
    struct Case {
        const char* name;
        glm::vec3 start;
        glm::vec3 control;
        glm::vec3 destination;
    };
    // In the last row all three points coincide; a division by the zero length would give NaN,
    // which fails the checks in the loop.
    const Case cases[] = {
        {"an arc", {6, 0, 0}, {3, 2, 0}, {0, 0, 0}},
        {"straight", {0, 4, 0}, {0, 2, 0}, {0, 0, 0}},
        {"no length", {1, 1, 0}, {1, 1, 0}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        GhostFlightPath path;
        path.Build(c.start, c.control, c.destination);

        EXPECT_NEAR(glm::length(path.PointAt(0.0f) - c.start), 0.0f, 1e-5f) << c.name;
        EXPECT_NEAR(glm::length(path.PointAt(1.0f) - c.destination), 0.0f, 1e-5f) << c.name;
        // The path must pass through the control point, not merely bend toward it: a quadratic
        // Bezier curve over the first row would reach y = 1 halfway, not 2.
        EXPECT_LT(DistanceToPath(path, c.control), 0.01f) << c.name;
    }
    // A straight flight stays on its line.
    GhostFlightPath straight;
    straight.Build({0, 4, 0}, {0, 2, 0}, {0, 0, 0});
    EXPECT_NEAR(straight.PointAt(0.3f).x, 0.0f, 1e-6f);
    // Three tenths of the way down from 4 leaves 2.8, so equal steps of the parameter cover equal
    // distance on a straight flight.
    EXPECT_NEAR(straight.PointAt(0.3f).y, 4.0f * 0.7f, 1e-3f);
}

class RebornAfterDieEffectViewTest : public ::testing::Test {
protected:
    RebornAfterDieEffectViewTest() {
        _ghost.Id = 3;
        _ghost.Start = {6, 0, 0};
        // From (6, 0) to the origin with factor 0.3 the bend is 0.3 * 6 = 1.8 to the left of the
        // flight, which puts the control point at (3, -1.8).
        _ghost.Control = RebornAfterDieFXSystem::ControlPoint(_ghost.Start, {0, 0, 0}, 0.3f);
        _ghost.Destination = {0, 0, 0};
        _ghost.Color = {200, 40, 10, 128};
        // An alpha of 128 differs from the sprite's own 255, so the tests can tell which parts
        // take the owner's alpha.
        _ghost.StartTime = 10.0;
        _ghost.Duration = 2.0;
    }

    RebornAfterDieFXConfig _config;
    RebornGhost _ghost;
    // Declared after _config because members are built in declaration order and the view is built
    // from it.
    RebornAfterDieEffectView _view{_config, 1};
};

TEST_F(RebornAfterDieEffectViewTest, AGhostFliesTurnedAlongItsFlightInItsOwnersColourThenPlaysItsArrival) {
    _view.Play(_ghost);
    EXPECT_TRUE(_view.IsGhostVisible());
    // Toward the control point at first, the owner's colour in the sprite's own alpha.
    const glm::vec2 toControl =
        glm::normalize(glm::vec2(_ghost.Control.x, _ghost.Control.y) - glm::vec2(6, 0));
    EXPECT_NEAR(glm::length(_view.Up() - toControl), 0.0f, 1e-5f);
    EXPECT_EQ(_view.GhostColor().r, 200);
    EXPECT_EQ(_view.GhostColor().a, 255);

    // Thirty frames of 1/30 s reach time 11, half of the two-second flight; many small updates
    // also let the trail collect points.
    for (int frame = 1; frame <= 30; ++frame) {
        _view.Update(_ghost, 10.0 + frame / 30.0, 1.0f / 30.0f);
    }
    // Halfway along the arc, which bends to the left of a westward flight, heading west.
    EXPECT_NEAR(_view.Position().x, 3.0f, 0.05f);
    EXPECT_LT(_view.Position().y, -1.0f);
    EXPECT_LT(_view.Up().x, -0.99f);
    EXPECT_GT(_view.TrailPointCount(), 1);
    EXPECT_FALSE(_view.IsArrivalPlaying());

    // No effect system runs here, so the test marks the arrival itself, at 10 + 2 = 12.
    _ghost.ArrivedAt = 12.0;
    _view.Update(_ghost, 12.0, 1.0f / 30.0f);

    EXPECT_FALSE(_view.IsGhostVisible());
    EXPECT_TRUE(_view.IsArrivalPlaying());
    EXPECT_EQ(_view.Position(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(_view.ArrivalParticleCount(), _config.ArrivalParticles + _config.ArrivalColoredParticles);
    // The coloured particles take the whole colour, alpha too.
    EXPECT_EQ(_view.ColoredParticlesColor().a, 128);
}

TEST_F(RebornAfterDieEffectViewTest, DespawningResetsTheViewForTheNextGhost) {
    _view.Play(_ghost);
    _view.Update(_ghost, 11.0, 0.1f);
    _ghost.ArrivedAt = 12.0;
    _view.Update(_ghost, 12.0, 0.1f);

    _view.Despawn();

    EXPECT_EQ(_view.GhostId(), 0u);
    EXPECT_FALSE(_view.IsGhostVisible());
    EXPECT_FALSE(_view.IsArrivalPlaying());
    EXPECT_EQ(_view.TrailPointCount(), 0);
    EXPECT_EQ(_view.ArrivalParticleCount(), 0);
    EXPECT_EQ(_view.Up(), glm::vec2(0.0f, 1.0f));
}

// A battle whose ghosts are drawn into a queue no renderer empties.
class RendererBattle {
public:
    RendererBattle()
        : Battle(false, [this](platform::di::Container& container) {
              container.BindInstance(Draw);
              container.BindInstance(Layers);
              InstallSkillsViews(container);
          }) {
        Battle.Skins.SetSkills(PlayerType::Player,
                               {abilities_testing::Skill<RebornAfterDieSkillConfig>(1.0f, 1.0f)});
        Battle.Battle.Play({{PlayerType::Player, 10}, {PlayerType::Second, 10}});
    }
    void KillOnTheField() {
        Gameplays::Fighter& fighter = Battle.Spawn(0, 1);
        fighter.SetPositionAndRotation({3.0f, 3.0f}, 0.0f);
        Battle.Resolve<Gameplays::FighterLifeService>().Kill(fighter, PlayerType::Second,
                                                             Gameplays::EFighterFXEffect::HIT);
    }
    RebornAfterDieRenderer& Renderer() { return Battle.Resolve<RebornAfterDieRenderer>(); }

    // Draw and Layers come before Battle because its constructor binds them; as members are
    // destroyed in reverse order, they also outlive it.
    platform::DrawQueue Draw;
    platform::SortingLayers Layers;
    abilities_testing::AbilitiesBattle Battle;
};

TEST(RebornAfterDieRendererTest, EachLiveGhostIsDrawnByAPooledViewThatReturnsWhenItsGhostGoes) {
    RendererBattle battle;
    const std::size_t pool = battle.Renderer().PoolSize();
    battle.KillOnTheField();
    battle.KillOnTheField();
    const std::size_t before = battle.Draw.PendingCount();

    battle.Battle.Battle.Context.Step();

    EXPECT_EQ(battle.Renderer().ActiveViewsCount(), 2u);
    EXPECT_GT(battle.Draw.PendingCount(), before);
    const auto ghosts = battle.Battle.Resolve<RebornAfterDieFXSystem>().Ghosts();
    ASSERT_NE(battle.Renderer().ViewOf(ghosts[1].Id), nullptr);
    EXPECT_TRUE(battle.Renderer().ViewOf(ghosts[1].Id)->IsGhostVisible());

    // Stopping removes the ghosts; the step after it gives the renderer its chance to hand their
    // views back.
    battle.Battle.Stop();
    battle.Battle.Battle.Context.Step();

    EXPECT_EQ(battle.Renderer().ActiveViewsCount(), 0u);
    EXPECT_EQ(battle.Renderer().PoolSize(), pool);
}

}  // namespace
}  // namespace brevok::Skills
