// Level-based row positions for the perk model, over the row position provider. One per app; main
// thread.
#pragma once

#include "core_upgrades/perks/model/IPerkPositionProvider.h"
#include "platform/di/Inject.h"

namespace brevok::CoreUpgrades::Perks {

class PerkGroupsPositionProvider;

class PerkPositionProvider final : public IPerkPositionProvider {
public:
    using Interfaces = platform::di::Interfaces<IPerkPositionProvider>;
    using Inject = platform::di::Inject<PerkGroupsPositionProvider&>;
    explicit PerkPositionProvider(PerkGroupsPositionProvider& positions) : _positions(positions) {}
    PerkPositionProvider(const PerkPositionProvider&) = delete;
    PerkPositionProvider& operator=(const PerkPositionProvider&) = delete;

    [[nodiscard]] float GetPositionForIndex(int row) override;
    // The position of the perk row of level.
    [[nodiscard]] float GetPositionForLevel(int level) override;
    // The position of row MAX_COUNT, above the top row.
    [[nodiscard]] float GetLastPosition() override;

private:
    PerkGroupsPositionProvider& _positions;
};

}  // namespace brevok::CoreUpgrades::Perks
