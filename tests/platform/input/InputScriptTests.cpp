/*
 * Tests text input scripts from parsing to playback. InputScript turns lines into steps or
 * numbered errors, and InputScriptPlayer turns the steps into events for an InputSystem, both
 * attached to the loop of one FrameStepper. Callbacks in the Update phase record what a service
 * would see in that frame. The fake finder and presser read the same stepper's clock, so a test
 * decides by frame number when a named target becomes available and can count how long the player
 * waited.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/Keys.h"
#include "support/FrameStepper.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using Trigger = InputScriptStep::Trigger;

// An element "Popup/ok" at (20, 40) that becomes ready from a given frame on.
class FakeFinder final : public IInputTargetFinder {
public:
    // Keeps a reference to the clock, so the stepper that owns it has to outlive the finder.
    FakeFinder(const Clock& clock, std::int64_t readyFrom) : _clock(clock), _readyFrom(readyFrom) {}
    InputTargetLookup Find(std::string_view path) const override {
        ++lookups;
        // The path is checked before the frame, so a wrong path is Missing however late it is
        // asked for, while the right one moves from Hidden to Ready.
        if (path != "Popup/ok") {
            return {InputTargetLookup::Status::Missing, {}, "no element at that path"};
        }
        if (_clock.FrameCount() < _readyFrom) {
            return {InputTargetLookup::Status::Hidden, {}, "Popup is showing"};
        }
        return {InputTargetLookup::Status::Ready, {20.0f, 40.0f}, {}};
    }
    // Mutable because Find is const in the interface, yet the tests need to count its calls.
    mutable int lookups = 0;

private:
    const Clock& _clock;
    std::int64_t _readyFrom;
};

// Presses from the frame its button appears, and records what it was asked.
class FakePresser final : public IDevToolButtonPresser {
public:
    FakePresser(const Clock& clock, std::int64_t readyFrame) : _clock(clock), _readyFrame(readyFrame) {}

    // The request is recorded before the readiness check, so refused attempts show up in the list
    // as well. Joining with '|' keeps the three parts distinct even though a label may hold a '/'.
    InputTargetLookup Press(std::string_view tab, std::string_view page, std::string_view label) override {
        asked.push_back(std::string(tab) + "|" + std::string(page) + "|" + std::string(label));
        if (_clock.FrameCount() < _readyFrame) {
            return {InputTargetLookup::Status::Missing, {}, "no page 'Levels' in tab 'GAME'"};
        }
        return {InputTargetLookup::Status::Ready, {}, {}};
    }

    std::vector<std::string> asked;

private:
    const Clock& _clock;
    std::int64_t _readyFrame;
};

TEST(InputScriptTest, ParsesEveryKindOfLine) {
    const std::string text =
        "# a comment\n"
        "\n"
        "frame 30 down 0.5 0.25\n"
        "  frame 31   move 0.55 0.3 1  # trailing comment\r\n"
        "frame 40 up 1 0\n"
        "time 2.5 back\n"
        "time 0 down 0 1 9\n"
        "frame 41 key space\n"
        "frame 100 focus-out\n"
        "time 7 focus-in\n";
    std::vector<InputScriptError> errors;
    const InputScript script = InputScript::Parse(text, errors);
    EXPECT_TRUE(errors.empty());
    const std::vector<InputScriptStep>& steps = script.Steps();
    ASSERT_EQ(steps.size(), 8u);

    EXPECT_EQ(steps[0].trigger, Trigger::Frame);
    EXPECT_EQ(steps[0].frame, 30);
    EXPECT_EQ(steps[0].event, (InputEvent{InputEventKind::Down, 0, {0.5f, 0.25f}}));
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].event, (InputEvent{InputEventKind::Move, 1, {0.55f, 0.3f}}));
    EXPECT_EQ(steps[2].event, (InputEvent{InputEventKind::Up, 0, {1.0f, 0.0f}}));
    EXPECT_EQ(steps[3].trigger, Trigger::Time);
    EXPECT_DOUBLE_EQ(steps[3].time, 2.5);
    EXPECT_EQ(steps[3].event.kind, InputEventKind::Back);
    // Time 0 is a valid trigger, whereas frame 0 is refused in the test of bad lines; 9 is the
    // highest finger accepted, since 10 is refused there.
    EXPECT_EQ(steps[4].event, (InputEvent{InputEventKind::Down, 9, {0.0f, 1.0f}}));
    EXPECT_EQ(steps[5].event, (InputEvent{InputEventKind::Key, 0, {}, *KeyFromName("space")}));
    EXPECT_EQ(steps[5].focus, InputScriptStep::Focus::None);
    EXPECT_EQ(steps[6].frame, 100);
    EXPECT_EQ(steps[6].focus, InputScriptStep::Focus::Out);
    EXPECT_EQ(steps[7].trigger, Trigger::Time);
    EXPECT_EQ(steps[7].focus, InputScriptStep::Focus::In);
}

TEST(InputScriptTest, ReportsEachBadLineWithItsNumber) {
    // Together these lines fix the limits of the grammar: frames are whole numbers from 1, times
    // are finite and not negative, screen positions lie within 0 to 1, and timeouts are above 0.
    // Paths may not have empty parts, and leftover words make a line invalid instead of being
    // ignored.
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
        "frame 3 tap",
        "frame 3 tap /Canvas/ok",
        "frame 3 tap Canvas//ok",
        "frame 3 tap Canvas/ok/",
        "frame 3 tap Canvas/ok 10",
        "frame 3 tap Canvas/ok timeout",
        "frame 3 tap Canvas/ok timeout 0",
        "frame 3 press Canvas/ok timeout -1",
        "frame 3 release Canvas/ok 1 timeout 2 3",
        "frame 3 tap Canvas/ok soon",
        "frame 3 down world 0.5",
        "frame 3 down world nan 1",
        "frame 3 down world a b",
        "frame 3 down world 1 2 3 4",
        "frame 3 move world 1 2 10",
        "frame 3 key",
        "frame 3 key escape",
        "frame 3 key a b",
        "frame 3 devtool",
        "frame 3 devtool GAME",
        "frame 3 devtool GAME/Levels",
        "frame 3 devtool /Levels/RELOAD",
        "frame 3 devtool GAME//RELOAD",
        "frame 3 devtool GAME/Levels/",
        "frame 3 devtool GAME/Levels/RELOAD timeout 0",
        "frame 3 devtool GAME/Levels/RELOAD timeout soon",
        "frame 3 focus-out now",
        "frame 3 focus-in 0.5 0.5",
        "frame 3 focus",
        "frame 3 background now",
        "frame 3 foreground 1",
    };
    std::string text = "frame 1 down 0.5 0.5\n";
    for (const char* line : bad) {
        text += std::string(line) + "\n";
    }
    std::vector<InputScriptError> errors;
    const InputScript script = InputScript::Parse(text, errors);
    EXPECT_EQ(script.Steps().size(), 1u);
    // Fatal on a mismatch because the loop below indexes bad by the number of errors. Equal counts
    // also mean that one bad line yields one error, not two.
    ASSERT_EQ(errors.size(), std::size(bad));
    for (std::size_t i = 0; i < errors.size(); ++i) {
        EXPECT_EQ(errors[i].line, static_cast<int>(i) + 2) << bad[i];
        EXPECT_FALSE(errors[i].message.empty()) << bad[i];
    }
}

TEST(InputScriptTest, ParsesNamedSteps) {
    std::vector<InputScriptError> errors;
    // The finger comes after the path and before the timeout, and either can be left out: the
    // first line falls back to finger 0 and the default timeout, the second sets finger 2 and 3.5
    // seconds, and the third sets a timeout alone.
    const InputScript script = InputScript::Parse(
        "frame 5 tap MenuCanvas/MainMenu/play\n"
        "time 1 press Popup/Info/Close 2 timeout 3.5\n"
        "frame 9 release Popup/Info/Close timeout 1\n",
        errors);
    EXPECT_TRUE(errors.empty());
    const std::vector<InputScriptStep>& steps = script.Steps();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].target, InputScriptStep::Target::Tap);
    EXPECT_EQ(steps[0].path, "MenuCanvas/MainMenu/play");
    EXPECT_EQ(steps[0].event.finger, 0);
    EXPECT_DOUBLE_EQ(steps[0].timeout, InputScriptStep::DefaultTimeout);
    EXPECT_EQ(steps[1].target, InputScriptStep::Target::Press);
    EXPECT_EQ(steps[1].event.finger, 2);
    EXPECT_DOUBLE_EQ(steps[1].timeout, 3.5);
    EXPECT_EQ(steps[2].target, InputScriptStep::Target::Release);
    EXPECT_DOUBLE_EQ(steps[2].timeout, 1.0);
}

TEST(InputScriptTest, ParsesDeveloperPanelSteps) {
    struct Case {
        const char* line;
        const char* tab;
        const char* page;
        const char* label;
        double timeout;
    };
    // The first two slashes split off the tab and the page, and the rest is the label, so
    // "APP/Sound groups/PLAY a/b" keeps its last slash. A closing "timeout" with its number is
    // taken off the label first. These lines have no newline at the end, so they also cover an
    // unterminated last line.
    const Case cases[] = {
        {"frame 4 devtool GAME/Levels/RELOAD", "GAME", "Levels", "RELOAD", InputScriptStep::DefaultTimeout},
        // The label's words are joined by single spaces and may hold a '/'.
        {"frame 4 devtool GAME/Levels/STAGE   + timeout 2", "GAME", "Levels", "STAGE +", 2.0},
        {"time 1 devtool APP/Sound groups/PLAY a/b", "APP", "Sound groups", "PLAY a/b",
         InputScriptStep::DefaultTimeout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<InputScriptError> errors;
        const InputScript script = InputScript::Parse(c.line, errors);
        // The streamed message is evaluated only when the assertion fails, which is when errors[0]
        // exists.
        ASSERT_TRUE(errors.empty()) << errors[0].message;
        ASSERT_EQ(script.Steps().size(), 1u);
        const InputScriptStep& step = script.Steps()[0];
        EXPECT_EQ(step.target, InputScriptStep::Target::DevTool);
        EXPECT_EQ(step.devTab, c.tab);
        EXPECT_EQ(step.devPage, c.page);
        EXPECT_EQ(step.devLabel, c.label);
        EXPECT_DOUBLE_EQ(step.timeout, c.timeout);
    }
}

// Only a regular file under the size cap is read; everything else is refused up front.
TEST(InputScriptTest, LoadRefusesWhatIsNotARegularFileOfSaneSize) {
    testing_support::TempFolder folder;
    const std::string fifo = folder.File("fifo.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = folder.File("large.txt");
    std::ofstream(large).close();
    // Grows the empty file to one byte over the cap, the smallest size that must be refused,
    // without writing the content.
    std::filesystem::resize_file(large, InputScript::MaxFileBytes + 1);
    struct Case {
        const char* name;
        std::string path;
        const char* message;
    };
    // Opening a fifo that has no writer would normally block, and /dev/zero has no end, so the
    // kind of file has to be known before reading starts. A failing loader could therefore hang
    // here instead of reporting an error.
    const Case cases[] = {
        {"missing", folder.File("missing.txt"), "cannot read"},
        {"folder", folder.Path().string(), "is a folder"},
        {"fifo", fifo, "not a regular file"},
        {"device", "/dev/zero", "not a regular file"},
        {"too large", large, "larger than 64 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputScript script;
        std::vector<std::string> errors;
        EXPECT_FALSE(InputScript::TryLoad(c.path, script, errors));
        ASSERT_EQ(errors.size(), 1u);
        // rfind with position 0 looks at the start of the string alone, which makes it a
        // starts-with test: the message has to begin with the path.
        EXPECT_EQ(errors[0].rfind(c.path + ": ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    }
}

TEST(InputScriptTest, LoadNamesTheFileAndLine) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("script.txt");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before TryLoad reads it.
    std::ofstream(path) << "frame 1 down 0.5 0.5\nframe 2 wobble\n";
    InputScript script;
    std::vector<std::string> errors;
    EXPECT_FALSE(InputScript::TryLoad(path, script, errors));
    ASSERT_EQ(errors.size(), 1u);
    // A parse error carries path and line, here ":2: " for the second line, while a file that
    // cannot be read has no line to name.
    EXPECT_EQ(errors[0].rfind(path + ":2: ", 0), 0u) << errors[0];

    // Emptied so that the count of one below speaks for the second load alone.
    errors.clear();
    EXPECT_FALSE(InputScript::TryLoad(folder.File("missing.txt"), script, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing.txt"), std::string::npos);
}

// Replays a script through the real input path and records what a service
// ticking in Update sees each frame.
class InputScriptReplayTest : public ::testing::Test {
protected:
    // One row per finger and frame, copied out in Update because the input system changes its
    // fingers from frame to frame.
    struct Seen {
        std::int64_t frame;
        int index;
        glm::vec2 position;
        bool isDown;
        bool wentDown;
        bool wentUp;
    };

    // Parses the text, plays it for the given number of frames of dt seconds and returns the rows
    // seen. The script has to be valid and has to fit into those frames, as the check on Finished
    // fails if steps are left over. Subscriptions to loop events must be made before the call,
    // since the stepping happens inside it.
    std::vector<Seen> Replay(const std::string& text, int frames, double dt,
                             const IInputTargetFinder* finder = nullptr) {
        std::vector<InputScriptError> errors;
        const InputScript script = InputScript::Parse(text, errors);
        EXPECT_TRUE(errors.empty());
        InputScriptPlayer player(script, _input);
        player.SetTargetFinder(finder);
        // Script positions are fractions of this size, so "0.5 0.25" becomes (100, 100) and "1 1"
        // becomes (200, 400).
        _input.SetScreenSize({200.0f, 400.0f});
        _input.Attach(_stepper.Loop());
        player.Attach(_stepper.Loop());
        std::vector<Seen> seen;
        _stepper.Loop().Add(FramePhase::Update, [&] {
            for (const Finger& f : _input.Fingers()) {
                seen.push_back({_stepper.Clock().FrameCount(), f.index, f.screenPosition, f.isDown,
                                f.wentDown, f.wentUp});
            }
            // Counts frames in which back was pressed, not the number of back events.
            backFrames += _input.WasBackPressed() ? 1 : 0;
        });
        _stepper.Step(frames, dt);
        EXPECT_TRUE(player.Finished());
        return seen;
    }

    // Declared before _input, so it is destroyed after it and the loop outlives the input system
    // attached to it.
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
    // Steps reach Update in the frame they trigger. Both fingers appear in frames 3 and 4, ordered
    // by index, and a released finger has one last row with wentUp before it drops out, so frames
    // 5 and 6 add nothing.
    const std::vector<Seen> expected = {
        {2, 0, {100.0f, 100.0f}, true, true, false},  {3, 0, {50.0f, 200.0f}, true, false, false},
        {3, 2, {200.0f, 400.0f}, true, true, false},  {4, 0, {50.0f, 200.0f}, false, false, true},
        {4, 2, {200.0f, 400.0f}, false, false, true},
    };
    // Stops the test here on a wrong count, because the loop below reads both vectors with the
    // same index.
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

TEST(InputScriptWorldTest, WorldPointsArePlacedThroughTheConversionOfTheMomentTheyPlay) {
    std::vector<InputScriptError> errors;
    const InputScript script = InputScript::Parse(
        "frame 1 down world -2.5 40\n"
        "frame 2 move world 10 -7\n"
        "frame 3 up world 10 -7\n"
        "frame 9 down world 1 1 3\n",
        errors);
    ASSERT_TRUE(errors.empty());
    ASSERT_TRUE(script.Steps()[0].world);
    EXPECT_FALSE(InputScript::Parse("frame 1 down 0.5 0.5", errors).Steps()[0].world);
    EXPECT_EQ(script.Steps()[3].event.finger, 3);
    testing_support::FrameStepper stepper;
    InputSystem input;
    input.SetScreenSize({200.0f, 400.0f});
    InputScriptPlayer player(script, input);
    float offset = 100.0f;
    // Captures offset by reference, so changing the variable later changes the conversion that the
    // player calls.
    player.SetWorldToScreen([&offset](glm::vec2 world) { return world * 2.0f + glm::vec2(offset, 0.0f); });
    input.Attach(stepper.Loop());
    player.Attach(stepper.Loop());
    std::vector<glm::vec2> seen;
    stepper.Loop().Add(FramePhase::Update, [&] {
        for (const Finger& f : input.Fingers()) {
            seen.push_back(f.screenPosition);
        }
        offset = 0.0f;  // the camera moved after the first frame
    });

    // Two single frames are enough: the steps at frames 3 and 9 are there for the parser and do
    // not play.
    stepper.Step(1);
    stepper.Step(1);

    ASSERT_EQ(seen.size(), 2u);
    // With offset 100, (-2.5, 40) * 2 + (100, 0) gives (95, 80). The move is converted after
    // offset became 0, so (10, -7) gives (20, -14); a point off the screen is passed on without
    // clamping.
    EXPECT_EQ(seen[0], glm::vec2(95.0f, 80.0f));
    EXPECT_EQ(seen[1], glm::vec2(20.0f, -14.0f)) << "the move is placed with the camera of its own frame";
}

// Steps out of file order play by trigger; a waiting tap holds back what follows it.
TEST_F(InputScriptReplayTest, ATapWaitsForItsElementAndHoldsBackTheStepsAfterIt) {
    FakeFinder finder(_stepper.Clock(), 5);
    const std::vector<Seen> seen = Replay(
        "frame 3 down 0 0 1\n"
        "frame 1 down 1 1 2\n"
        "frame 2 up 1 1 2\n"
        "frame 2 tap Popup/ok\n",
        9, 0.25, &finder);
    // The up and the tap share frame 2 and play in file order. The tap then waits until frame 5,
    // puts finger 0 down there and lifts it in frame 6. The step due in frame 3 plays in frame 7,
    // and its finger is still held in 8 and 9. The finder's position is used as it is, not scaled
    // by the screen size.
    const std::vector<Seen> expected = {
        {1, 2, {200.0f, 400.0f}, true, true, false}, {2, 2, {200.0f, 400.0f}, false, false, true},
        {5, 0, {20.0f, 40.0f}, true, true, false},   {6, 0, {20.0f, 40.0f}, false, false, true},
        {7, 1, {0.0f, 0.0f}, true, true, false},     {8, 1, {0.0f, 0.0f}, true, false, false},
        {9, 1, {0.0f, 0.0f}, true, false, false},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].frame, expected[i].frame) << i;
        EXPECT_EQ(seen[i].index, expected[i].index) << i;
        EXPECT_EQ(seen[i].position, expected[i].position) << i;
        EXPECT_EQ(seen[i].wentDown, expected[i].wentDown) << i;
        EXPECT_EQ(seen[i].wentUp, expected[i].wentUp) << i;
    }
    // Asked once a frame while it waited, from its trigger on.
    EXPECT_EQ(finder.lookups, 4);
}

TEST(InputScriptPlayerTest, ARunEndingWhileATapWaitsIsAFailure) {
    testing_support::FrameStepper stepper;
    InputSystem input;
    // Ready far beyond the three frames played, so the tap is still waiting when the run stops.
    FakeFinder finder(stepper.Clock(), 1000);
    std::vector<InputScriptError> errors;
    const InputScript script = InputScript::Parse("frame 1 tap Popup/ok\n", errors);
    InputScriptPlayer player(script, input);
    player.SetTargetFinder(&finder);
    player.Attach(stepper.Loop());
    stepper.Step(3, 0.25);
    // Waiting within the timeout is not a failure by itself; the caller has to report the end of
    // the run through FailIfWaiting.
    ASSERT_FALSE(player.Failed());

    player.FailIfWaiting();

    EXPECT_TRUE(player.Failed());
    EXPECT_NE(player.Failure().find("line 1: tap 'Popup/ok': the run ended"), std::string::npos)
        << player.Failure();
    // The finder's own reason is carried into the failure text, so it tells why the element was
    // not usable.
    EXPECT_NE(player.Failure().find("Popup is showing"), std::string::npos) << player.Failure();
}

// A devtool step waits for its button like a tap waits for its element, pushes no input, and the
// steps after it play from the next frame.
TEST(InputScriptPlayerTest, ADevToolStepWaitsForItsButtonAndHoldsBackTheStepsAfterIt) {
    testing_support::FrameStepper stepper;
    InputSystem input;
    input.SetScreenSize({200.0f, 400.0f});
    FakePresser presser(stepper.Clock(), 3);
    std::vector<InputScriptError> errors;
    const InputScript script = InputScript::Parse(
        "frame 1 devtool GAME/Levels/STAGE +\n"
        "frame 1 down 0.5 0.5\n",
        errors);
    ASSERT_TRUE(errors.empty());
    InputScriptPlayer player(script, input);
    player.SetDevToolPresser(&presser);
    input.Attach(stepper.Loop());
    player.Attach(stepper.Loop());
    std::vector<std::int64_t> downFrames;
    stepper.Loop().Add(FramePhase::Update, [&] {
        for (const Finger& f : input.Fingers()) {
            if (f.wentDown) {
                downFrames.push_back(stepper.Clock().FrameCount());
            }
        }
    });

    stepper.Step(5, 0.25);

    // Asked in frames 1, 2 and 3, with success in the third. The down, although due in frame 1,
    // plays in frame 4.
    EXPECT_EQ(presser.asked, std::vector<std::string>(3, "GAME|Levels|STAGE +"));
    EXPECT_EQ(downFrames, std::vector<std::int64_t>{4});
    EXPECT_TRUE(player.Finished());
}

TEST(InputScriptPlayerTest, ADevToolStepWithoutAPanelFailsAtItsTimeOut) {
    testing_support::FrameStepper stepper;
    InputSystem input;
    std::vector<InputScriptError> errors;
    // No presser is set on the player. At 0.25 seconds a frame, the four frames played cover 1
    // second, enough for a wait of 0.5 seconds that begins in frame 1 to run out.
    const InputScript script = InputScript::Parse("frame 1 devtool GAME/Levels/RELOAD timeout 0.5\n", errors);
    InputScriptPlayer player(script, input);
    player.Attach(stepper.Loop());

    stepper.Step(4, 0.25);

    ASSERT_TRUE(player.Failed());
    EXPECT_NE(player.Failure().find("line 1: devtool 'GAME/Levels/RELOAD'"), std::string::npos)
        << player.Failure();
    EXPECT_NE(player.Failure().find("run with --dev-panel"), std::string::npos) << player.Failure();
}

TEST_F(InputScriptReplayTest, FocusStepsLeaveAndComeBackThroughTheLoopAndLetGoOfTheFingers) {
    std::vector<std::pair<std::int64_t, bool>> focus;
    _stepper.Loop().FocusChanged.Subscribe(
        [&](bool hasFocus) { focus.emplace_back(_stepper.Clock().FrameCount(), hasFocus); });
    const std::vector<Seen> seen = Replay(
        "frame 1 down 0.5 0.5\n"
        "frame 3 focus-out\n"
        "frame 4 focus-out\n"  // already out: no change
        "frame 6 focus-in\n",
        7, 0.25);
    // Two events for three steps: the repeated focus-out in frame 4 raises none.
    EXPECT_EQ(focus, (std::vector<std::pair<std::int64_t, bool>>{{3, false}, {6, true}}));
    EXPECT_TRUE(_stepper.Loop().HasFocus());
    // The finger held from frame 1 goes up in the frame focus is lost.
    ASSERT_FALSE(seen.empty());
    // No rows follow frame 3, so regaining focus in frame 6 does not bring the finger back.
    EXPECT_EQ(seen.back().frame, 3);
    EXPECT_TRUE(seen.back().wentUp);
}

TEST_F(InputScriptReplayTest, BackgroundStepsPauseAndResumeTheLoopAndLetGoOfTheFingers) {
    std::vector<std::pair<std::int64_t, bool>> pauses;
    _stepper.Loop().PauseChanged.Subscribe(
        [&](bool paused) { pauses.emplace_back(_stepper.Clock().FrameCount(), paused); });
    const std::vector<Seen> seen = Replay(
        "frame 1 down 0.5 0.5\n"
        "frame 3 background\n"
        "frame 4 background\n"  // already away: no change
        "frame 6 foreground\n",
        7, 0.25);
    // The resume arrives in frame 6, so the frame count and the player have to keep going while
    // the loop is paused; otherwise a script could not end its own pause.
    EXPECT_EQ(pauses, (std::vector<std::pair<std::int64_t, bool>>{{3, true}, {6, false}}));
    EXPECT_FALSE(_stepper.Loop().IsPaused());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().frame, 3);
    EXPECT_TRUE(seen.back().wentUp);
}

TEST_F(InputScriptReplayTest, TimeTriggersDoNotSlipAFrameOnSmallSteps) {
    // 150 steps of 1/60 second make 2.5 seconds on paper, but the rounded sum can land slightly
    // below. Without some tolerance the down would slip to frame 151 and nothing would be seen; a
    // frame too early would give two rows.
    const std::vector<Seen> seen = Replay("time 2.5 down 0.5 0.5\n", 150, 1.0 / 60.0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].frame, 150);
    EXPECT_TRUE(seen[0].wentDown);
}

}  // namespace
}  // namespace platform
