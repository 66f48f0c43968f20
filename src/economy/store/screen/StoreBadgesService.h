// Counts what the store offers the player for nothing: held boosters and the extra-items groups
// whose current item is free (or, when the config says so, claimable by an ad). The store's tab
// notifier, the screen's badge cycle and the group views read it; Changed fires whenever an
// extra-items group or a booster amount changes. Main thread only.
#pragma once

#include <string_view>

#include "economy/store/ExtraItemsConfig.h"
#include "economy/store/ExtraItemsService.h"
#include "economy/store/screen/IStoreBoosterInventory.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Store {

class StoreBadgesService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<ExtraItemsService&, ExtraItemsConfig&, IStoreBoosterInventory&>;
    StoreBadgesService(ExtraItemsService& extraItems, ExtraItemsConfig& config, IStoreBoosterInventory& boosters);
    StoreBadgesService(const StoreBadgesService&) = delete;
    StoreBadgesService& operator=(const StoreBadgesService&) = delete;

    // Starts relaying the extra items' and the boosters' changes as Changed.
    void Initialize() override;
    void Dispose() override;

    // The booster inventory holds any booster.
    [[nodiscard]] bool HasBoosters() const;
    // The group has an item left today and it is free, or ad items show badges too. An unknown
    // group is false.
    [[nodiscard]] bool IsExtraItemBadgeVisible(std::string_view groupId) const;
    // Held boosters plus the configured extra-items groups whose current item is free.
    [[nodiscard]] int GetCount() const;
    // Any booster held, else any configured extra-items group with a visible badge.
    [[nodiscard]] bool HasAnyBadge() const;

    platform::Event<> Changed;

private:
    ExtraItemsService& _extraItems;
    ExtraItemsConfig& _config;
    IStoreBoosterInventory& _boosters;
    platform::SubscriptionId _groupChanged = 0;
    platform::SubscriptionId _boosterChanged = 0;
};

}  // namespace brevok::Store
