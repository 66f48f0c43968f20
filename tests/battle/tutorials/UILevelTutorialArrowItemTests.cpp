// A tutorial arrow on a headless canvas: its tail goes where it is put, it turns towards its target
// and its length is its width, which a reset takes back to nothing.
#include "battle/tutorials/UILevelTutorialArrowItem.h"

#include <gtest/gtest.h>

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
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Ui.h"
#include "support/FrameStepper.h"

namespace brevok::Gameplays {
namespace {

class UILevelTutorialArrowItemTest : public ::testing::Test {
protected:
    UILevelTutorialArrowItemTest() {
        _draw.Attach(_stepper.Loop(), _renderer);
        _input.Attach(_stepper.Loop());
        platform::RegisterUiComponents(_registry, _injectors);
        UILevelTutorialArrowItem::Register(_registry);
        auto source = platform::Template::Parse(R"({"name": "arrow", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0.5], "sizeDelta": [0, 30]}},
            {"type": "UILevelTutorialArrowItem"}]})",
                                                "test");
        _object = _templates.Instantiate(*source, _scene, &_canvas.GetGameObject());
        _stepper.Step(1, 1.0 / 60.0);
    }
    ~UILevelTutorialArrowItemTest() override { platform::DestroyImmediate(_canvas.GetGameObject()); }

    UILevelTutorialArrowItem& Arrow() { return *_object->GetComponent<UILevelTutorialArrowItem>(); }
    platform::RectTransform& Rect() { return *_object->GetComponent<platform::RectTransform>(); }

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
    platform::Assets _assets{_stepper.Loop(), _registry, platform::Assets::DefaultRoot()};
    platform::UiSystem _ui{
        platform::UiServices{_stepper.Loop(), _input, _draw, _layers, _text, _textures, _tweens, &_assets}};
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("ui");
    platform::Canvas& _canvas = _ui.CreateCanvas(_scene, "Canvas");
    platform::Templates _templates{_registry};
    platform::GameObject* _object = nullptr;
};

TEST_F(UILevelTutorialArrowItemTest, TheArrowSitsOnItsSourceTurnsToItsTargetAndIsAsLongAsItsWidth) {
    const float scale = _canvas.ScaleFactor() > 0.0f ? _canvas.ScaleFactor() : 1.0f;

    Arrow().RotateArrowItem({300.0f, 400.0f}, {300.0f, 100.0f});
    EXPECT_NEAR(_object->GetTransform().Position().x, 300.0f, 1e-3f);
    EXPECT_NEAR(_object->GetTransform().Position().y, 400.0f, 1e-3f);
    EXPECT_NEAR(_object->GetTransform().LocalRotation(), -90.0f, 1e-3f) << "pointing down the screen";
    EXPECT_FLOAT_EQ(Rect().SizeDelta().x, 0.0f) << "turning gives no length";

    Arrow().SetArrow({50.0f, 60.0f}, 30.0f, 240.0f);
    EXPECT_NEAR(_object->GetTransform().Position().x, 50.0f, 1e-3f);
    EXPECT_NEAR(_object->GetTransform().LocalRotation(), 30.0f, 1e-3f);
    EXPECT_NEAR(Rect().SizeDelta().x * scale, 240.0f, 1e-3f) << "as long on the screen as asked";

    Arrow().ResetArrowItemSizeDelta();
    EXPECT_FLOAT_EQ(Rect().SizeDelta().x, 0.0f);
    EXPECT_FLOAT_EQ(Rect().SizeDelta().y, 30.0f) << "the thickness stays";
}

}  // namespace
}  // namespace brevok::Gameplays
