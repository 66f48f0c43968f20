/*
 * Flies the real drone entity on a headless canvas and checks the result of its Show task. The
 * fixture fills a container with the config, tweens and clock the drone needs, instantiates the
 * asset through it, and keeps references to the entity and its button. Tests then move time by
 * hand: a tap ends the flight with true, while a time-out or a canceled token ends it with false.
 * After a false result the drone stays for a moment to hide, then its object is destroyed.
 */
#include "daily/roaming_bonus/ui/UIRoamingBonusAnimatedEntity.h"

#include <gtest/gtest.h>

#include "daily/roaming_bonus/RoamingBonusAssetInstaller.h"
#include "daily/roaming_bonus/config/RoamingBonusConfigs.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusDroneController.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "support/HeadlessUi.h"
#include "support/TaskValue.h"

namespace brevok::RoamingBonus::UI {
namespace {

// The shipped drone entity on a headless canvas, 4 s on screen.
class UIRoamingBonusAnimatedEntityTest : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    UIRoamingBonusAnimatedEntityTest() : HeadlessUi("Main") {
        RegisterRoamingBonusComponents(_registry, _injectors);
        // The object context is filled and the container started before the drone is instantiated,
        // because the drone gets its dependencies from them.
        _objects.scene = &_scene;
        _objects.assets = &_assets;
        _objects.injectors = &_injectors;
        _container.SetObjectContext(&_objects);
        _config.Setup(1, 60, 120, 4.0f, 5);
        _container.BindInstance(_config);
        _container.BindInstance(_tweens);
        _container.BindInstance(_stepper.Clock());
        _container.Start();
        platform::GameObject* drone =
            _ui.Instantiate("ui/roaming_bonus/drone", _canvas.GetGameObject(), &_container);
        _entity =
            platform::Ref<UIRoamingBonusAnimatedEntity>(drone->GetComponent<UIRoamingBonusAnimatedEntity>());
        _body = platform::Ref<platform::Button>(drone->Find("body")->GetComponent<platform::Button>());
    }
    ~UIRoamingBonusAnimatedEntityTest() override { _container.Dispose(); }

    // Time passes in frames of a tenth of a second, so tweens and timers advance as they would in
    // play.
    void Seconds(double seconds) { _stepper.StepSeconds(seconds, 0.1); }

    RoamingBonusCommonDataConfig _config;
    platform::di::ObjectContext _objects;
    platform::di::Container _container{&_stepper.Loop()};
    // Get gives null once the drone is destroyed, which the tests use to see that it has gone.
    platform::Ref<UIRoamingBonusAnimatedEntity> _entity;
    platform::Ref<platform::Button> _body;
};

TEST_F(UIRoamingBonusAnimatedEntityTest, ATapBeforeTheTimeOutIsTrueAndASecondTapDoesNothing) {
    platform::Task<bool> shown = _entity.Get()->Show({});
    // Half a second short of the 4 s limit, so the flight is still open for the tap.
    Seconds(3.5);

    ASSERT_TRUE(_body.Get()->Click());
    Frame();

    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(testing_support::ValueOf(shown));
    EXPECT_FALSE(_body.Get()->Click());
}

TEST_F(UIRoamingBonusAnimatedEntityTest, UntouchedOrCanceledTheFlightIsFalseAndTheDroneHidesThenGoes) {
    for (const bool cancel : {false, true}) {
        // The first pass ends with the drone destroyed, so the second needs a new one.
        if (_entity.Get() == nullptr) {
            platform::GameObject* drone =
                _ui.Instantiate("ui/roaming_bonus/drone", _canvas.GetGameObject(), &_container);
            _entity = platform::Ref<UIRoamingBonusAnimatedEntity>(
                drone->GetComponent<UIRoamingBonusAnimatedEntity>());
        }
        platform::CancellationTokenSource lifecycle;
        platform::Task<bool> shown = _entity.Get()->Show(lifecycle.Token());
        Seconds(1.0);
        if (cancel) {
            lifecycle.Cancel();
        } else {
            // Together with the first second this makes 4.1 s, just past the limit.
            Seconds(3.1);
        }
        Frame();

        ASSERT_TRUE(shown.IsCompleted()) << cancel;
        EXPECT_FALSE(testing_support::ValueOf(shown)) << cancel;
        // The result arrives before the hiding ends, so the entity must still exist here.
        ASSERT_NE(_entity.Get(), nullptr) << "it shrinks and fades first";
        Seconds(1.0);
        EXPECT_EQ(_entity.Get(), nullptr) << cancel;
    }
}

}  // namespace
}  // namespace brevok::RoamingBonus::UI
