// An orchestration list on a view: the "on start" values when it starts to show, then every
// enabled part of each entry after that entry's delay once it has finished showing; parts whose
// control is off never change anything. Module commands other than NONE and PLAY_ANIMATION fail.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../MenuUiFixture.h"
#include "menu/ui_kit/BaseUIOrchestratorModule.h"
#include "menu/ui_kit/UICommonAnimationsOrchestratorWidget.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"

namespace brevok::UIKit {
namespace {

// Stands in for a real module: it counts how often a command ends in PlayAnimation. The override
// stays protected, so tests can reach it only through ReceiveCommand, as the orchestrator does.
class CountingModule final : public BaseUIOrchestratorModule {
public:
    int played = 0;

protected:
    void PlayAnimation() override { ++played; }
};

class OrchestratorTest : public menu_tests::MenuUiFixture {
protected:
    void SetUp() override {
        // The template below names this type, so it has to be registered before Instantiate builds
        // the popup.
        _registry.Register<CountingModule>("CountingModule");
        // Three entries cover the cases. The first waits 0.2 s and drives the panel's fade, scale
        // and position, the badge and the module; the second waits 0.5 s and scales the icon; the
        // third names a fade target and a start value of 0.3 but never enables its fade control,
        // so it must have no effect.
        auto parsed = platform::Template::Parse(R"({"name": "popup", "components": [
            {"type": "RectTransform"},
            {"type": "View", "fields": {"category": "TEST", "name": "POPUP", "startHidden": true}},
            {"type": "UICommonAnimationsOrchestratorWidget"},
            {"type": "OrchestratorAnimationEntity", "fields": {"delay": 0.2,
              "isFadeControlEnabled": true, "fadeCanvasGroup": "panel", "fadeDuration": 0.1, "fadeValue": 1,
              "setFadeValueOnStart": true, "fadeValueOnStart": 0,
              "isScaleControlEnabled": true, "scaleTransform": "panel", "scaleDuration": 0.1,
              "scaleValue": [2, 2], "scaleEase": "OutQuad",
              "isActiveStateControlEnabled": true, "activeStateObject": "badge",
              "setActiveStateOnStart": true, "activeStateOnStart": false,
              "isModuleControlEnabled": true, "moduleToControl": "module", "moduleCommand": 10,
              "isLocalPositionControlEnabled": true, "positionTransform": "panel",
              "positionChangeDuration": 0.1, "positionValue": [0, 100]}},
            {"type": "OrchestratorAnimationEntity", "fields": {"delay": 0.5,
              "isScaleControlEnabled": true, "scaleTransform": "icon", "scaleDuration": 0.1, "scaleValue": [3, 3]}},
            {"type": "OrchestratorAnimationEntity", "fields": {"fadeCanvasGroup": "icon",
              "setFadeValueOnStart": true, "fadeValueOnStart": 0.3}}],
          "children": [
            {"name": "panel", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
            {"name": "badge", "components": [{"type": "RectTransform"}]},
            {"name": "icon", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
            {"name": "module", "components": [{"type": "RectTransform"}, {"type": "CountingModule"}]}]})",
                                                "test");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use _popup
        // without checking it.
        ASSERT_NE(parsed, nullptr);
        _popup = platform::Templates(_registry).Instantiate(*parsed, _scene, &_canvas.GetGameObject());
        ASSERT_NE(_popup, nullptr);
    }

    // Dereferences the result of Find, so the name must be a node of the template above. Alpha
    // also needs a CanvasGroup on it, which only "panel" and "icon" have.
    [[nodiscard]] platform::GameObject& Node(const char* name) const { return *_popup->Find(name); }
    [[nodiscard]] float Alpha(const char* name) const {
        return Node(name).GetComponent<platform::CanvasGroup>()->Alpha();
    }
    [[nodiscard]] float Scale(const char* name) const { return Node(name).GetTransform().LocalScale().x; }
    [[nodiscard]] int Played() const { return Node("module").GetComponent<CountingModule>()->played; }

    platform::GameObject* _popup = nullptr;
};

TEST_F(OrchestratorTest, StartValuesComeWithTheShowAndEachEntryAnimatesAfterItsDelay) {
    // No frame runs between the show and the checks below, so the start values must already be in
    // place when Show returns.
    _popup->GetComponent<platform::View>()->Show(true);
    ASSERT_EQ(_popup->GetComponent<UICommonAnimationsOrchestratorWidget>()->AnimationEntities().size(), 3u);
    EXPECT_FLOAT_EQ(Alpha("panel"), 0.0f);
    EXPECT_FALSE(Node("badge").ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha("icon"), 1.0f) << "a start value whose control is off is not applied";

    // 0.15 s is still inside the first entry's 0.2 s delay: nothing has moved, the badge is hidden
    // and the module has not been called.
    Seconds(0.15);
    EXPECT_FLOAT_EQ(Scale("panel"), 1.0f);
    EXPECT_FALSE(Node("badge").ActiveSelf());
    EXPECT_EQ(Played(), 0);

    Seconds(0.2);  // 0.35 s: the first entry's parts have all run
    EXPECT_NEAR(Alpha("panel"), 1.0f, 1e-4f);
    EXPECT_NEAR(Scale("panel"), 2.0f, 1e-4f);
    EXPECT_NEAR(Node("panel").GetTransform().LocalPosition().y, 100.0f, 1e-3f);
    EXPECT_TRUE(Node("badge").ActiveSelf());
    EXPECT_EQ(Played(), 1);
    // The first entry ends at 0.2 + 0.1 = 0.3 s, while the second does not begin until 0.5 s, so
    // the icon is still untouched. Each delay is counted from the end of the show, not from the
    // entry before.
    EXPECT_FLOAT_EQ(Scale("icon"), 1.0f);

    Seconds(0.3);  // 0.65 s: the second entry's scale
    EXPECT_NEAR(Scale("icon"), 3.0f, 1e-4f);
    // The icon's alpha is checked again at the end, because the third entry, which has no delay,
    // would have acted long before if its disabled fade counted.
    EXPECT_FLOAT_EQ(Alpha("icon"), 1.0f);
}

// With these subscriptions the widget is told of each moment twice, once by the view and once by
// the host. Starting the entries on both calls would play the module twice per show; the expected
// count is 1.
TEST_F(OrchestratorTest, AHostDrivingTheViewItAlsoFollowsAnimatesEachShowOnce) {
    auto& widget = *_popup->GetComponent<UICommonAnimationsOrchestratorWidget>();
    auto& view = *_popup->GetComponent<platform::View>();

    // A host popup relays its view's moments to its widgets; the widget hears the view as well.
    view.ShowStarted.Subscribe([&widget] { widget.OnShowStarted(); });
    view.ShowFinished.Subscribe([&widget] { widget.OnShowFinished(); });
    view.Show(true);
    Seconds(0.35);
    const int playedOnTheFirstShow = Played();
    // Hiding must let the widget start afresh: whatever keeps the repeated call from animating
    // twice may not also block the next show, so the total goes from 1 to 2.
    view.Hide(true);
    view.Show(true);
    Seconds(0.35);

    EXPECT_EQ(playedOnTheFirstShow, 1);
    EXPECT_EQ(Played(), 2) << "the next show animates again";
}

// NONE is accepted and does nothing, so after both commands the count is 1. The value 5 names
// neither command and must throw instead of being ignored, so a wrong number in a template does
// not pass unnoticed.
TEST_F(OrchestratorTest, OnlyNoneAndPlayAnimationAreModuleCommands) {
    auto& module = *Node("module").GetComponent<CountingModule>();
    module.ReceiveCommand(EOrchestratorModuleCommand::NONE);
    module.ReceiveCommand(EOrchestratorModuleCommand::PLAY_ANIMATION);
    EXPECT_EQ(module.played, 1);
    EXPECT_THROW(module.ReceiveCommand(static_cast<EOrchestratorModuleCommand>(5)), std::out_of_range);
}

}  // namespace
}  // namespace brevok::UIKit
