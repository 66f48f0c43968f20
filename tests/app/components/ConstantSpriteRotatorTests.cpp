/*
 * Checks that ConstantSpriteRotator turns its object at a fixed number of degrees per second of
 * scaled time, in local or world space, and that a JSON template can set its fields. Frames of
 * 0.25 s are stepped by hand, so the expected angles are exact products of speed and time.
 */
#include <gtest/gtest.h>

#include "app/components/ConstantSpriteRotator.h"
#include "platform/scene/Scene.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

class ConstantSpriteRotatorTest : public ::testing::Test {
protected:
    testing_support::FrameStepper _stepper;
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("ui");
};

TEST_F(ConstantSpriteRotatorTest, TurnsByScaledTime) {
    platform::GameObject& parent = _scene.CreateObject("parent");
    parent.GetTransform().SetLocalRotation(30.0f);
    platform::GameObject& spinner = _scene.CreateObject("spinner", &parent);
    ConstantSpriteRotator& rotator = spinner.AddComponent<ConstantSpriteRotator>();
    rotator.SetSpeed(90.0f);

    _stepper.Step(1, 0.25);  // Start comes before the first Update
    // Measuring starts after the first frame, so the check does not depend on how much that frame
    // turned the object.
    float afterFirst = spinner.GetTransform().LocalRotation();
    _stepper.Step(1, 0.25);
    // With the time scale at zero the third frame adds nothing, which leaves one frame of 90 *
    // 0.25 = 22.5 degrees since the baseline.
    _stepper.Clock().SetTimeScale(0.0f);
    _stepper.Step(1, 0.25);

    EXPECT_NEAR(spinner.GetTransform().LocalRotation() - afterFirst, 22.5f, 1e-4f);

    // The parent is turned by 30 degrees, so local and world angles differ. From here the world
    // angle is compared, again over one frame.
    rotator.SetSpace(ConstantSpriteRotator::Space::World);
    _stepper.Clock().SetTimeScale(1.0f);
    float world = spinner.GetTransform().Rotation();
    _stepper.Step(1, 0.25);
    EXPECT_NEAR(spinner.GetTransform().Rotation() - world, 22.5f, 1e-4f);
}

TEST_F(ConstantSpriteRotatorTest, TemplatesSetItsFields) {
    platform::ComponentRegistry registry;
    // The template names its component by a string, so the type has to be registered before
    // Instantiate looks it up.
    ConstantSpriteRotator::Register(registry);
    platform::Templates templates(registry);
    auto source = platform::Template::Parse(
        R"({"name": "spinner", "components": [{"type": "ConstantSpriteRotator",
            "fields": {"_speedDegPerSec": 40, "_space": 1}}]})",
        "spinner.json");

    platform::GameObject* spinner = templates.Instantiate(*source, _scene);
    _stepper.Step(2, 0.25);

    ASSERT_NE(spinner, nullptr);
    EXPECT_NEAR(spinner->GetTransform().Rotation(), 20.0f, 1e-4f);  // 40 degrees a second for two frames
}

}  // namespace
}  // namespace app
