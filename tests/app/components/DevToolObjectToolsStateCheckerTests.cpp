/*
 * Checks that DevToolObjectToolsStateChecker reports when it is switched on, switched off and
 * destroyed, whether the switch comes from its object or from the component itself. Its three
 * events are written to one journal, so the test verifies their order as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/components/DevToolObjectToolsStateChecker.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

class DevToolObjectToolsStateCheckerTest : public ::testing::Test {
protected:
    // Subscribing happens after AddComponent has returned, so anything raised while the component
    // is being added is not in the journal. That is why the expected list opens with "disabled".
    DevToolObjectToolsStateChecker& Watch(platform::GameObject& object) {
        auto& checker = object.AddComponent<DevToolObjectToolsStateChecker>();
        checker.Enabled.Subscribe([this] { _journal.push_back("enabled"); });
        checker.Disabled.Subscribe([this] { _journal.push_back("disabled"); });
        checker.Destroyed.Subscribe([this] { _journal.push_back("destroyed"); });
        return checker;
    }

    testing_support::FrameStepper _stepper;
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("battle");
    std::vector<std::string> _journal;
};

TEST_F(DevToolObjectToolsStateCheckerTest, RaisesEachSwitchOfItsObjectAndItsEnd) {
    platform::GameObject& object = _scene.CreateObject("arrow");
    DevToolObjectToolsStateChecker& checker = Watch(object);

    object.SetActive(false);
    object.SetActive(true);
    checker.SetEnabled(false);
    checker.SetEnabled(true);
    // The component is still enabled at this point, so destroying its object adds two entries,
    // "disabled" first and then "destroyed".
    platform::DestroyImmediate(object);

    const std::vector<std::string> expected = {"disabled", "enabled",  "disabled",
                                               "enabled",  "disabled", "destroyed"};
    EXPECT_EQ(_journal, expected);
}

}  // namespace
}  // namespace app
