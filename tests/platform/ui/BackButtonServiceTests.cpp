/*
 * Checks that the back button service counts nested disables and passes presses to two streams.
 * Fire raises Pressed for each press, and EnabledPressed as well when the disable level is zero.
 * The last test goes through the device input instead of calling Fire.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace platform {
namespace {

using ui_tests::LogCapture;

class BackButtonServiceTest : public ::testing::Test {
protected:
    BackButtonServiceTest() {
        _service.Pressed.Subscribe([this] { ++_pressed; });
        _service.EnabledPressed.Subscribe([this] { ++_enabledPressed; });
    }

    BackButtonService _service;
    int _pressed = 0;
    int _enabledPressed = 0;
};

TEST_F(BackButtonServiceTest, TheDisableLevelCountsDisablesAndEnables) {
    struct Case {
        const char* name;
        std::vector<char> steps;  // d: Disable, e: Enable, f: EnableByForce
        int level;
    };
    const Case cases[] = {
        {"nothing", {}, 0},
        {"disabled once", {'d'}, 1},
        {"disabled twice, enabled once: still disabled", {'d', 'd', 'e'}, 1},
        {"disabled twice, enabled twice", {'d', 'd', 'e', 'e'}, 0},
        {"enabled with nothing to undo stays at zero", {'e', 'd'}, 1},
        {"forced open clears every disable", {'d', 'd', 'd', 'f'}, 0},
        {"disable after force counts from zero", {'d', 'd', 'f', 'd'}, 1},
    };
    LogCapture quiet;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A service for each case keeps levels from carrying over.
        BackButtonService service;
        for (char step : test.steps) {
            if (step == 'd') {
                service.Disable();
            } else if (step == 'e') {
                service.Enable();
            } else {
                service.EnableByForce();
            }
        }
        EXPECT_EQ(service.DisableLevel(), test.level);
        EXPECT_EQ(service.IsEnabled(), test.level == 0);
    }
}

TEST_F(BackButtonServiceTest, EveryPressIsReportedAndOnlyEnabledOnesReachTheSecondStream) {
    _service.Fire();
    _service.Disable();
    _service.Fire();
    _service.Fire();
    _service.Enable();
    _service.Fire();

    EXPECT_EQ(_pressed, 4);
    EXPECT_EQ(_enabledPressed, 2);
}

// Whether a press counts as enabled is settled before the Pressed handlers run. The first press
// therefore still reaches EnabledPressed after the handler disables the service; the second finds
// it disabled and raises Pressed alone.
TEST_F(BackButtonServiceTest, AHandlerThatDisablesDoesNotSwallowThePressItIsHandling) {
    std::vector<std::string> journal;
    _service.Pressed.Subscribe([&] {
        journal.push_back("pressed");
        _service.Disable();
    });
    _service.EnabledPressed.Subscribe([&] { journal.push_back("enabled"); });

    _service.Fire();
    _service.Fire();

    EXPECT_EQ(journal, (std::vector<std::string>{"pressed", "enabled", "pressed"}));
}

class BackKeyTest : public ui_tests::UiFixture {};

TEST_F(BackKeyTest, TheDeviceBackKeyFiresTheService) {
    int pressed = 0;
    _ui.BackButton().Pressed.Subscribe([&] { ++pressed; });

    _input.Push({InputEventKind::Back, 0, {}});
    // The pushed event is checked after a frame, when the input has been handled.
    Frame();

    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace platform
