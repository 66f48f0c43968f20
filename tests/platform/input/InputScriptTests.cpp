#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "support/FrameStepper.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using Trigger = InputScriptStep::Trigger;

TEST(InputScriptTest, ParsesEveryKindOfLine) {
    const std::string text =
        "# a comment\n"
        "\n"
        "frame 30 down 0.5 0.25\n"
        "  frame 31   move 0.55 0.3 1  # trailing comment\r\n"
        "frame 40 up 1 0\n"
        "time 2.5 back\n"
        "time 0 down 0 1 9\n";
    std::vector<InputScriptError> errors;
    const InputScript script = InputScript::Parse(text, errors);
    EXPECT_TRUE(errors.empty());
    const std::vector<InputScriptStep>& steps = script.Steps();
    ASSERT_EQ(steps.size(), 5u);

    EXPECT_EQ(steps[0].trigger, Trigger::Frame);
    EXPECT_EQ(steps[0].frame, 30);
    EXPECT_EQ(steps[0].event, (InputEvent{InputEventKind::Down, 0, {0.5f, 0.25f}}));
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].event, (InputEvent{InputEventKind::Move, 1, {0.55f, 0.3f}}));
    EXPECT_EQ(steps[2].event, (InputEvent{InputEventKind::Up, 0, {1.0f, 0.0f}}));
    EXPECT_EQ(steps[3].trigger, Trigger::Time);
    EXPECT_DOUBLE_EQ(steps[3].time, 2.5);
    EXPECT_EQ(steps[3].event.kind, InputEventKind::Back);
    EXPECT_EQ(steps[4].event, (InputEvent{InputEventKind::Down, 9, {0.0f, 1.0f}}));
}

TEST(InputScriptTest, ReportsEachBadLineWithItsNumber) {
    const char* bad[] = {
        "frame 0 down 0.5 0.5",
        "frame -3 down 0.5 0.5",
        "frame x down 0.5 0.5",
        "frame 2.5 down 0.5 0.5",
        "time -1 back",
        "time nan back",
        "time inf back",
        "tick 3 back",
        "frame 3",
        "frame 3 jump 0.5 0.5",
        "frame 3 down 0.5",
        "frame 3 down 0.5 0.5 1 2",
        "frame 3 down 1.5 0.5",
        "frame 3 down 0.5 -0.1",
        "frame 3 down 0.5 0.5 10",
        "frame 3 down 0.5 0.5 -1",
        "frame 3 back 0.5",
        "frame 3 down a b",
        "frame 3 down +0.5 0.5",
        "frame",
    };
    std::string text = "frame 1 down 0.5 0.5\n";
    for (const char* line : bad) {
        text += std::string(line) + "\n";
    }
    std::vector<InputScriptError> errors;
    const InputScript script = InputScript::Parse(text, errors);
    EXPECT_EQ(script.Steps().size(), 1u);
    ASSERT_EQ(errors.size(), std::size(bad));
    for (std::size_t i = 0; i < errors.size(); ++i) {
        EXPECT_EQ(errors[i].line, static_cast<int>(i) + 2) << bad[i];
        EXPECT_FALSE(errors[i].message.empty()) << bad[i];
    }
}

TEST(InputScriptTest, LoadNamesTheFileAndLine) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("script.txt");
    std::ofstream(path) << "frame 1 down 0.5 0.5\nframe 2 wobble\n";
    InputScript script;
    std::vector<std::string> errors;
    EXPECT_FALSE(InputScript::TryLoad(path, script, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind(path + ":2: ", 0), 0u) << errors[0];

    errors.clear();
    EXPECT_FALSE(InputScript::TryLoad(folder.File("missing.txt"), script, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing.txt"), std::string::npos);
}

// Replays a script through the real input path and records what a service
// ticking in Update sees each frame.
class InputScriptReplayTest : public ::testing::Test {
protected:
    struct Seen {
        std::int64_t frame;
        int index;
        glm::vec2 position;
        bool isDown;
        bool wentDown;
        bool wentUp;
    };

    std::vector<Seen> Replay(const std::string& text, int frames, double dt) {
        std::vector<InputScriptError> errors;
        const InputScript script = InputScript::Parse(text, errors);
        EXPECT_TRUE(errors.empty());
        InputScriptPlayer player(script, _input);
        _input.SetScreenSize({200.0f, 400.0f});
        _input.Attach(_stepper.Loop());
        player.Attach(_stepper.Loop());
        std::vector<Seen> seen;
        _stepper.Loop().Add(FramePhase::Update, [&] {
            for (const Finger& f : _input.Fingers()) {
                seen.push_back({_stepper.Clock().FrameCount(), f.index, f.screenPosition, f.isDown,
                                f.wentDown, f.wentUp});
            }
            backFrames += _input.WasBackPressed() ? 1 : 0;
        });
        _stepper.Step(frames, dt);
        EXPECT_TRUE(player.Finished());
        return seen;
    }

    testing_support::FrameStepper _stepper;
    InputSystem _input;
    int backFrames = 0;
};

TEST_F(InputScriptReplayTest, ProducesTheFingersOfEachFrame) {
    const std::vector<Seen> seen = Replay(
        "frame 2 down 0.5 0.25\n"
        "frame 3 move 0.25 0.5\n"
        "time 1.0 up 0.25 0.5\n"  // frame 4 at 0.25 s per frame
        "frame 3 down 1 1 2\n"
        "frame 4 up 1 1 2\n"
        "time 0.3 back\n",  // first frame past 0.3 s: frame 2
        6, 0.25);
    const std::vector<Seen> expected = {
        {2, 0, {100.0f, 100.0f}, true, true, false},  {3, 0, {50.0f, 200.0f}, true, false, false},
        {3, 2, {200.0f, 400.0f}, true, true, false},  {4, 0, {50.0f, 200.0f}, false, false, true},
        {4, 2, {200.0f, 400.0f}, false, false, true},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].frame, expected[i].frame) << i;
        EXPECT_EQ(seen[i].index, expected[i].index) << i;
        EXPECT_EQ(seen[i].position, expected[i].position) << i;
        EXPECT_EQ(seen[i].isDown, expected[i].isDown) << i;
        EXPECT_EQ(seen[i].wentDown, expected[i].wentDown) << i;
        EXPECT_EQ(seen[i].wentUp, expected[i].wentUp) << i;
    }
    EXPECT_EQ(backFrames, 1);
}

TEST_F(InputScriptReplayTest, TimeTriggersDoNotSlipAFrameOnSmallSteps) {
    const std::vector<Seen> seen = Replay("time 2.5 down 0.5 0.5\n", 150, 1.0 / 60.0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].frame, 150);
    EXPECT_TRUE(seen[0].wentDown);
}

}  // namespace
}  // namespace platform
