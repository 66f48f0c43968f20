// Shared by the UI tests: a headless UI on a manual clock, a scene with a
// canvas of 1080x1920 units on a 1080x1920 screen (one unit per pixel), and
// helpers to make nodes and to drive fingers through the real input path.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/SceneTestSupport.h"
#include "platform/assets/Assets.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Ui.h"
#include "support/FrameStepper.h"

namespace ui_tests {

using testing_support::LogCapture;

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        _draw.MainCamera().SetScreenSize({1080.0f, 1920.0f});
        _input.SetScreenSize({1080.0f, 1920.0f});
        _input.Attach(_stepper.Loop());
        _draw.Attach(_stepper.Loop(), _renderer);
        platform::RegisterUiComponents(_registry, _injectors);
        _ui.GetTextInput().SetPlatformHooks([] {}, [] {});
        // The canvas was made before the screen size was set.
        _ui.UpdateLayout();
    }

    void Frame(int count = 1) { _stepper.Step(count, 1.0 / 60.0); }

    // A node under parent with a RectTransform placed by its anchors, pivot, position and size.
    platform::GameObject& Node(platform::GameObject& parent, std::string name,
                               glm::vec2 anchorMin = {0.5f, 0.5f}, glm::vec2 anchorMax = {0.5f, 0.5f},
                               glm::vec2 position = {0.0f, 0.0f}, glm::vec2 size = {100.0f, 100.0f},
                               glm::vec2 pivot = {0.5f, 0.5f}) {
        platform::GameObject& object = _scene.CreateObject(std::move(name), &parent);
        platform::RectTransform& rect = platform::RectTransform::Of(object);
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }
    // A node with an Image covering size at a canvas-centred position (y up).
    platform::Image& ImageAt(platform::GameObject& parent, std::string name, glm::vec2 center,
                             glm::vec2 size) {
        return Node(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, center, size)
            .AddComponent<platform::Image>();
    }
    platform::GameObject& Root() { return _canvas.GetGameObject(); }

    // Screen point of a canvas-centred position (the canvas is 1:1 with the screen).
    static glm::vec2 Screen(glm::vec2 centered) { return centered + glm::vec2(540.0f, 960.0f); }

    void Press(glm::vec2 screen, int finger = 0) {
        _input.Push({platform::InputEventKind::Down, finger, screen});
        Frame();
    }
    void MoveTo(glm::vec2 screen, int finger = 0) {
        _input.Push({platform::InputEventKind::Move, finger, screen});
        Frame();
    }
    void Release(glm::vec2 screen, int finger = 0) {
        _input.Push({platform::InputEventKind::Up, finger, screen});
        Frame();
    }
    void Tap(glm::vec2 screen, int finger = 0) {
        Press(screen, finger);
        Release(screen, finger);
    }

    testing_support::FrameStepper _stepper;
    platform::InputSystem _input;
    platform::NullRenderer _renderer{{1080, 1920}};
    platform::DrawQueue _draw;
    platform::SortingLayers _layers;
    platform::TextureCache _textures;
    platform::TextSystem _text;
    platform::TweenManager _tweens{_stepper.Loop()};
    platform::ComponentRegistry _registry;
    platform::di::ComponentInjectors _injectors;
    platform::Assets _assets{_stepper.Loop(), _registry, platform::Assets::DefaultRoot(),
                             "ui/test/manifest.json"};
    platform::UiSystem _ui{
        platform::UiServices{_stepper.Loop(), _input, _draw, _layers, _text, _textures, _tweens, &_assets}};
    // After the UI system: scenes go first.
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("ui");
    platform::Canvas& _canvas = _ui.CreateCanvas(_scene, "Canvas");
};

}  // namespace ui_tests
