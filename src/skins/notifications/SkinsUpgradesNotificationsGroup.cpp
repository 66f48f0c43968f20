/*
 * Reduces the reminder decision to counting the skins that pass one fixed filter, built afresh for
 * each check.
 */
#include "skins/notifications/SkinsUpgradesNotificationsGroup.h"

namespace brevok::Skins {

Quenby::SkinSystem::Filter SkinsUpgradesNotificationsGroup::UpgradableSkinsFilter() {
    using namespace Quenby::SkinSystem;
    Filter filter;
    filter.Availability = EAvailability::Available;
    filter.Unlocking = EUnlocking::Unlocked;
    filter.HasCard = EHasCard::HasCard;
    // Fragment drops do not narrow the match, nor does inventory visibility on the next line.
    filter.CanDropFragments = ECanDropFragments::NoMatter;
    filter.ShowInInventory = EShowInInventory::NoMatter;
    filter.Upgrade = EUpgrade::Available;
    return filter;
}

bool SkinsUpgradesNotificationsGroup::IsCanBeScheduled(const app::DateTime&) const {
    // The returned count decides; _skins is only a scratch buffer, mutable because this method is
    // const.
    return _filter.GetFilteredSkins(_skins, UpgradableSkinsFilter(), true) > 0;
}

}  // namespace brevok::Skins
