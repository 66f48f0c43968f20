/*
 * Brings the player's card skins up to a level derived from the bots' config, then records that
 * this was done. The work is skipped when the mark is already set and put off while the config is
 * not ready. Levels are written straight through the data provider, so the upgrade controller's
 * Upgraded event is not raised for them.
 */
#include "skins/skin_system/PlayerSkinsUpgradesCompensationService.h"

#include <cmath>
#include <string>

#include "battle/core/FloatTruncation.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::Skins {

bool PlayerSkinsUpgradesCompensationService::IsDone() const {
    return _store.GetInt(BotsConfigMarkKey, 0) == 1;
}

bool PlayerSkinsUpgradesCompensationService::RunCompensation() {
    if (IsDone()) {
        return true;
    }
    if (!_bots.IsReady()) {
        platform::Log::Info("PlayerSkinsUpgradesCompensationService", "RunCompensation",
                            "the bots' skin upgrades are not loaded yet; the compensation waits for them");
        return false;
    }
    using namespace Quenby::SkinSystem;
    Filter filter;
    filter.SkinTypes = {SkinType::Fighter, SkinType::Building, SkinType::Leader};
    filter.Unlocking = EUnlocking::Unlocked;
    filter.HasCard = EHasCard::HasCard;
    std::vector<const BrevokSkin*> skins;
    _filters.GetFilteredSkins(skins, filter, true);
    const int levelNumber = _level.AbsoluteLevelNum();
    int lifted = 0;
    for (const BrevokSkin* skin : skins) {
        const int botLevel = _bots.GetUpgradeLevel(levelNumber, skin->GetSkinType());
        // A factor out of any sensible range lifts nothing rather than casting out of the int range.
        const int target = brevok::Gameplays::TruncateToInt(std::floor(
            _bots.GetRarityModifier(skin->GetSkinType(), skin->Rarity()) * static_cast<float>(botLevel)));
        if (_levels.GetLevel(skin->Id()) < target) {
            _levels.SetLevel(skin->Id(), target);
            ++lifted;
        }
    }
    // The marks come after the loop, and are set even if nothing was lifted. A run cut short
    // before this point is repeated, which does no harm because skins already at their target are
    // passed over.
    _store.SetInt(MarkKey, 1);
    _store.SetInt(BotsConfigMarkKey, 1);
    _store.Save();
    platform::Log::Info("PlayerSkinsUpgradesCompensationService", "RunCompensation",
                        "lifted " + std::to_string(lifted) + " of " + std::to_string(skins.size()) +
                            " skins to the bots' levels of campaign level " + std::to_string(levelNumber));
    if (lifted > 0) {
        Lifted.Invoke();
    }
    return true;
}

}  // namespace brevok::Skins
