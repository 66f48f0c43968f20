/*
 * Checks the tween kinds the manager creates, killing by tag and the cost of a running update.
 * Tweens read and write local variables through getter and setter lambdas, and a stepped frame
 * loop advances them by fixed amounts. Expected results are exact where the arithmetic is, and
 * otherwise bounds on range, distance or speed. As the lambdas refer to locals, a tween has to
 * finish or be killed before those locals go out of scope and more frames are run. The last test
 * relies on an allocation counter that only some builds support.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "support/AllocationCounter.h"
#include "platform/tween/Tween.h"
#include "support/FrameStepper.h"

namespace platform {
namespace {

class TweenManagerTest : public ::testing::Test {
protected:
    void Run(double seconds, double dt = 0.125) {
        // Rounds to whole frames; Run(0.5) with the default step makes 4 of them.
        _stepper.Step(static_cast<int>(std::lround(seconds / dt)), dt);
    }

    testing_support::FrameStepper _stepper;
    // Takes the stepper's loop, so it must be declared after the stepper.
    TweenManager _tweens{_stepper.Loop()};
};

TEST_F(TweenManagerTest, VectorsAndColoursTweenPerComponent) {
    glm::vec2 position(0.0f, 10.0f);
    glm::vec3 scale(1.0f);
    glm::vec4 colour(1.0f, 1.0f, 1.0f, 0.0f);
    _tweens
        .To([&] { return position; }, [&](const glm::vec2& v) { position = v; }, glm::vec2(4.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    _tweens.To([&] { return scale; }, [&](glm::vec3 v) { scale = v; }, glm::vec3(2.0f, 3.0f, 1.0f), 1.0f)
        .SetEase(Ease::Linear);
    _tweens
        .To([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4(0.0f, 0.5f, 1.0f, 1.0f), 1.0f)
        .SetEase(Ease::Linear);
    Run(0.5);
    // Halfway from (0, 10) to (4, 0). Halves like these are exact in binary, so the comparison
    // needs no tolerance.
    EXPECT_EQ(position, glm::vec2(2.0f, 5.0f));
    EXPECT_EQ(scale, glm::vec3(1.5f, 2.0f, 1.0f));
    EXPECT_EQ(colour, glm::vec4(0.5f, 0.75f, 1.0f, 0.5f));
}

TEST_F(TweenManagerTest, PunchSwingsBothWaysAndReturnsToTheStart) {
    // With elasticity 1 the value also swings below its start, while with 0 it only moves towards
    // the punch and back.
    struct PunchCase {
        float elasticity;
        bool passesBackOverTheStart;
    };
    for (const PunchCase c : {PunchCase{1.0f, true}, PunchCase{0.0f, false}}) {
        SCOPED_TRACE(c.elasticity);
        float value = 1.0f;
        float highest = value;
        float lowest = value;
        _tweens.Punch([&] { return value; }, [&](float v) { value = v; }, 0.5f, 1.0f, {10, c.elasticity})
            .SetEase(Ease::Linear)
            .OnUpdate([&] {
                highest = std::max(highest, value);
                lowest = std::min(lowest, value);
            });
        // Runs the full duration in 64 frames, so the tween is over before value leaves the loop
        // body.
        Run(1.0, 1.0 / 64.0);
        // A frame need not land exactly on the peak of 1 + 0.5, hence the tolerance.
        EXPECT_NEAR(highest, 1.5f, 0.01f);
        EXPECT_EQ(lowest < 1.0f - 1e-3f, c.passesBackOverTheStart);
        EXPECT_FLOAT_EQ(value, 1.0f);
    }
}

TEST_F(TweenManagerTest, PunchOfAVectorEndsWhereItBegan) {
    glm::vec3 scale(1.0f);
    _tweens
        .Punch([&] { return scale; }, [&](glm::vec3 v) { scale = v; }, glm::vec3(0.1f, 0.1f, 1.0f), 2.0f,
               {5, 1.0f})
        .SetDelay(0.25f);
    Run(1.0);
    EXPECT_NE(scale, glm::vec3(1.0f));
    // Brings the total to 2.25 seconds, the delay of 0.25 plus the duration of 2.
    Run(1.25);
    EXPECT_EQ(scale, glm::vec3(1.0f));
}

TEST_F(TweenManagerTest, ShakeStaysWithinItsStrengthAndIsRepeatableBySeed) {
    // Runs one complete shake from a fresh position and returns the visited points, so that two
    // runs can be compared point by point.
    auto shake = [&](std::uint64_t seed) {
        glm::vec2 position(3.0f, 4.0f);
        std::vector<glm::vec2> path;
        ShakeOptions options;
        options.vibrato = 20;
        options.seed = seed;
        _tweens
            .Shake([&] { return position; }, [&](glm::vec2 v) { position = v; }, 0.5f, glm::vec2(1.0f, 0.5f),
                   options)
            .SetEase(Ease::Linear)
            .OnUpdate([&] { path.push_back(position); });
        // Exactly the 32 frames of the shake, so it ends before the locals it refers to are gone.
        Run(0.5, 1.0 / 64.0);
        EXPECT_EQ(position, glm::vec2(3.0f, 4.0f));
        for (const glm::vec2& p : path) {
            // Each axis has its own strength, 1 for x and 0.5 for y. The small addition allows for
            // rounding only.
            EXPECT_LE(std::abs(p.x - 3.0f), 1.0f + 1e-5f);
            EXPECT_LE(std::abs(p.y - 4.0f), 0.5f + 1e-5f);
        }
        return path;
    };
    std::vector<glm::vec2> first = shake(42);
    // The same seed has to repeat the path exactly, and another seed has to give a different one.
    EXPECT_EQ(shake(42), first);
    EXPECT_NE(shake(43), first);
    float moved = 0.0f;
    for (const glm::vec2& p : first) {
        moved = std::max(moved, glm::length(p - glm::vec2(3.0f, 4.0f)));
    }
    // The bounds above would also hold for a shake that never moved, so a minimum movement is
    // required.
    EXPECT_GT(moved, 0.2f);
}

TEST_F(TweenManagerTest, ShakeOfAFloatWithoutFadeKeepsItsStrength) {
    float angle = 0.0f;
    float widest = 0.0f;
    ShakeOptions options;
    // Without the fade the swings keep their full strength, so the widest one has to come close to
    // 10.
    options.fadeOut = false;
    options.randomness = 0.0f;
    options.seed = 7;
    _tweens.Shake([&] { return angle; }, [&](float v) { angle = v; }, 1.0f, 10.0f, options)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { widest = std::max(widest, std::abs(angle)); });
    Run(1.0, 1.0 / 128.0);
    EXPECT_NEAR(widest, 10.0f, 0.01f);
    // Even without fading out, the value returns to its start at the end.
    EXPECT_FLOAT_EQ(angle, 0.0f);
}

TEST_F(TweenManagerTest, PathPassesThroughItsPointsAtEvenSpeed) {
    glm::vec3 position(0.0f);
    const std::vector<glm::vec3> points{{1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 0.0f}};
    std::vector<glm::vec3> visited;
    _tweens
        .Path([&] { return position; },
              [&](const glm::vec3& p) {
                  position = p;
                  visited.push_back(p);
              },
              points, 1.0f, 40)
        .SetEase(Ease::Linear);
    // The straight lines between the points add up to 3 · √2, about 4.24, so 256 frames move
    // roughly 0.017 each. That is fine enough to pass within 0.02 of each point.
    Run(1.0, 1.0 / 256.0);
    EXPECT_EQ(position, points.back());
    for (const glm::vec3& point : points) {
        float nearest = std::numeric_limits<float>::max();
        for (const glm::vec3& p : visited) {
            nearest = std::min(nearest, glm::length(p - point));
        }
        EXPECT_LT(nearest, 0.02f);
    }
    float shortest = std::numeric_limits<float>::max();
    float longest = 0.0f;
    // Measures the distance between neighbouring frames. With a linear ease these steps should be
    // nearly equal, also where the path bends.
    for (std::size_t i = 1; i < visited.size(); ++i) {
        float step = glm::length(visited[i] - visited[i - 1]);
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
    }
    // Allows the longest step to exceed the shortest by less than 10 percent.
    EXPECT_LT(longest / shortest, 1.1f);
}

TEST_F(TweenManagerTest, PathOfAVec2StartsFromTheCurrentPosition) {
    glm::vec2 position(5.0f, 5.0f);
    // A single point is enough, as the current position serves as the beginning of the path.
    const std::array<glm::vec2, 1> points{glm::vec2(7.0f, 5.0f)};
    _tweens.Path([&] { return position; }, [&](glm::vec2 p) { position = p; }, points, 1.0f)
        .SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(position.x, 6.0f, 1e-3f);
    EXPECT_NEAR(position.y, 5.0f, 1e-5f);
}

// Three tweens are set up: one with a text id, one with a target pointer and one with no tag. The
// two tagged ones are killed, with and without completing them first.
TEST_F(TweenManagerTest, KillByTagWithAndWithoutCompleting) {
    struct Counts {
        int completions = 0;
        int kills = 0;
    };
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        std::array<float, 3> values{};
        std::array<Counts, 3> counts{};
        int owner = 0;
        for (int i = 0; i < 3; ++i) {
            // The index is captured by copy, because the loop variable changes and is gone when
            // the callbacks run.
            Tween tween =
                _tweens.To([&, i] { return values[i]; }, [&, i](float v) { values[i] = v; }, 1.0f, 1.0f)
                    .SetEase(Ease::Linear)
                    .OnComplete([&, i] { ++counts[i].completions; })
                    .OnKill([&, i] { ++counts[i].kills; });
            if (i == 0) {
                tween.SetId("popup");
            } else if (i == 1) {
                tween.SetTarget(&owner);
            }
        }
        Run(0.5);
        EXPECT_EQ(_tweens.Kill("popup", complete), 1);
        EXPECT_EQ(_tweens.Kill(&owner, complete), 1);
        // An empty tag must match nothing; if it matched tweens without a tag, it would kill the
        // third one.
        EXPECT_EQ(_tweens.Kill(TweenTag(), complete), 0);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(counts[i].completions, complete ? 1 : 0);
            EXPECT_EQ(counts[i].kills, 1);
            // Killing leaves the value at the halfway point, whereas completing first moves it to
            // its end.
            EXPECT_FLOAT_EQ(values[i], complete ? 1.0f : 0.5f);
        }
        EXPECT_EQ(counts[2].kills, 0);
        EXPECT_EQ(_tweens.ActiveCount(), 1);
        // Ends the third tween as well, before the arrays it refers to go out of scope.
        EXPECT_EQ(_tweens.KillAll(), 1);
        EXPECT_EQ(_tweens.ActiveCount(), 0);
    }
}

// The first tween completes at 0.25 and kills the second from its callback, while the manager is
// in the middle of its update. The update has to cope with a tween vanishing under it.
TEST_F(TweenManagerTest, KillByTagFromACallbackDuringTheUpdate) {
    float a = 0.0f;
    float b = 0.0f;
    _tweens.To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.25f).OnComplete([&] {
        _tweens.Kill("b");
    });
    _tweens.To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).SetId("b");
    Run(0.25);
    EXPECT_EQ(_tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, DestroyingTheManagerRunsNoCallbacks) {
    int callbacks = 0;
    {
        TweenManager tweens(_stepper.Loop());
        tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).OnKill([&] { ++callbacks; }).OnComplete([&] {
            ++callbacks;
        });
        Run(0.25);
    }
    // The loop runs on after the manager is gone. The tween had 0.75 seconds left, so a manager
    // still attached to the loop would now complete it.
    Run(1.0);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenManagerTest, AdvancingWarmedUpTweensDoesNotAllocate) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocation hooks need the sanitizer build";
    }
    constexpr int Count = 64;
    std::vector<float> floats(Count);
    std::vector<glm::vec2> positions(Count);
    // Each pass below creates 7 tweens, counting the sequence and its two children. That makes 448
    // for 64 passes, within the 512 reserved.
    _tweens.Reserve(Count * 8);
    const std::vector<glm::vec2> waypoints{{1.0f, 1.0f}, {2.0f, 0.0f}, {3.0f, 2.0f}};
    ShakeOptions shake;
    shake.seed = 1;
    for (int i = 0; i < Count; ++i) {
        // Refers to vector elements, which stay in place because the vectors are not resized
        // afterwards.
        float& f = floats[i];
        glm::vec2& p = positions[i];
        auto getF = [&f] { return f; };
        auto setF = [&f](float v) { f = v; };
        auto getP = [&p] { return p; };
        auto setP = [&p](glm::vec2 v) { p = v; };
        // Durations from 0.5 to 1.13 seconds make the loops turn on different frames, so the
        // measured stretch covers many turning points.
        _tweens.To(getF, setF, 1.0f, 0.5f + 0.01f * i).SetLoops(-1, LoopType::Yoyo).OnUpdate([] {});
        _tweens.Punch(getF, setF, 0.5f, 0.7f).SetLoops(-1);
        _tweens.Shake(getP, setP, 0.6f, glm::vec2(1.0f), shake).SetLoops(-1).SetUpdate(true);
        _tweens.Path(getP, setP, std::span<const glm::vec2>(waypoints), 0.9f).SetLoops(-1, LoopType::Yoyo);
        Sequence sequence = _tweens.NewSequence();
        sequence.Append(_tweens.To(getF, setF, 2.0f, 0.25f))
            .AppendCallback([] {})
            .Join(_tweens.To(getP, setP, glm::vec2(1.0f), 0.25f))
            .AppendInterval(0.1f)
            .SetLoops(-1, LoopType::Restart);
    }
    // Warm-up: two seconds exceed the longest single pass of 1.13, so what a first pass allocates
    // is not counted.
    Run(2.0, 1.0 / 60.0);

    testing_support::AllocationCounter counter;
    counter.Start();
    // One known allocation proves that the counter works; a counter stuck at 0 would let the real
    // check pass.
    auto probe = std::make_unique<int>(1);
    ASSERT_EQ(counter.Stop(), 1u) << "the counter must see allocations for the check below to mean anything";
    counter.Start();
    Run(2.0, 1.0 / 60.0);
    // Stopped before the expectations, so that allocations made by the test framework do not
    // count.
    const std::size_t allocations = counter.Stop();

    EXPECT_EQ(allocations, 0u);
    // Shows that the tweens were really still running; an idle manager would allocate nothing
    // either.
    EXPECT_EQ(_tweens.ActiveCount(), Count * 7);
}

}  // namespace
}  // namespace platform
