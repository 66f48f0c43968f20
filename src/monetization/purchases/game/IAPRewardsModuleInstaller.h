// The game's side of purchases: the rewards view provider, the payout converter, the owned
// non-consumables restore, the rewards invoker and the purchase UI flow (those three eager, under their
// interfaces and themselves). The seams they use (rewards, rewards view, popups, connectivity) are the
// composition's to bind.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::IAPs {

class IAPRewardsModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::IAPs
