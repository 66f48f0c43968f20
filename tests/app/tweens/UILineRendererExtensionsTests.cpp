/*
 * Checks helpers that edit the point list of a UiLineRenderer and one that moves its last point to
 * a target over time. The edits act at once. The move is a task that advances with the frames of
 * the stepper's clock, so the tests call Move, run frames by hand and then look at both the points
 * and the state of the task. Cancelling, an empty line and a line destroyed midway each have their
 * own ending.
 */
#include "app/tweens/UILineRendererExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/async/CancellationTokenSource.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiLineRenderer.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

using Points = std::vector<glm::vec2>;

class UILineRendererExtensionsTest : public ::testing::Test {
protected:
    platform::UiLineRenderer& NewLine(Points points) {
        auto& line = _scene.CreateObject("line").AddComponent<platform::UiLineRenderer>();
        line.Points() = std::move(points);
        return line;
    }
    // The default token can never be cancelled, so tests that do not care about cancelling leave
    // it out.
    platform::Task<void> Move(platform::UiLineRenderer& line, glm::vec2 to, float duration,
                              platform::CancellationToken token = {}) {
        return UILineRendererExtensions::MoveLastPointToTarget(_stepper.Clock(), line, to, duration, token);
    }
    void Frame() { _stepper.Step(1, 0.25); }

    // Declared first because the scene manager is built from its loop; _scene in turn refers into
    // _scenes, so the three members must keep this order.
    testing_support::FrameStepper _stepper;
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("ui");
};

TEST_F(UILineRendererExtensionsTest, EditsReplaceAppendOrMoveTheEnd) {
    const Points more = {{5.0f, 5.0f}, {6.0f, 6.0f}};
    struct Case {
        const char* name;
        Points before;
        std::function<void(platform::UiLineRenderer&)> edit;
        Points after;
    };
    const Case cases[] = {
        {"set",
         {{1.0f, 1.0f}},
         [&](auto& line) { UILineRendererExtensions::SetPointsAndRefresh(line, more); },
         more},
        {"add one",
         {{1.0f, 1.0f}},
         [](auto& line) {
             UILineRendererExtensions::AddPointAndRefresh(line, {2.0f, 2.0f});
         },
         {{1.0f, 1.0f}, {2.0f, 2.0f}}},
        {"add several",
         {{1.0f, 1.0f}},
         [&](auto& line) { UILineRendererExtensions::AddPointsAndRefresh(line, more); },
         {{1.0f, 1.0f}, {5.0f, 5.0f}, {6.0f, 6.0f}}},
        {"set the last",
         {{1.0f, 1.0f}, {2.0f, 2.0f}},
         [](auto& line) {
             UILineRendererExtensions::SetLastPointAndRefresh(line, {9.0f, 9.0f});
         },
         {{1.0f, 1.0f}, {9.0f, 9.0f}}},
        {"set the last of none",
         {},
         [](auto& line) {
             // With no last point to move, the call does nothing; it does not append the point.
             UILineRendererExtensions::SetLastPointAndRefresh(line, {9.0f, 9.0f});
         },
         {}},
    };
    for (const Case& c : cases) {
        platform::UiLineRenderer& line = NewLine(c.before);
        c.edit(line);
        EXPECT_EQ(line.Points(), c.after) << c.name;
    }
}

TEST_F(UILineRendererExtensionsTest, NoDurationJumpsToTheTargetInTheCallingFrame) {
    platform::UiLineRenderer& line = NewLine({{0.0f, 0.0f}, {1.0f, 0.0f}});

    // No frame is run after this call, so the jump has to happen inside it.
    platform::Task<void> task = Move(line, {4.0f, 8.0f}, 0.0f);

    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(line.Points().back(), glm::vec2(4.0f, 8.0f));
}

TEST_F(UILineRendererExtensionsTest, TheEndMovesEvenlyEachFrameAndLandsOnTheTarget) {
    platform::UiLineRenderer& line = NewLine({{0.0f, 0.0f}, {0.0f, 0.0f}});
    Frame();  // the clock's frames last a quarter of a second from here on

    platform::Task<void> task = Move(line, {4.0f, 0.0f}, 1.0f);
    // Read before any frame runs: starting the move leaves the end at 0.
    std::vector<float> xs{line.Points().back().x};
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        xs.push_back(line.Points().back().x);
    }

    // Four units in one second at a quarter second per frame is one unit a frame. The fifth frame
    // adds nothing, so the end does not overshoot the target.
    EXPECT_EQ(xs, (std::vector<float>{0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 4.0f}));
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(line.Points().front(), glm::vec2(0.0f, 0.0f));
}

TEST_F(UILineRendererExtensionsTest, ACancelStopsWhereTheEndIsWithoutTheLastStep) {
    struct Case {
        const char* name;
        bool cancelFirst;
        float x;
        bool canceled;
    };
    // The moment of the cancel decides the outcome: a token cancelled beforehand makes the task
    // complete normally with the point at 0, while one cancelled during the wait ends it as
    // canceled.
    const Case cases[] = {
        {"canceled before it starts: ends normally, untouched", true, 0.0f, false},
        {"canceled while waiting for a frame: ends canceled", false, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::UiLineRenderer& line = NewLine({{0.0f, 0.0f}});
        Frame();
        platform::CancellationTokenSource source;
        if (c.cancelFirst) {
            source.Cancel();
        }
        platform::Task<void> task = Move(line, {4.0f, 0.0f}, 1.0f, source.Token());
        // One frame moves the end a quarter of the way, to x = 1, before the cancel in the second
        // case.
        Frame();
        source.Cancel();
        // Two more frames give the move a chance to go on; x must stay where the cancel found it
        // instead of jumping to 4.
        Frame();
        Frame();

        EXPECT_EQ(task.IsCanceled(), c.canceled);
        EXPECT_EQ(task.IsCompleted(), !c.canceled);
        EXPECT_EQ(line.Points().back(), glm::vec2(c.x, 0.0f));
    }
}

TEST_F(UILineRendererExtensionsTest, ALineWithoutPointsOrGoneMidWayIsLeftAlone) {
    platform::UiLineRenderer& empty = NewLine({});
    // With no point to move, the task is finished as soon as the call returns, despite the
    // one-second duration.
    EXPECT_TRUE(Move(empty, {1.0f, 1.0f}, 1.0f).IsCompleted());
    EXPECT_TRUE(empty.Points().empty());

    platform::UiLineRenderer& line = NewLine({{0.0f, 0.0f}});
    platform::Task<void> task = Move(line, {4.0f, 0.0f}, 1.0f);
    Frame();
    // The line reference is dangling after this, so only the task is checked. It ends as
    // completed, not as canceled, once later frames find the line gone.
    platform::DestroyImmediate(line.GetGameObject());
    Frame();
    Frame();
    EXPECT_TRUE(task.IsCompleted());
}

}  // namespace
}  // namespace app
