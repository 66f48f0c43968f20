// Enemy fighters move slower inside a skill owner's building areas: a fighter of another owner that
// enters the area of a building whose owner has the skill gets that owner's Speed impact
// (cumulative, Stat1) once, however many of the owner's areas it is inside, and loses it when it has
// left each of them (a leave is matched against the building's owner at that moment), when it leaves
// play or when the owner's skill is removed. Impacts of different skill owners compound. Counts and
// handles are kept per pool slot and sized with the spawner's pool, so area events, spawns and
// despawns allocate nothing. Main thread only.
#pragma once

#include <array>
#include <optional>

#include "abilities/skills/BaseSkillBehaviour.h"
#include "abilities/skills/FighterSlotImpacts.h"
#include "abilities/skills/SkillConfig.h"
#include "app/types/PlayerTypeExtensions.h"
#include "battle/stats/StatImpact.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Building;
class BuildingsEventsBus;
class Fighter;
class FightersSpawner;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Skills {

class SlowDownInBuildingAreaBehaviour final : public BaseSkillBehaviour<SlowDownInBuildingAreaSkillConfig>,
                                              public platform::di::IInitializable,
                                              public platform::di::IDisposable {
public:
    // Per enemy fighter, how many of the skill owner's areas it is inside, with the owner's impact.
    using ImpactsCounter = FighterSlotImpacts;

    using Interfaces = platform::di::Interfaces<ISkillBehaviour>;
    using Inject = platform::di::Inject<Gameplays::BuildingsEventsBus&, Gameplays::StatsController&,
                                        Gameplays::FightersSpawner&>;
    SlowDownInBuildingAreaBehaviour(Gameplays::BuildingsEventsBus& buildingsEvents,
                                    Gameplays::StatsController& stats, Gameplays::FightersSpawner& fightersSpawner);

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::SlowDownEnemyMoveToCapture; }
    // How many of skillOwner's areas the fighter is counted inside.
    [[nodiscard]] int AreasCount(app::PlayerType skillOwner, const Gameplays::Fighter& fighter) const;

protected:
    void InternalApply(app::PlayerType owner, int level) override;
    void InternalRemove(app::PlayerType owner) override;

private:
    void OnBuildingAreaInvaded(Gameplays::Building& building, Gameplays::Fighter& fighter);
    void OnBuildingAreaLeave(Gameplays::Building& building, Gameplays::Fighter& fighter);
    // The fighter left play: every skill owner forgets it.
    void OnImpactableCleared(Gameplays::Fighter& fighter);

    Gameplays::BuildingsEventsBus& _buildingsEvents;
    Gameplays::StatsController& _statsController;
    Gameplays::FightersSpawner& _fightersSpawner;
    std::array<std::optional<Gameplays::StatImpact>, app::PlayerTypeExtensions::PLAYERS_COUNT> _slowDownImpactsDict{};
    std::array<ImpactsCounter, app::PlayerTypeExtensions::PLAYERS_COUNT> _impactedFightersDict{};
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Skills
