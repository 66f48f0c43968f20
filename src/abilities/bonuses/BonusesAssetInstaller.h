// Binds the bonus configs (the loaded content), the registry, the owned amounts, the gate, each
// kind's behaviour (through its installer, in list order) and the bonuses' analytics.
#pragma once

#include <memory>
#include <vector>

#include "abilities/bonuses/BonusConfigs.h"
#include "abilities/bonuses/behaviours/BaseBonusBehaviourInstaller.h"
#include "platform/di/Installer.h"

namespace brevok::Bonuses {

class BonusesAssetInstaller final : public platform::di::IInstaller {
public:
    using BehaviourInstallers = std::vector<std::shared_ptr<BaseBonusBehaviourInstaller>>;

    // The extra base, production speed and movement speed behaviours, in that order.
    [[nodiscard]] static BehaviourInstallers DefaultBehaviourInstallers();

    // behaviourInstallers: empty for a container without a battle (no behaviour is then bound).
    explicit BonusesAssetInstaller(BonusConfigs configs,
                                   BehaviourInstallers behaviourInstallers = DefaultBehaviourInstallers())
        : _configs(std::move(configs)), _behaviourInstallers(std::move(behaviourInstallers)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    BonusConfigs _configs;
    BehaviourInstallers _behaviourInstallers;
};

}  // namespace brevok::Bonuses
