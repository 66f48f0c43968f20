// The store widgets' tests: a scene on a manual frame stepper, the UI and store components
// registered, and a container whose local clock the test sets. Widgets are built from template
// texts and injected as the game's templates are.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/info/IDateTimeProvider.h"
#include "app/time/DateTime.h"
#include "economy/store/ui/StoreUiComponents.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiComponents.h"
#include "support/FrameStepper.h"

namespace store_ui_tests {

class ManualLocalClock final : public Dravik::AppInfo::IDateTimeProvider {
public:
    [[nodiscard]] app::DateTime Now() const override { return now; }
    void Advance(double seconds) {
        app::DateTime later;
        const bool moved = now.TryAddTicks(
            static_cast<std::int64_t>(seconds * static_cast<double>(app::DateTime::TicksPerSecond)), later);
        ASSERT_TRUE(moved);
        now = later;
    }

    app::DateTime now = app::DateTime::FromParts(2026, 3, 5, 10, 0, 0, 0, app::DateTimeKind::Local);
};

// now moved by seconds (negative: earlier).
inline app::DateTime After(const app::DateTime& now, double seconds) {
    app::DateTime moved;
    EXPECT_TRUE(now.TryAddTicks(
        static_cast<std::int64_t>(seconds * static_cast<double>(app::DateTime::TicksPerSecond)), moved));
    return moved;
}

class StoreUiFixture : public ::testing::Test {
protected:
    StoreUiFixture() {
        platform::RegisterUiComponents(_registry, _injectors);
        brevok::Store::RegisterStoreUiComponents(_registry, _injectors);
        _container.BindInstance<Dravik::AppInfo::IDateTimeProvider>(_clock);
        _container.Start();
    }
    platform::GameObject& Make(const std::string& json) {
        auto parsed = platform::Template::Parse(json, "test/store_widget");
        EXPECT_NE(parsed, nullptr);
        platform::Templates templates(_registry);
        platform::GameObject* made = templates.Instantiate(
            *parsed, _scene, nullptr,
            [this](platform::Component& component) { _injectors.Inject(component, _container); });
        EXPECT_NE(made, nullptr);
        return *made;
    }

    void Frame(int count = 1) { _stepper.Step(count, 1.0 / 60.0); }

    // The widgets keep the clock, so it outlives the scenes.
    testing_support::FrameStepper _stepper;
    ManualLocalClock _clock;
    platform::ComponentRegistry _registry;
    platform::di::ComponentInjectors _injectors;
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("store");
    platform::di::Container _container{&_stepper.Loop()};
};

}  // namespace store_ui_tests
