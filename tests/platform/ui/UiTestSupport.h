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
#include "support/HeadlessUi.h"

namespace ui_tests {

using testing_support::LogCapture;

class UiFixture : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    UiFixture() : HeadlessUi("ui", "ui/test/manifest.json") {}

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

};

}  // namespace ui_tests
