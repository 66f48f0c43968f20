// Whether the wheel was shown for reaching its activation level: "lucky.wheel.was_shown_on_level",
// an int 0 or 1 in the settings store, false until set; once set it stays.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::App::LuckyWheel {

class LuckyWheelShowDataProvider final {
public:
    static constexpr std::string_view WAS_SHOWN_ON_LEVEL_KEY = "lucky.wheel.was_shown_on_level";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit LuckyWheelShowDataProvider(platform::ISettingsStore& store) : _store(store) {}
    LuckyWheelShowDataProvider(const LuckyWheelShowDataProvider&) = delete;
    LuckyWheelShowDataProvider& operator=(const LuckyWheelShowDataProvider&) = delete;

    [[nodiscard]] bool WasShownOnLevel() const;
    // Sets the flag and commits it.
    void SetWasShownOnLevel(bool value);

private:
    platform::ISettingsStore& _store;
};

}  // namespace brevok::App::LuckyWheel
