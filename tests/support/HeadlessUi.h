// A headless UI on a manual clock for the UI tests: a 1080x1920 canvas on a 1080x1920 screen (one
// unit per pixel), input and drawing attached to the frame loop, the platform's UI components
// registered, and the game's assets (or the manifest given). A fixture derives from it beside
// ::testing::Test and uses its members by name; its own members go after these, so they are gone
// before the UI.
#pragma once

#include <filesystem>
#include <string>

#include "platform/assets/Assets.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiComponents.h"
#include "support/FrameStepper.h"

namespace testing_support {

class HeadlessUi {
protected:
    explicit HeadlessUi(const std::string& sceneName, std::filesystem::path manifest = "manifest.json")
        : _assets(_stepper.Loop(), _registry, platform::Assets::DefaultRoot(), std::move(manifest)),
          _scene(_scenes.CreateScene(sceneName)) {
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

    FrameStepper _stepper;
    platform::InputSystem _input;
    platform::NullRenderer _renderer{{1080, 1920}};
    platform::DrawQueue _draw;
    platform::SortingLayers _layers;
    platform::TextureCache _textures;
    platform::TextSystem _text;
    platform::TweenManager _tweens{_stepper.Loop()};
    platform::ComponentRegistry _registry;
    platform::di::ComponentInjectors _injectors;
    platform::Assets _assets;
    platform::UiSystem _ui{
        platform::UiServices{_stepper.Loop(), _input, _draw, _layers, _text, _textures, _tweens, &_assets}};
    // After the UI system: scenes go first.
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene;
    platform::Canvas& _canvas = _ui.CreateCanvas(_scene, "Canvas");
};

}  // namespace testing_support
