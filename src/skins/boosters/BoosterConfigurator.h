// Booster definitions by id or by game placement, over the definitions config (an unknown id
// gives the fallback definition with a warning) and the placements config.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"
#include "skins/boosters/BoosterConfigCollection.h"
#include "skins/boosters/BoosterPlacementsConfig.h"

namespace brevok::Boosters {

class BoosterConfigurator final {
public:
    using Inject = platform::di::Inject<BoosterConfigCollection&, BoosterPlacementsConfig&>;
    BoosterConfigurator(BoosterConfigCollection& collection, BoosterPlacementsConfig& placements)
        : _boosterConfigCollection(collection), _boosterPlacementsConfig(placements) {}
    BoosterConfigurator(const BoosterConfigurator&) = delete;
    BoosterConfigurator& operator=(const BoosterConfigurator&) = delete;

    // The definition, or the fallback with a warning; null only when there is no fallback either.
    [[nodiscard]] const BoosterConfig* GetBoosterConfig(std::string_view boosterId) const;
    // True with GetBoosterConfig's result when it is not null.
    bool TryGetBoosterConfig(std::string_view boosterId, const BoosterConfig*& config) const;
    // The placement's booster as TryGetBoosterConfig; false with null when the placement has none.
    bool TryGetBoosterConfigByPlacement(EBoosterPlacement placement, const BoosterConfig*& config) const;

private:
    BoosterConfigCollection& _boosterConfigCollection;
    BoosterPlacementsConfig& _boosterPlacementsConfig;
};

}  // namespace brevok::Boosters
