// One building's shield: the mechanic points, full while the building has an owner other than
// Neutral where the shield is placed, and the ability points a leader's shield sets on any building.
// Damage takes the ability points first. While the shield is up, enemy fighters heading for the
// building are destroyed when they enter its zone and use up points; the most recently spawned go
// first. The shield comes up when the total rises above 0 and goes down when it reaches 0, each
// change told once through the callback. Main thread only; the zone check runs as a data-parallel
// job completed inside CheckFighters.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "battle_rules/mechanics/common/IBattleMechanicLogic.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {
class Building;
class Fighter;
class FighterLifeService;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

struct FightersScratch;
class ShieldBuildingView;

class ShieldBuildingLogic final : public IBattleMechanicLogic {
public:
    // (building, whether its shield is now up).
    using ShieldActiveStateChangedCallback = std::function<void(Gameplays::Building&, bool)>;

    // One item per fighter: it collides when it belongs to another owner than the zone's, heads for
    // the shielded building and touches the zone.
    struct CheckCollisionJob {
        app::PlayerType ZoneOwner = app::PlayerType::Neutral;
        glm::vec2 ZonePosition{0.0f};
        float ZoneRadius = 0.0f;
        const Gameplays::Building* ShieldBuilding = nullptr;
        std::span<const glm::vec2> FightersPositions;
        std::span<const float> FightersRadiuses;
        std::span<const app::PlayerType> FightersOwners;
        // A fighter's target is read only when its owner and place could make it collide: most
        // fighters are far from a shield, and their records are scattered.
        std::span<Gameplays::Fighter* const> Fighters;
        std::span<std::uint8_t> ResultCollisions;

        // Items [begin, end).
        void Execute(std::size_t begin, std::size_t end) const;
    };

    // isBattleMechanicEnabled: the shield is placed here (its view's object was active). The
    // building, the view and the life service outlive the logic.
    ShieldBuildingLogic(Gameplays::Building& building, ShieldBuildingView& mechanicView,
                        bool isBattleMechanicEnabled, FighterLifeService& fighterLifeService,
                        ShieldActiveStateChangedCallback shieldActiveStateChangedCallback);
    ~ShieldBuildingLogic() override;
    ShieldBuildingLogic(const ShieldBuildingLogic&) = delete;
    ShieldBuildingLogic& operator=(const ShieldBuildingLogic&) = delete;

    // Follows the building's owner, fills the mechanic points and shows the state at once.
    void Initialize() override;
    // Lets go of the building; all points 0 and the shield down, with no callback or visual change.
    void Dispose() override;
    void GameStarted() override {}
    void GameStopped() override {}

    // While the shield is up: destroys the colliding fighters of the list (from its end), removes
    // them from it and takes their amounts from the shield, until it is empty. scratch holds room
    // for the list. An error while applying is logged; the points already taken stay taken.
    void CheckFighters(std::vector<Fighter*>& fighters, FightersScratch& scratch);
    // Takes amount from the ability points, then the mechanic points; returns what is left (0 for
    // an amount at or below 0).
    float AbsorbDamage(float amount);
    // Sets the ability points (at least 0) and shows the state with animations.
    void RefillAbilityShield(float amount);
    void ClearAbilityShield();

    [[nodiscard]] float GetTotalShieldAmount() const {
        return _battleMechanicShieldAmount + _abilityShieldAmount;
    }
    [[nodiscard]] bool HasActiveShield() const { return GetTotalShieldAmount() > 0.0f; }
    [[nodiscard]] Gameplays::Building& Building() const { return _building; }
    // The shield is up (shown).
    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] bool IsBattleMechanicEnabled() const { return _isBattleMechanicEnabled; }
    [[nodiscard]] float BattleMechanicShieldAmount() const { return _battleMechanicShieldAmount; }
    [[nodiscard]] float AbilityShieldAmount() const { return _abilityShieldAmount; }

private:
    void OnOwnerChanged(app::PlayerType owner);
    void ApplyShieldState(bool isImmediate);
    void Activate();
    void Deactivate(bool isImmediate);
    void ApplyCollisions(std::vector<Fighter*>& fighters, std::span<const std::uint8_t> collisions);

    Gameplays::Building& _building;
    ShieldBuildingView& _mechanicView;
    bool _isBattleMechanicEnabled = false;
    FighterLifeService& _fighterLifeService;
    ShieldActiveStateChangedCallback _shieldActiveStateChangedCallback;
    bool _isActive = false;
    float _battleMechanicShieldAmount = 0.0f;
    float _abilityShieldAmount = 0.0f;
    float _maxBattleMechanicShieldAmount = 0.0f;
    platform::SubscriptionId _ownerChanged = 0;
};

}  // namespace brevok::Gameplays::BattleMechanics
