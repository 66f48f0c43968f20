/*
 * Resolves a booster in up to two steps, placement to id and then id to definition, with both Try
 * methods ending in GetBoosterConfig.
 */
#include "skins/boosters/BoosterConfigurator.h"

namespace brevok::Boosters {

const BoosterConfig* BoosterConfigurator::GetBoosterConfig(std::string_view boosterId) const {
    return _boosterConfigCollection.GetBoosterConfig(boosterId);
}

// True doesn't prove that the id is defined: an unknown id also succeeds when a fallback exists.
bool BoosterConfigurator::TryGetBoosterConfig(std::string_view boosterId, const BoosterConfig*& config) const {
    config = GetBoosterConfig(boosterId);
    return config != nullptr;
}

bool BoosterConfigurator::TryGetBoosterConfigByPlacement(EBoosterPlacement placement,
                                                         const BoosterConfig*& config) const {
    std::string boosterId;
    if (!_boosterPlacementsConfig.TryGetBoosterConfig(placement, boosterId)) {
        // Cleared so the caller isn't left with a pointer from an earlier lookup.
        config = nullptr;
        return false;
    }
    return TryGetBoosterConfig(boosterId, config);
}

}  // namespace brevok::Boosters
