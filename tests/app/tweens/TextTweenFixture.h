// Shared by the number tween tests: texts in a scene, tweened on a manual clock whose frames last
// a quarter of a second.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "support/FrameStepper.h"

namespace app::tween_tests {

class TextTweenFixture : public ::testing::Test {
protected:
    platform::Text& NewText(const std::string& content = {}) {
        auto& text = _scene.CreateObject("text").AddComponent<platform::Text>();
        text.SetText(content);
        return text;
    }
    void Frames(int count = 1) { _stepper.Step(count, 0.25); }

    testing_support::FrameStepper _stepper;
    platform::TweenManager _tweens{_stepper.Loop()};
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("ui");
};

}  // namespace app::tween_tests
