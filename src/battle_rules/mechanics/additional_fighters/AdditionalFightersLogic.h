// One bonus building's rule: while it is Neutral at the level's set-up it offers its bonus, and the
// first owner other than Neutral to take it (a bot as the player) gets that many extra fighters in
// the building, once, inside the capture and so before the capturing fighter's surplus lands. A
// bonus spent or never offered stays so for the level instance, even if the building turns Neutral
// again. Every carrier shows its badge at battle start. Main thread only.
#pragma once

#include "app/types/PlayerType.h"
#include "battle_rules/mechanics/common/IBattleMechanicLogic.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {
class Building;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

class AdditionalFightersBuildingView;

class AdditionalFightersLogic final : public IBattleMechanicLogic {
public:
    // The building and its view outlive the logic.
    AdditionalFightersLogic(Building& building, AdditionalFightersBuildingView& view);
    AdditionalFightersLogic(const AdditionalFightersLogic&) = delete;
    AdditionalFightersLogic& operator=(const AdditionalFightersLogic&) = delete;

    // Follows the building's owner and offers the bonus when the building is Neutral.
    void Initialize() override;
    void Dispose() override;
    // The badge shows after its delay, offered or not.
    void GameStarted() override;
    void GameStopped() override {}

    // The bonus is still on offer.
    [[nodiscard]] bool IsActive() const { return _isActive; }

private:
    void Activate();
    void OnOwnerChanged(app::PlayerType newOwner);

    Building& _building;
    AdditionalFightersBuildingView& _mechanicView;
    bool _isActive = false;
    bool _isSubscribed = false;
    platform::SubscriptionId _ownerChanged = 0;
};

}  // namespace brevok::Gameplays::BattleMechanics
