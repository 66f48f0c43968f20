// The economy's screen parts: the counters' lock, the rewards' icons and the rewards
// popup's service; and the counters', reward cards' and rewards popup's components for the templates.
#pragma once

#include "economy/rewards/ui/RewardsIconsConfig.h"
#include "platform/di/Installer.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace project::Rewards {

class RewardsUiInstaller final : public platform::di::IInstaller {
public:
    explicit RewardsUiInstaller(RewardsIconsConfig icons) : _icons(std::move(icons)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    RewardsIconsConfig _icons;
};

void RegisterRewardsUiComponents(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors);

}  // namespace project::Rewards
