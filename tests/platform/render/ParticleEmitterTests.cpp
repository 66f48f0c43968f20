/*
 * Steps particle emitters by a fixed time and counts what is alive, drawn and announced. Play
 * starts emission by rate and by timed bursts, Emit adds particles directly, and Update ages,
 * moves and removes them. After emission ends, Stopped is raised once, from the update that finds
 * no particles left. The curves that vary colour and size over a particle's life are checked on
 * their own.
 */
#include <gtest/gtest.h>

#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/ParticleEmitter.h"

namespace platform {
namespace {

// Steps of 1/8 s add up exactly, so counts over time are exact.
constexpr float Dt = 0.125f;

// A life of 100 s outlasts each test that uses it, so no particle dies of age and the counts show
// emission alone.
ParticleSettings LongLived() {
    ParticleSettings settings;
    settings.lifetime = {100.0f, 100.0f};
    return settings;
}

class ParticleEmitterTest : public ::testing::Test {
protected:
    void Step(ParticleEmitter& emitter, int frames) {
        for (int i = 0; i < frames; ++i) {
            emitter.Update(Dt);
        }
    }
};

TEST_F(ParticleEmitterTest, BurstsFireAtTheirTimes) {
    ParticleSettings settings = LongLived();
    // The bursts are listed out of time order on purpose: the later one must not hold back the one
    // due at 0.
    settings.bursts = {{0.5f, 5}, {0.0f, 10}};
    ParticleEmitter emitter(settings);
    emitter.Play();

    Step(emitter, 1);
    EXPECT_EQ(emitter.ParticleCount(), 10);
    // Three steps reach 0.375 s, just short of the second burst. The fourth reaches 0.5 s exactly
    // and brings 10 + 5 = 15, and later steps must not fire either burst again.
    Step(emitter, 2);
    EXPECT_EQ(emitter.ParticleCount(), 10);
    Step(emitter, 1);
    EXPECT_EQ(emitter.ParticleCount(), 15);
    Step(emitter, 10);
    EXPECT_EQ(emitter.ParticleCount(), 15);
}

TEST_F(ParticleEmitterTest, RateEmitsPerSecondAndCarriesFractions) {
    struct Case {
        float rate;
        int frames;
        int expected;
    };
    // At 2 per second a step is worth 0.25 of a particle: three steps give none and the fourth
    // gives one. At 100 per second a step is worth 12.5, so four make 50; dropping the halves
    // would give 48.
    const Case cases[] = {{8.0f, 8, 8}, {8.0f, 1, 1}, {4.0f, 8, 4},
                          {2.0f, 3, 0}, {2.0f, 4, 1}, {100.0f, 4, 50}};
    for (const Case& c : cases) {
        ParticleSettings settings = LongLived();
        settings.rate = c.rate;
        ParticleEmitter emitter(settings);
        emitter.Play();
        Step(emitter, c.frames);
        EXPECT_EQ(emitter.ParticleCount(), c.expected) << c.rate << " per second for " << c.frames;
    }
}

TEST_F(ParticleEmitterTest, ParticlesDieAtTheEndOfTheirLife) {
    ParticleSettings settings;
    settings.lifetime = {0.5f, 0.5f};
    ParticleEmitter emitter(settings);
    // Emit works without Play. Three steps bring the particles to 0.375 s, and the fourth brings
    // them to 0.5 s, where reaching the lifetime exactly already ends them.
    emitter.Emit(6);
    Step(emitter, 3);
    EXPECT_EQ(emitter.ParticleCount(), 6);
    Step(emitter, 1);
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(ParticleEmitterTest, CapsAtMaxParticles) {
    ParticleSettings settings = LongLived();
    settings.maxParticles = 5;
    // The burst alone exceeds the cap, and the rate would add 25 more over the four steps.
    settings.bursts = {{0.0f, 100}};
    settings.rate = 50.0f;
    ParticleEmitter emitter(settings);
    emitter.Play();
    Step(emitter, 4);
    EXPECT_EQ(emitter.ParticleCount(), 5);
}

TEST_F(ParticleEmitterTest, StoppedRaisedOnceWhenTheLastParticleDiesAfterStop) {
    ParticleSettings settings;
    settings.lifetime = {0.25f, 0.25f};
    // One particle per step, each living two steps, so there are always some alive while the
    // emitter plays.
    settings.rate = 8.0f;
    ParticleEmitter emitter(settings);
    int stopped = 0;
    emitter.Stopped.Subscribe([&] { ++stopped; });
    emitter.Play();
    Step(emitter, 8);
    EXPECT_EQ(stopped, 0);
    ASSERT_GT(emitter.ParticleCount(), 0);

    // The newest particle came with the update just before this, so it survives one more step and
    // dies in the second. Only then may the event be raised.
    emitter.Stop();
    Step(emitter, 1);
    EXPECT_EQ(stopped, 0);  // the last particle is still alive
    Step(emitter, 1);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_EQ(stopped, 1);
    Step(emitter, 5);
    // Neither idle updates nor a second Stop on an emitter that has already finished may raise the
    // event again.
    emitter.Stop();
    Step(emitter, 1);
    EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleEmitterTest, DurationEndsEmissionByItself) {
    ParticleSettings settings;
    settings.lifetime = {0.25f, 0.25f};
    settings.rate = 8.0f;
    // Eight steps make up the full second, so emission is over after them without a call to Stop.
    // The event still waits for the remaining particles, which need two more steps to die.
    settings.duration = 1.0f;
    ParticleEmitter emitter(settings);
    int stopped = 0;
    emitter.Stopped.Subscribe([&] { ++stopped; });
    emitter.Play();
    Step(emitter, 8);
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_EQ(stopped, 0);
    Step(emitter, 2);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleEmitterTest, ClearRemovesEverythingAndStopsAtNextUpdate) {
    ParticleSettings settings = LongLived();
    settings.rate = 8.0f;
    ParticleEmitter emitter(settings);
    int stopped = 0;
    emitter.Stopped.Subscribe([&] { ++stopped; });
    emitter.Play();
    Step(emitter, 4);
    // Clear also ends emission: the next update adds nothing although the rate is worth one
    // particle per step. The event comes from that update, not from inside Clear.
    emitter.Clear();
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_EQ(stopped, 0);
    Step(emitter, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(ParticleEmitterTest, AttractionPullsParticlesInAndKillsThemOnArrival) {
    ParticleSettings settings = LongLived();
    // With no speed of their own the particles move by attraction alone, and with their long life
    // only the kill radius can remove them.
    settings.startSpeed = {0.0f, 0.0f};
    settings.attract = true;
    settings.attractTarget = {2.0f, 0.0f};
    settings.attractStrength = 16.0f;
    settings.attractKillRadius = 0.25f;
    ParticleEmitter emitter(settings);
    emitter.Emit(3);
    Step(emitter, 2);
    EXPECT_EQ(emitter.ParticleCount(), 3);
    Step(emitter, 10);
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(ParticleEmitterTest, SubmitsACircleOrSpritePerParticle) {
    DrawQueue queue;
    NullRenderer renderer;
    ParticleSettings settings = LongLived();
    ParticleEmitter circles(settings);
    circles.Emit(4);
    // The first emitter already has its settings, so this change must not reach it: its four
    // particles are still expected as circles.
    settings.sprite = Sprite{1, PixelRect{0, 0, 8, 8}};
    ParticleEmitter sprites(settings);
    sprites.Emit(3);

    circles.Submit(queue, DrawStyle{});
    sprites.Submit(queue, DrawStyle{});
    queue.Flush(renderer);

    EXPECT_EQ(renderer.CommandCount(DrawKind::Circle), 4);
    EXPECT_EQ(renderer.CommandCount(DrawKind::Sprite), 3);
}

TEST(OverLifeTest, EvaluatesPiecewiseLinearKeys) {
    ColorOverLife color;
    EXPECT_EQ(color.Evaluate(0.3f), Colors::White);
    color.keys = {{0.0f, Colors::Black}, {0.5f, Colors::White}, {1.0f, Color{255, 255, 255, 0}}};
    // Times outside 0..1 take the value of the nearest end key.
    EXPECT_EQ(color.Evaluate(-1.0f), Colors::Black);
    // Halfway between black at 0 and white at 0.5, so each colour channel is 127.5, rounded to
    // 128.
    EXPECT_EQ(color.Evaluate(0.25f), (Color{128, 128, 128, 255}));
    EXPECT_EQ(color.Evaluate(0.75f).a, 128);
    EXPECT_EQ(color.Evaluate(2.0f).a, 0);

    CurveOverLife size;
    EXPECT_FLOAT_EQ(size.Evaluate(0.5f), 1.0f);
    size.keys = {{0.0f, 2.0f}, {1.0f, 0.0f}};
    // A quarter of the way from 2 down to 0 is 1.5.
    EXPECT_FLOAT_EQ(size.Evaluate(0.25f), 1.5f);
    EXPECT_FLOAT_EQ(size.Evaluate(1.5f), 0.0f);
}

}  // namespace
}  // namespace platform
