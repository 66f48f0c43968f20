/*
 * Turns the provider's upgrade levels into a blocker row, comparing each type's next row with the
 * blocker's own.
 */
#include "core_upgrades/perks/model/PerkBlockerFactory.h"

#include "core_upgrades/perks/model/PerkIndexCalculator.h"
#include "core_upgrades/perks/model/PerksGroupDataProvider.h"

namespace brevok::CoreUpgrades::Perks {

PerksGroupData PerkBlockerFactory::Create(int index) const {
    PerksGroupData row;
    Fill(index, row);
    return row;
}

void PerkBlockerFactory::Fill(int index, PerksGroupData& row) const {
    row.Clear();
    PerksBlockerData blocker;
    blocker.IsActive = true;
    for (app::EUpgradeType type : PerksConstants::TYPES) {
        // For the blocker at row 5, level 5 maps to row 4 and has not passed; level 6 maps to row
        // 6 and has. One type left behind keeps IsBlocked true.
        const bool passed = index < PerkIndexCalculator::GetIndexFromLevel(_provider.GetUpgradeLevel(type));
        blocker.FullyUpgradedTypes.Set(type, passed);
        blocker.IsBlocked = blocker.IsBlocked || !passed;
    }
    row.SetPerksBlockerData(blocker);
}

}  // namespace brevok::CoreUpgrades::Perks
