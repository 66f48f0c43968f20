// One turret building's rule: while its view is idle it looks for the nearest enemy fighter whose
// body touches its zone and shoots it; the fighter dies when the ray reaches it, unless it left play
// first (the turret is then free at once, with no reload). A Neutral turret works only with
// WorkForNeutrals, an empty one only with WorkWhenPopulationIsZero; a shot already under way always
// finishes. When the building changes owner the shot under way ends there: its target is let go and
// no one dies from it. Main thread only; the zone check runs as a job completed inside the call.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "battle_rules/mechanics/common/ActiveZoneView.h"
#include "battle_rules/mechanics/common/IBattleMechanicLogic.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {
class Building;
class Fighter;
class FighterLifeService;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

struct FightersScratch;
class TurretBuildingView;

class TurretLogic final : public IBattleMechanicLogic {
public:
    // Which fighters touch the zone, and for those the square of their distance from its centre (it
    // orders them as the distance does, without a square root): item i reads row i of the inputs and
    // writes only row i of the outputs. Any other fighter, of the zone's owner or out of reach, is
    // left unset (no collision, 0).
    struct CheckCollisionJob {
        app::PlayerType ZoneOwner = app::PlayerType::Neutral;
        glm::vec2 ZonePosition{0.0f};
        float ZoneRadius = 0.0f;
        std::span<const glm::vec2> FightersPositions;
        std::span<const float> FightersRadiuses;
        std::span<const app::PlayerType> FightersOwners;
        std::span<std::uint8_t> ResultCollisions;
        std::span<float> ResultDistances;

        // Items [begin, end).
        void Execute(std::size_t begin, std::size_t end) const;
        // Every item, in batches of 64 on the job threads; returns when all have run.
        void Run() const;
    };

    // The zone is copied from the view now. The scratch is shared by the service's logics (their
    // checks run one after another); everything given must outlive the logic.
    TurretLogic(Building& building, TurretBuildingView& view, FighterLifeService& fighterLifeService,
                FightersScratch& scratch);
    ~TurretLogic() override;
    TurretLogic(const TurretLogic&) = delete;
    TurretLogic& operator=(const TurretLogic&) = delete;

    // Subscribes the building's owner changes.
    void Initialize() override;
    // Ends the shot under way and lets go of the building.
    void Dispose() override;
    void GameStarted() override {}
    void GameStopped() override {}

    [[nodiscard]] bool IsShooting() const;
    [[nodiscard]] const ActiveZoneData& ZoneData() const { return _zoneData; }
    // May start one shot, at the nearest enemy fighter touching the zone (the earlier of the list at
    // equal distance), and then removes that fighter from the list so no later turret of the same
    // check takes it. Does nothing while shooting or while the turret may not work.
    void CheckFighters(std::vector<Fighter*>& fighters);
    // Starts a shot at the fighter unless it is out of play or has died; true when one started.
    bool TryShootFighter(Fighter& fighter);

    // The first row with a collision at the smallest distance, or -1 when no row has one.
    [[nodiscard]] static int GetClosestFighterIndex(std::span<const std::uint8_t> collisions,
                                                    std::span<const float> distances);

private:
    // The current shot: its target (by object and life, since fighters are pooled) while the ray is
    // on its way to it.
    struct Shot {
        Fighter* Target = nullptr;
        std::uint32_t TargetLife = 0;
        platform::SubscriptionId ClearedSubscription = 0;
        bool IsPending = false;
    };

    [[nodiscard]] bool MayWork() const;
    void OnShot(std::uint32_t shot);
    void OnCompleted(std::uint32_t shot);
    void OnTargetCleared(std::uint32_t shot);
    void OnOwnerChanged();
    // Lets go of the shot's target: no more callbacks from it, nothing pending.
    void ReleaseTarget();

    TurretBuildingView& _mechanicView;
    Building& _building;
    FighterLifeService& _fighterLifeService;
    FightersScratch& _scratch;
    ActiveZoneData _zoneData;
    Shot _shot;
    // Numbers the shots, so a callback of an ended shot is told apart from the current one's.
    std::uint32_t _shotNumber = 0;
    platform::SubscriptionId _ownerChangedSubscription = 0;
};

}  // namespace brevok::Gameplays::BattleMechanics
