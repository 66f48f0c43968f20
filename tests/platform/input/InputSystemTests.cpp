/*
 * Drives InputSystem with hand-made events and checks the state it shows for a frame. Events wait
 * in a queue until a frame begins, so the tests push first, then begin a frame, then read fingers,
 * keys or the back flag. The fixture calls BeginFrame itself, except in the last test, where an
 * attached loop does it.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/input/Keys.h"
#include "support/FrameStepper.h"

namespace platform {
namespace {

class InputSystemTest : public ::testing::Test {
protected:
    void Frame(float dt = 0.1f) { _input.BeginFrame(dt); }

    // The check is not fatal: for a finger that is not listed, the test is marked as failed and
    // goes on with a default Finger.
    Finger Get(int index) {
        Finger finger;
        EXPECT_TRUE(_input.TryGetFinger(index, finger)) << "finger " << index;
        return finger;
    }

    void Down(int finger, glm::vec2 at) { _input.Push({InputEventKind::Down, finger, at}); }
    void Move(int finger, glm::vec2 at) { _input.Push({InputEventKind::Move, finger, at}); }
    void Up(int finger, glm::vec2 at) { _input.Push({InputEventKind::Up, finger, at}); }

    InputSystem _input;
};

TEST_F(InputSystemTest, FingerGoesThroughDownHeldUpAndGone) {
    Down(0, {10.0f, 20.0f});
    Frame();
    Finger finger = Get(0);
    EXPECT_TRUE(finger.isDown && finger.wentDown && !finger.wentUp);
    EXPECT_EQ(finger.startScreenPosition, glm::vec2(10.0f, 20.0f));
    // Age starts at 0 in the frame the finger goes down, whatever that frame's length, and grows
    // by dt from the next frame on.
    EXPECT_FLOAT_EQ(finger.age, 0.0f);

    Frame();
    finger = Get(0);
    EXPECT_TRUE(finger.isDown && !finger.wentDown && !finger.wentUp);
    EXPECT_FLOAT_EQ(finger.age, 0.1f);

    Up(0, {15.0f, 25.0f});
    Frame();
    finger = Get(0);
    EXPECT_TRUE(!finger.isDown && finger.wentUp && !finger.wentDown);
    EXPECT_EQ(finger.screenPosition, glm::vec2(15.0f, 25.0f));

    // A lifted finger stays listed for one frame so that wentUp can be read, and is gone in the
    // next.
    Frame();
    EXPECT_TRUE(_input.Fingers().empty());
}

TEST_F(InputSystemTest, QuickTapsShowOneChangePerFrame) {
    Down(0, {1.0f, 1.0f});
    Up(0, {2.0f, 2.0f});
    Down(0, {3.0f, 3.0f});
    Up(0, {4.0f, 4.0f});
    // The four events are queued before the first frame, yet each gets a frame of its own. Folding
    // a down and its up into one frame would hide the tap from code that looks once a frame.
    const struct {
        bool isDown, wentDown, wentUp;
        glm::vec2 at;
    } expected[] = {
        {true, true, false, {1.0f, 1.0f}},
        {false, false, true, {2.0f, 2.0f}},
        {true, true, false, {3.0f, 3.0f}},
        {false, false, true, {4.0f, 4.0f}},
    };
    for (const auto& e : expected) {
        Frame();
        Finger finger = Get(0);
        EXPECT_EQ(finger.isDown, e.isDown);
        EXPECT_EQ(finger.wentDown, e.wentDown);
        EXPECT_EQ(finger.wentUp, e.wentUp);
        EXPECT_EQ(finger.screenPosition, e.at);
    }
    Frame();
    EXPECT_TRUE(_input.Fingers().empty());
}

TEST_F(InputSystemTest, MovesCoalesceIntoOneDelta) {
    Down(1, {0.0f, 0.0f});
    Move(1, {5.0f, 0.0f});
    Down(2, {0.0f, 0.0f});
    Frame();
    EXPECT_EQ(Get(1).screenPosition, glm::vec2(5.0f, 0.0f));
    EXPECT_EQ(Get(1).screenDelta, glm::vec2(0.0f));  // no delta on the frame it went down
    // A move queued with the down shifts the finger at once and sets moved although the delta is
    // zero, so a zero delta alone does not mean that the finger stayed put.
    EXPECT_TRUE(Get(1).moved);
    EXPECT_FALSE(Get(2).moved);

    Move(1, {8.0f, 1.0f});
    Move(1, {9.0f, 4.0f});
    Frame();
    // The delta runs from the last frame's position to the latest one, (9, 4) - (5, 0) = (4, 4);
    // the stop at (8, 1) leaves no trace.
    EXPECT_EQ(Get(1).screenDelta, glm::vec2(4.0f, 4.0f));
    EXPECT_TRUE(Get(1).moved);
    // A move to the position already held does not count as movement.
    Move(1, {9.0f, 4.0f});
    Frame();
    EXPECT_EQ(Get(1).screenDelta, glm::vec2(0.0f));
    EXPECT_FALSE(Get(1).moved);
}

TEST_F(InputSystemTest, IgnoresEventsThatDoNotFitTheFingerState) {
    // None of these may create a finger: the up and the move have no down before them, and
    // MaxFingers and -1 lie just outside the valid indices.
    Up(0, {1.0f, 1.0f});
    Move(2, {1.0f, 1.0f});
    Down(InputSystem::MaxFingers, {1.0f, 1.0f});
    Down(-1, {1.0f, 1.0f});
    Frame();
    EXPECT_TRUE(_input.Fingers().empty());

    Down(3, {1.0f, 1.0f});
    Frame();
    Down(3, {7.0f, 7.0f});  // a repeated down moves the finger
    Frame();
    EXPECT_TRUE(Get(3).isDown);
    EXPECT_FALSE(Get(3).wentDown);
    EXPECT_EQ(Get(3).screenPosition, glm::vec2(7.0f, 7.0f));
}

TEST_F(InputSystemTest, ListsFingersByIndex) {
    Down(4, {1.0f, 1.0f});
    Down(1, {1.0f, 1.0f});
    Frame();
    Down(2, {1.0f, 1.0f});
    Frame();
    // Fingers 4 and 1 went down before 2, so the order comes from the index and not from the time
    // of the press.
    ASSERT_EQ(_input.Fingers().size(), 3u);
    EXPECT_EQ(_input.Fingers()[0].index, 1);
    EXPECT_EQ(_input.Fingers()[1].index, 2);
    EXPECT_EQ(_input.Fingers()[2].index, 4);
}

TEST_F(InputSystemTest, BackButtonIsAFlagAndAnEventForOneFrameEach) {
    int raised = 0;
    _input.BackPressed.Subscribe([&] { ++raised; });
    // Two presses queued together are spread over two frames, with the flag and the event given
    // once in each, so neither press is lost.
    _input.Push({InputEventKind::Back, 0, {}});
    _input.Push({InputEventKind::Back, 0, {}});
    Frame();
    EXPECT_TRUE(_input.WasBackPressed());
    EXPECT_EQ(raised, 1);
    Frame();
    EXPECT_TRUE(_input.WasBackPressed());
    EXPECT_EQ(raised, 2);
    Frame();
    EXPECT_FALSE(_input.WasBackPressed());
    EXPECT_EQ(raised, 2);
}

TEST_F(InputSystemTest, AKeyCountsOnlyInTheFrameItWentDownAndLeavesTheFingersAlone) {
    const KeyCode space = *KeyFromName("space");
    // Unlike back presses, repeats of a key within a frame merge and are not carried over to the
    // next one.
    _input.Push({InputEventKind::Key, 0, {}, space});
    _input.Push({InputEventKind::Key, 0, {}, space});
    _input.Push({InputEventKind::Key, 0, {}, *KeyFromName("q")});
    Frame();
    EXPECT_TRUE(_input.WasKeyPressed(space));
    // The code for a letter key equals its lower-case character.
    EXPECT_TRUE(_input.WasKeyPressed('q'));
    EXPECT_FALSE(_input.WasKeyPressed('w'));
    EXPECT_TRUE(_input.Fingers().empty());
    Frame();
    EXPECT_FALSE(_input.WasKeyPressed(space)) << "a repeat in one frame is one press";
}

TEST_F(InputSystemTest, AsksTheUiWhetherFingersAreOverIt) {
    Down(0, {50.0f, 10.0f});
    Frame();
    EXPECT_FALSE(Get(0).isOverUI);  // no query installed: never over UI

    _input.SetOverUiQuery([](glm::vec2 at) { return at.x < 100.0f; });
    Down(1, {50.0f, 10.0f});
    Frame();
    EXPECT_TRUE(Get(1).startedOverUI && Get(1).isOverUI);
    // startedOverUI is settled when the finger goes down. Finger 0 went down before the query
    // existed, so it stays false although x = 50 would now count as over the UI.
    EXPECT_FALSE(Get(0).startedOverUI);
    Move(1, {200.0f, 10.0f});
    Frame();
    // After sliding from x = 50 to x = 200, finger 1 still remembers where it started, while
    // isOverUI follows its current position.
    EXPECT_TRUE(Get(1).startedOverUI);
    EXPECT_FALSE(Get(1).isOverUI);
}

TEST_F(InputSystemTest, ReleaseAllLetsGoOfHeldAndQueuedFingers) {
    Down(0, {1.0f, 1.0f});
    Frame();
    Down(2, {3.0f, 3.0f});
    // Finger 0 is already held and goes up in the next frame. The queued down of finger 2 is kept
    // and followed by an up one frame later, so readers see a complete press.
    _input.ReleaseAll();
    Frame();
    EXPECT_TRUE(Get(0).wentUp);
    EXPECT_TRUE(Get(2).wentDown);
    Frame();
    EXPECT_TRUE(Get(2).wentUp);
    Frame();
    EXPECT_TRUE(_input.Fingers().empty());
}

TEST_F(InputSystemTest, AttachedInputIsReadyBeforeServicesTick) {
    testing_support::FrameStepper stepper;
    _input.Attach(stepper.Loop());
    bool sawDown = false;
    // Starts at -1, a value no real age has, so a callback that did not find the finger cannot
    // pass for one that did.
    float age = -1.0f;
    stepper.Loop().Add(FramePhase::Update, [&] {
        Finger finger;
        if (_input.TryGetFinger(0, finger)) {
            // Latched with ||, because wentDown is true for a single frame and the later frames
            // would overwrite it.
            sawDown = sawDown || finger.wentDown;
            age = finger.age;
        }
    });
    Down(0, {1.0f, 1.0f});
    stepper.Step(1, 0.25);
    EXPECT_TRUE(sawDown);
    stepper.Step(2, 0.25);
    // Three frames of 0.25 seconds: age is 0 in the first, then 0.25, then 0.5.
    EXPECT_FLOAT_EQ(age, 0.5f);
}

}  // namespace
}  // namespace platform
