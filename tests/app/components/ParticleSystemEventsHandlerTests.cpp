/*
 * Tests a handler that raises one Stopped event when a particle effect and all its child emitters
 * have finished. The fixture wires one effect and one child to the handler and starts both;
 * Advance then moves the emitters by hand, while the stepper runs scene frames separately. The
 * tests vary who finishes last, who is destroyed first and whether the handler is enabled.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/components/ParticleSystemEventsHandler.h"
#include "platform/scene/Scene.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

// A short effect: a burst of particles living 0.1 s, no steady emission.
platform::ParticleSettings ShortBurst(float lifetime) {
    platform::ParticleSettings settings;
    settings.rate = 0.0f;
    settings.bursts = {{0.0f, 3}};
    // Both ends of the lifetime range are equal, so all particles of the burst die at the same
    // age.
    settings.lifetime = {lifetime, lifetime};
    return settings;
}

class ParticleSystemEventsHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _handler.Stopped.Subscribe([this] { ++_stopped; });
        // This array ends with SetUp, but the emitters it points to are fixture members and last
        // for the whole test.
        platform::ParticleEmitter* children[] = {&_child};
        _handler.SetParticleSystem(_effect, children);
        _effect.Play();
        _child.Play();
    }

    // Updates both emitters in steps of 0.05 s, the effect before the child. No scene frame runs
    // here, so an event raised during Advance comes from the emitters' own updates.
    void Advance(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            _effect.Update(0.05f);
            _child.Update(0.05f);
        }
    }

    testing_support::FrameStepper _stepper;
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("battle");
    // Declared after the scene manager, the emitters are destroyed before it at the end of a test,
    // so a handler that still exists then outlives the emitters it was given.
    platform::ParticleEmitter _effect{ShortBurst(0.1f)};
    platform::ParticleEmitter _child{ShortBurst(0.1f)};
    ParticleSystemEventsHandler& _handler =
        _scene.CreateObject("arrival").AddComponent<ParticleSystemEventsHandler>();
    int _stopped = 0;
};

TEST_F(ParticleSystemEventsHandlerTest, RaisesStoppedOnceEverythingIsGone) {
    _effect.Stop();
    _child.Stop();

    Advance(0.5f);

    // Two emitters ended, yet the event must come once for the whole effect.
    EXPECT_EQ(_stopped, 1);
    EXPECT_FALSE(_handler.IsAlive());
}

TEST_F(ParticleSystemEventsHandlerTest, ChildStillAliveRaisesNothing) {
    _child.Settings().lifetime = {10.0f, 10.0f};
    // The child already started in SetUp with the short lifetime. Clearing and playing it again,
    // then updating briefly, gives it a new burst that lives 10 s, far beyond the 0.5 s advanced
    // below.
    _child.Clear();
    _child.Play();
    _child.Update(0.01f);
    _effect.Stop();

    Advance(0.5f);

    EXPECT_EQ(_stopped, 0);
    EXPECT_TRUE(_handler.IsAlive());
}

TEST_F(ParticleSystemEventsHandlerTest, DisabledHandlerRaisesNothing) {
    _handler.SetEnabled(false);
    _effect.Stop();
    _child.Stop();

    Advance(0.5f);

    EXPECT_EQ(_stopped, 0);
}

TEST_F(ParticleSystemEventsHandlerTest, DestroyedHandlerLetsGoOfTheEffect) {
    platform::DestroyImmediate(_handler);

    EXPECT_FALSE(_effect.Stopped.HasSubscribers());
    EXPECT_FALSE(_child.Stopped.HasSubscribers());
}

TEST_F(ParticleSystemEventsHandlerTest, ChildFinishingLastStillEndsTheEffect) {
    _child.Settings().lifetime = {0.3f, 0.3f};
    _child.Clear();
    _child.Play();
    _child.Update(0.01f);
    _effect.Stop();
    _child.Stop();

    // The child has run 0.01 + 0.2 = 0.21 s of its 0.3 s lifetime, while the effect's particles
    // died at 0.1 s. The event must therefore wait, and comes during the next 0.4 s.
    Advance(0.2f);
    EXPECT_EQ(_stopped, 0);
    _stepper.Step();
    Advance(0.4f);

    EXPECT_EQ(_stopped, 1);
}

TEST_F(ParticleSystemEventsHandlerTest, EmitterDestroyedFirstIsLeftAlone) {
    auto early = std::make_unique<platform::ParticleEmitter>(ShortBurst(0.1f));
    platform::ParticleEmitter* children[] = {early.get()};
    // This replaces the children given in SetUp, so _child no longer counts and may keep playing.
    // The final count of 1 also shows that assigning the same effect twice does not report its end
    // twice.
    _handler.SetParticleSystem(_effect, children);

    early.reset();
    _effect.Stop();
    Advance(0.5f);
    platform::DestroyImmediate(_handler);

    EXPECT_EQ(_stopped, 1);
}

}  // namespace
}  // namespace app
