// Binds the daily slots' services, each single: the rewards controller, the saved state, the group
// service, the renewal timer, the paid refresh (initialised with the container) and the slot sale.
// The skins side binds IDailySlotsSkinsSource; the store configs come from
// StoreItemsConfigAssetInstaller. runSeed is the run's `--seed`, when given.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/di/Installer.h"

namespace brevok::Store {

class DailySlotsInstaller final : public platform::di::IInstaller {
public:
    explicit DailySlotsInstaller(std::optional<std::uint64_t> runSeed) : _runSeed(runSeed) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    std::optional<std::uint64_t> _runSeed;
};

}  // namespace brevok::Store
