// Binds the store's services, each single, in this order: the navigation service, the currency
// button service with its route to the store, the reward grants of the pack groups (given by the
// caller), the store analytics handler, the extra items (made when the container starts), the
// badges, then the daily slots' services (given by the caller). The store's configs are bound by
// StoreItemsConfigAssetInstaller, before this.
#pragma once

#include <functional>

#include "menu/shell/ModuleInstallers.h"

namespace brevok::Store {

class StoreAssetInstaller final : public brevok::Menu::BaseAppModuleInstaller {
public:
    using Bindings = std::function<void(platform::di::Container&)>;

    // rewardsIssue binds the pack groups' reward grants, dailySlots the daily slots' services;
    // either may be empty.
    explicit StoreAssetInstaller(Bindings rewardsIssue = {}, Bindings dailySlots = {})
        : _rewardsIssue(std::move(rewardsIssue)), _dailySlots(std::move(dailySlots)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    Bindings _rewardsIssue;
    Bindings _dailySlots;
};

}  // namespace brevok::Store
