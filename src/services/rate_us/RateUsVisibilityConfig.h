// At which absolute level the menu queue offers rate-us: the "ui" remote value
// "ui_rateus_show_on_level" (0, never, when it is missing).
#pragma once

#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManager;
}

namespace Dravik::Ratings {

class IRateUsVisibilityConfig {
public:
    virtual ~IRateUsVisibilityConfig() = default;
    [[nodiscard]] virtual int ShowOnLevel() const = 0;
};

class RateUsVisibilityRemoteConfig final : public IRateUsVisibilityConfig {
public:
    static constexpr const char* ShowOnLevelKey = "ui_rateus_show_on_level";

    using Interfaces = platform::di::Interfaces<IRateUsVisibilityConfig>;
    using Inject =
        platform::di::Inject<platform::di::Id<"ui", Quenby::RemoteConfigs::RemoteConfigStorageManager&>>;
    explicit RateUsVisibilityRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManager& storage)
        : _storage(storage) {}

    [[nodiscard]] int ShowOnLevel() const override;

private:
    Quenby::RemoteConfigs::RemoteConfigStorageManager& _storage;
};

}  // namespace Dravik::Ratings
