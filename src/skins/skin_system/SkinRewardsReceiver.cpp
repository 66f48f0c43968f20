/*
 * Turns reward ids into skins of the collection and passes them on to the lock state, fragments
 * and analytics services. Each method looks the id up first, and an unknown id has no effect
 * beyond a false result or a dropped entry.
 */
#include "skins/skin_system/SkinRewardsReceiver.h"

namespace brevok::Skins {

bool SkinRewardsReceiver::TryUnlockSkin(std::string_view skinId, std::string_view resourceType,
                                        int resourceAmount, std::string_view placement) {
    Quenby::SkinSystem::Skin* skin = _collection.FindSkin(skinId);
    if (skin == nullptr) {
        return false;
    }
    if (const auto* game = dynamic_cast<const BrevokSkin*>(skin)) {
        // The flag is written before the unlock is tracked. A skin that is not a BrevokSkin has no
        // lock state here, yet it is still tracked and reported as true.
        _lockState.SetLockedState(*game, false);
    }
    _analytics.TrackSkinUnlock(*skin, resourceType, resourceAmount, placement, 1);
    return true;
}

bool SkinRewardsReceiver::TryEarnFragments(std::string_view skinId, int amount, std::string_view resourceType,
                                           int resourceAmount, std::string_view placement) {
    Quenby::SkinSystem::Skin* skin = _collection.FindSkin(skinId);
    if (skin == nullptr) {
        return false;
    }
    (void)_fragments.TryEarnFor(*skin, amount, resourceType, resourceAmount, placement);
    // True means the skin exists; the outcome of TryEarnFor is discarded.
    return true;
}

void SkinRewardsReceiver::TrackCardsEarned(std::span<const std::pair<std::string, int>> cards) {
    std::vector<std::pair<const Quenby::SkinSystem::Skin*, int>> deltas;
    for (const auto& [id, amount] : cards) {
        if (const Quenby::SkinSystem::Skin* skin = _collection.FindSkin(id)) {
            deltas.emplace_back(skin, amount);
        }
    }
    // The count is taken after unknown ids are dropped, so three cards with one known id use the
    // single-skin call.
    if (deltas.size() == 1) {
        _cards.TrackEarnCardsCurrencyEvent(*deltas.front().first, deltas.front().second);
    } else if (!deltas.empty()) {
        _cards.TrackEarnCardsCurrencyEvent(deltas);
    }
}

}  // namespace brevok::Skins
