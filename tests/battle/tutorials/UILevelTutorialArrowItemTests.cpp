// A tutorial arrow on a headless canvas: its tail goes where it is put, it turns towards its target
// and its length is its width, which a reset takes back to nothing.
#include "battle/tutorials/UILevelTutorialArrowItem.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiTestSupport.h"

namespace brevok::Gameplays {
namespace {

// Builds an arrow from a small template under the test canvas and reads back its transform after
// each call. The component is registered before the template is instantiated, and one frame runs
// before the tests touch the arrow. The arrow object hangs under the canvas, so destroying the
// canvas object takes the arrow with it and the raw pointer owns nothing.
class UILevelTutorialArrowItemTest : public ui_tests::UiFixture {
protected:
    UILevelTutorialArrowItemTest() {
        UILevelTutorialArrowItem::Register(_registry);
        auto source = platform::Template::Parse(R"({"name": "arrow", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0.5], "sizeDelta": [0, 30]}},
            {"type": "UILevelTutorialArrowItem"}]})",
                                                "test");
        _object = _templates.Instantiate(*source, _scene, &_canvas.GetGameObject());
        Frame();
    }
    ~UILevelTutorialArrowItemTest() override { platform::DestroyImmediate(_canvas.GetGameObject()); }

    UILevelTutorialArrowItem& Arrow() { return *_object->GetComponent<UILevelTutorialArrowItem>(); }
    platform::RectTransform& Rect() { return *_object->GetComponent<platform::RectTransform>(); }

    platform::Templates _templates{_registry};
    platform::GameObject* _object = nullptr;
};

TEST_F(UILevelTutorialArrowItemTest, TheArrowSitsOnItsSourceTurnsToItsTargetAndIsAsLongAsItsWidth) {
    // A canvas that reports no usable scale counts as 1, so the length check below still compares
    // real numbers.
    const float scale = _canvas.ScaleFactor() > 0.0f ? _canvas.ScaleFactor() : 1.0f;

    // The target lies 300 straight below the source at the same x, which makes the angle -90
    // degrees.
    Arrow().RotateArrowItem({300.0f, 400.0f}, {300.0f, 100.0f});
    EXPECT_NEAR(_object->GetTransform().Position().x, 300.0f, 1e-3f);
    EXPECT_NEAR(_object->GetTransform().Position().y, 400.0f, 1e-3f);
    EXPECT_NEAR(_object->GetTransform().LocalRotation(), -90.0f, 1e-3f) << "pointing down the screen";
    EXPECT_FLOAT_EQ(Rect().SizeDelta().x, 0.0f) << "turning gives no length";

    Arrow().SetArrow({50.0f, 60.0f}, 30.0f, 240.0f);
    EXPECT_NEAR(_object->GetTransform().Position().x, 50.0f, 1e-3f);
    EXPECT_NEAR(_object->GetTransform().LocalRotation(), 30.0f, 1e-3f);
    // The length is asked in screen pixels but the width is stored in canvas units; at a scale of
    // 2, for example, 240 pixels would be a width of 120.
    EXPECT_NEAR(Rect().SizeDelta().x * scale, 240.0f, 1e-3f) << "as long on the screen as asked";

    Arrow().ResetArrowItemSizeDelta();
    // Only the width goes back to 0; the height of 30 comes from the template and must survive.
    EXPECT_FLOAT_EQ(Rect().SizeDelta().x, 0.0f);
    EXPECT_FLOAT_EQ(Rect().SizeDelta().y, 30.0f) << "the thickness stays";
}

}  // namespace
}  // namespace brevok::Gameplays
