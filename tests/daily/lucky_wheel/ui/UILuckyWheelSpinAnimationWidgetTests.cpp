// The wheel's spin: where it comes to rest, how far it turns, the skip's speed-up and the pointer's
// lowest swing, on a headless UI with the widget's own template.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "daily/lucky_wheel/config/LuckyWheelSpinAnimationConfig.h"
#include "daily/lucky_wheel/ui/UILuckyWheelSpinAnimationWidget.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/Task.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/haptics/IHapticsDevice.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "services/vibrations/IVibrationsWrapper.h"
#include "services/vibrations/VibrationsConfig.h"
#include "services/vibrations/VibrationsController.h"
#include "services/vibrations/VibrationsData.h"
#include "support/HeadlessUi.h"
#include "support/InMemorySettingsStore.h"

namespace brevok::App::LuckyWheel::UI {
namespace {

// std::fmod keeps the sign of its first argument, so a negative remainder is moved up by one turn:
// -45 becomes 315, and 750 becomes 30. This lets resting angles be compared whatever number of
// turns the wheel has made.
float Normalized(float degrees) {
    const float angle = std::fmod(degrees, 360.0f);
    return angle < 0.0f ? angle + 360.0f : angle;
}

// Builds the real widget from a small template, injects it from a local container and drives it
// frame by frame. The members are initialised before the constructor body runs, so the config,
// vibrations and random source exist when they are bound or handed over.
class UILuckyWheelSpinAnimationWidgetTest : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    UILuckyWheelSpinAnimationWidgetTest() : HeadlessUi("lucky_wheel") {
        // Registration comes before Instantiate, since the template names the component by its
        // type string and the injector has to know the type as well.
        UILuckyWheelSpinAnimationWidget::Register(_registry, _injectors);
        _container.BindInstance(_config);
        _container.BindInstance(_vibrations);
        _container.BindInstance(_tweens);
        // The widget's two fields point to the children by name, and Wheel() and Arrow() look up
        // the same names, so a renamed child has to change in all of these places.
        _template = platform::Template::Parse(R"({"name": "spin", "components": [{"type": "RectTransform"},
            {"type": "UILuckyWheelSpinAnimationWidget", "fields": {"wheelTransform": "wheel", "arrowTransform": "arrow"}}],
          "children": [{"name": "wheel", "components": [{"type": "RectTransform"}]},
                       {"name": "arrow", "components": [{"type": "RectTransform"}]}]})",
                                              "test/spin");
        platform::Templates templates(_registry);
        // The callback injects components from the container, so the three bindings above must
        // already be in place. The canvas is the parent, so destroying it takes this object along.
        _root = templates.Instantiate(
            *_template, _scene, &_canvas.GetGameObject(),
            [this](platform::Component& component) { _injectors.Inject(component, _container); });
        _widget = _root->GetComponent<UILuckyWheelSpinAnimationWidget>();
        // Replaces chance with a seeded source, so turns and overshoot repeat from run to run.
        _widget->SetRandom(_random);
    }
    // A destructor's body runs before the members are destroyed, so the widget goes while its
    // config, vibrations and container still exist.
    ~UILuckyWheelSpinAnimationWidgetTest() override { platform::DestroyImmediate(_canvas.GetGameObject()); }

    platform::Transform& Wheel() { return _root->Find("wheel")->GetTransform(); }
    platform::Transform& Arrow() { return _root->Find("arrow")->GetTransform(); }

    // Plays one spin to its end; the lowest pointer angle seen on the way.
    float Spin(int position, int count) {
        bool done = false;
        float lowestArrow = 0.0f;
        // A coroutine lambda keeps its captures in the closure object, not in the coroutine frame.
        // Both run and the captured locals therefore have to live until the task has ended.
        auto run = [&]() -> platform::Task<void> {
            co_await _widget->TryPlayAnimationAsync(position, count, _source.Token());
            done = true;
        };
        run().Forget();
        // The limit turns a spin that never ends into a failed check on done instead of an endless
        // loop.
        for (int frame = 0; frame < 2000 && !done; ++frame) {
            Frame();
            lowestArrow = std::min(lowestArrow, Arrow().LocalRotation());
        }
        EXPECT_TRUE(done);
        return lowestArrow;
    }

    LuckyWheelSpinAnimationConfig _config;
    testing_support::InMemorySettingsStore _store;
    Dravik::Vibrations::VibrationsData _vibrationsData{_store, false};
    Dravik::Vibrations::VibrationsConfig _vibrationsConfig;
    Dravik::Vibrations::VibrationsController _vibrations{_vibrationsData, _vibrationsConfig, nullptr,
                                                         nullptr};
    platform::Random _random{7};
    platform::CancellationTokenSource _source;
    platform::di::Container _container;
    std::shared_ptr<const platform::Template> _template;
    platform::GameObject* _root = nullptr;
    UILuckyWheelSpinAnimationWidget* _widget = nullptr;
};

// A sector spans 360 / 8 = 45 degrees, so position 2 rests at 360 - 2 x 45 = 270. The starts
// include the target itself, a negative angle and one beyond two turns, and each spin reuses the
// same widget.
TEST_F(UILuckyWheelSpinAnimationWidgetTest, EightSectorsRestWithPositionTwoUnderThePointerFromAnyStart) {
    for (const float start : {0.0f, 17.5f, 90.0f, 269.9f, 270.0f, 359.5f, -45.0f, 750.0f}) {
        Wheel().SetLocalRotation(start);

        Spin(2, 8);

        EXPECT_NEAR(Normalized(Wheel().LocalRotation()), 270.0f, 0.01f) << "from " << start;
    }
}

TEST_F(UILuckyWheelSpinAnimationWidgetTest, MainTurnIsMoreThanTheWholeTurnsAndOvershootsBySectors) {
    struct Case {
        float start;
        int turns;
        float overshoot;
        // (turns + 1) x 360 + 270 - start (a turn more when that is below one turn), plus the overshoot.
        float mainTurn;
    };
    // For the third case, 6 x 360 + 270 - 271 = 2159, and an overshoot of 0.5 sector adds 22.5,
    // giving 2181.5. The return turn of -22.5 takes it back, so the wheel rests at 270.
    for (const Case& c : {Case{0.0f, 3, 0.0f, 1710.0f}, Case{100.0f, 4, 0.2f, 1979.0f},
                          Case{271.0f, 5, 0.5f, 2181.5f}, Case{-30.0f, 0, 0.1f, 664.5f}}) {
        const LuckyWheelSpinPlan plan = LuckyWheelSpinPlan::Make(2, 8, c.start, c.turns, c.overshoot);

        EXPECT_NEAR(plan.MainTurn, c.mainTurn, 0.01f);
        EXPECT_GT(plan.MainTurn, c.turns * 360.0f);
        EXPECT_NEAR(plan.ReturnTurn, -45.0f * c.overshoot, 0.001f);
        EXPECT_NEAR(Normalized(c.start + plan.MainTurn + plan.ReturnTurn), 270.0f, 0.01f);
    }
}

TEST_F(UILuckyWheelSpinAnimationWidgetTest, SkipSpeedsTheSpinUpWithinAFewTenthsOfASecond) {
    bool done = false;
    auto run = [&]() -> platform::Task<void> {
        co_await _widget->TryPlayAnimationAsync(5, 8, _source.Token());
        done = true;
    };
    run().Forget();
    // The spin has to be under way before it is skipped.
    Frame(30);
    ASSERT_TRUE(_widget->IsSpinning());

    _widget->SkipAnimation();
    Frame(10);
    // Read part way through the ramp: a scale that jumped straight to its final value would fail
    // the upper bound below.
    const float midRamp = _widget->TimeScale();
    _stepper.StepSeconds(0.25);

    EXPECT_GT(midRamp, 1.0f);
    EXPECT_LT(midRamp, _config._animationSpeedupTimeScale);
    EXPECT_FLOAT_EQ(_widget->TimeScale(), _config._animationSpeedupTimeScale);
    // Four times as fast: the four-second turn ends well before its normal time.
    _stepper.StepSeconds(1.5);
    EXPECT_TRUE(done);
    // Position 5 of 8 rests at 360 - 5 x 45 = 135 degrees, so the skip changes how long the spin
    // takes but not where it ends.
    EXPECT_NEAR(Normalized(Wheel().LocalRotation()), 360.0f * 3 / 8, 0.01f);
}

TEST_F(UILuckyWheelSpinAnimationWidgetTest, PointerNeverSwingsBelowItsLowestAngle) {
    _config._arrowMaxDeflection = -12.0f;
    // The amplitudes reach well past the limit of 12 degrees, so swings that ignored it would show
    // up in the lowest angle.
    _config._arrowAmplitudeRange = {10, 30};

    const float lowest = Spin(0, 8);

    // Without this check, a pointer that stayed at 0 would pass the lower limit.
    EXPECT_LT(lowest, -1.0f) << "the pointer never swung";
    EXPECT_GE(lowest, -12.0f - 0.01f);
    EXPECT_NEAR(Arrow().LocalRotation(), 0.0f, 0.5f);
}

TEST_F(UILuckyWheelSpinAnimationWidgetTest, CancellingStopsTheWheelWhereItStands) {
    bool cancelled = false;
    auto run = [&]() -> platform::Task<void> {
        try {
            co_await _widget->TryPlayAnimationAsync(2, 8, _source.Token());
        } catch (const platform::OperationCanceledError&) {
            cancelled = true;
        }
    };
    run().Forget();
    Frame(60);

    _source.Cancel();
    // Gives the cancelled task a frame to stop before the angle is read.
    Frame();
    const float stoppedAt = Wheel().LocalRotation();
    // A wheel that was still turning would move away from the noted angle during these frames.
    Frame(60);

    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(_widget->IsSpinning());
    EXPECT_FLOAT_EQ(Wheel().LocalRotation(), stoppedAt);
}

}  // namespace
}  // namespace brevok::App::LuckyWheel::UI
