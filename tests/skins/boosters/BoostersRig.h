// The boosters bound as the game binds them, over the inventory rig (the real economy, skins and
// fragments on a given settings store), with a recording opening screen and the definitions the
// test gives. The rig's skins that can drop at level 1: scout, hut (COMMON) and chief (COMMON).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Localization.h"
#include "skins/boosters/BoosterConfigCollection.h"
#include "skins/boosters/BoosterPlacementsConfig.h"
#include "skins/boosters/BoostersAssetInstaller.h"
#include "skins/boosters/BoostersConfigsAssetInstaller.h"
#include "skins/boosters/IBoosterOpeningScreen.h"
#include "skins/support/InventoryRig.h"

namespace boosters_testing {

using brevok::Boosters::BoosterConfig;
using brevok::Boosters::BoosterDropRewardData;
using brevok::Boosters::BoosterDropsData;
using project::Rewards::ERewardType;

class RecordingOpeningScreen final : public brevok::Boosters::IBoosterOpeningScreen {
public:
    struct Shown {
        std::string boosterId;
        int count = 0;
        bool takeFromInventory = false;
    };
    bool Show(const std::string& boosterId, int count, bool takeFromInventory,
              brevok::Boosters::BoosterOpeningCallbacks callbacks) override {
        shown.push_back({boosterId, count, takeFromInventory});
        last = std::move(callbacks);
        return accepts;
    }
    bool accepts = true;
    std::vector<Shown> shown;
    brevok::Boosters::BoosterOpeningCallbacks last;
};

inline BoosterDropRewardData Row(ERewardType type, std::string id, int min, int max, int weight, int pity = 0) {
    return {type, std::move(id), {min, max}, weight, pity};
}

inline BoosterConfig Booster(std::string id, int minRolls, int maxRolls, std::vector<BoosterDropRewardData> rows) {
    return {std::move(id), true, "blue", BoosterDropsData({minRolls, maxRolls}, std::move(rows))};
}

class BoostersRig {
public:
    BoostersRig(platform::ISettingsStore& store, std::vector<BoosterConfig> boosters,
                brevok::Boosters::BoosterPlacementsConfig placements = {})
        : inventory(store) {
        platform::di::Container& c = inventory.economy.Container();
        c.BindInstance<platform::Localization>(localization);
        brevok::Boosters::BoostersConfigsAssetInstaller(
            brevok::Boosters::BoosterConfigCollection(std::move(boosters), Booster("fallback_booster", 1, 1, {})),
            std::move(placements))
            .InstallBindings(c);
        brevok::Boosters::BoostersAssetInstaller({}, {}, 7).InstallBindings(c);
        c.BindInstance<brevok::Boosters::IBoosterOpeningScreen>(screen);
    }

    void Start() { inventory.Start(); }
    template <class T>
    T& Get() {
        return inventory.Get<T>();
    }

    // The doubles come first, so the container (in the inventory rig) goes before them.
    RecordingOpeningScreen screen;
    platform::Localization localization;
    skins_testing::InventoryRig inventory;
};

}  // namespace boosters_testing
