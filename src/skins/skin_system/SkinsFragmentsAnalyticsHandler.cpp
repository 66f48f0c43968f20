/*
 * Formats fragment changes as text and sends each together with a freshly computed balance. The
 * three Track methods differ only in how they build the armory id. ArmoryBalance reads the storage
 * at the time of the call, so the balance includes the change only if the storage was updated
 * beforehand.
 */
#include "skins/skin_system/SkinsFragmentsAnalyticsHandler.h"

namespace brevok::Skins {

void SkinsFragmentsAnalyticsHandler::TrackEarnCardsCurrencyEvent(const Quenby::SkinSystem::Skin& skin,
                                                                 int amountDelta) {
    _analytics.TrackCardsCurrency(skin.EventId() + ":" + std::to_string(amountDelta), ArmoryBalance());
}

void SkinsFragmentsAnalyticsHandler::TrackEarnCardsCurrencyEvent(
    std::span<const std::pair<const Quenby::SkinSystem::Skin*, int>> deltas) {
    std::string armoryId;
    // Zero deltas are skipped before the separator is added, so no stray "/" appears: deltas 3, 0
    // and 2 give two parts, ending in ":3" and ":2".
    for (const auto& [skin, delta] : deltas) {
        if (delta == 0) {
            continue;
        }
        if (!armoryId.empty()) {
            armoryId += "/";
        }
        armoryId += skin->EventId() + ":" + std::to_string(delta);
    }
    _analytics.TrackCardsCurrency(armoryId, ArmoryBalance());
}

// Takes the amount spent as a positive number and negates it for the report: 5 is written as
// ":-5".
void SkinsFragmentsAnalyticsHandler::TrackSpendCardsCurrencyEvent(const Quenby::SkinSystem::Skin& skin,
                                                                  int amountDelta) {
    _analytics.TrackCardsCurrency(skin.EventId() + ":" + std::to_string(-amountDelta), ArmoryBalance());
}

std::string SkinsFragmentsAnalyticsHandler::ArmoryBalance() const {
    Quenby::SkinSystem::Filter filter;
    filter.Availability = Quenby::SkinSystem::EAvailability::Available;
    filter.Unlocking = Quenby::SkinSystem::EUnlocking::Unlocked;
    filter.HasCard = Quenby::SkinSystem::EHasCard::HasCard;
    std::vector<const BrevokSkin*> skins;
    _filters.GetFilteredSkins(skins, filter, true);
    std::string balance;
    for (const BrevokSkin* skin : skins) {
        const int fragments = _storage.GetFragmentsFor(skin->Id(), 0);
        if (fragments <= 0) {
            continue;
        }
        if (!balance.empty()) {
            balance += "/";
        }
        balance += skin->EventId() + ":" + std::to_string(fragments);
    }
    return balance;
}

}  // namespace brevok::Skins
