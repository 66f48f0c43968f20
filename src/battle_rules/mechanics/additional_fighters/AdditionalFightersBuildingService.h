// The bonus building mechanic: one AdditionalFightersLogic per building of the played stage that
// holds an active bonus view. After a level loads, the badges of the other stages are switched off.
// No tick: the logics follow their buildings' owners. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle_rules/mechanics/additional_fighters/AdditionalFightersLogic.h"
#include "battle_rules/mechanics/common/BaseBattleMechanic.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays::BattleMechanics {

class AdditionalFightersBuildingView;
class BattleMechanicViews;

class AdditionalFightersBuildingService final : public BaseBattleMechanic<AdditionalFightersLogic> {
public:
    using Interfaces = platform::di::Interfaces<IBattleMechanicService>;
    using Inject = platform::di::Inject<BattleMechanicViews&>;
    explicit AdditionalFightersBuildingService(BattleMechanicViews& views);
    AdditionalFightersBuildingService(const AdditionalFightersBuildingService&) = delete;
    AdditionalFightersBuildingService& operator=(const AdditionalFightersBuildingService&) = delete;

    [[nodiscard]] EBattleMechanicType MechanicType() const override {
        return EBattleMechanicType::ADDITIONAL_FIGHTERS_IN_BUILDING;
    }
    // The base's set-up, then the badges of every stage but the current one are switched off.
    void LevelLoaded(const std::string& levelId, LevelInfo& levelInfo) override;

protected:
    [[nodiscard]] std::vector<std::unique_ptr<AdditionalFightersLogic>> CreateLogics(Stage& stage) override;
    [[nodiscard]] bool ContainsMechanic(const Stage& stage) const override;

private:
    void HideInactiveZones(const LevelInfo& levelInfo);

    BattleMechanicViews& _views;
    std::vector<AdditionalFightersBuildingView*> _carrierViews;
    std::vector<Building*> _carriers;
};

}  // namespace brevok::Gameplays::BattleMechanics
