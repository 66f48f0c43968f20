// Binds one notification group: the game's notifications module runs these in its list order, and
// the planner receives every bound group as one list in binding order.
//
// GameNotificationsGroupInstaller<TGroup> binds TGroup (a BaseGameNotificationsGroup) under its
// interfaces as a single instance, built with the installer's config as its constructor argument,
// and the same config object as a BaseGameNotificationGroupConfig (for the sheet "groups"). Give it
// only a config TryLoad accepted.
#pragma once

#include <memory>
#include <utility>

#include "platform/di/Container.h"
#include "services/notifications/game/groups/BaseGameNotificationGroupConfig.h"

namespace Dravik::Notifications {

class BaseGameNotificationsGroupInstaller {
public:
    virtual ~BaseGameNotificationsGroupInstaller() = default;
    virtual void BindInstallers(platform::di::Container& container) = 0;
};

template <class TGroup>
class GameNotificationsGroupInstaller final : public BaseGameNotificationsGroupInstaller {
public:
    using Config = typename TGroup::Config;

    explicit GameNotificationsGroupInstaller(Config groupConfig)
        : _groupConfig(std::make_shared<Config>(std::move(groupConfig))) {}

    void BindInstallers(platform::di::Container& container) override {
        std::shared_ptr<Config> config = _groupConfig;
        container.Bind<BaseGameNotificationGroupConfig>()
            .FromMethod(
                [config](platform::di::Container&) -> BaseGameNotificationGroupConfig& { return *config; })
            .AsSingle();
        container.BindInterfacesTo<TGroup>().AsSingle().WithArguments(config);
    }

private:
    std::shared_ptr<Config> _groupConfig;
};

}  // namespace Dravik::Notifications
