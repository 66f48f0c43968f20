// The unlimited population: a building of a skill owner that is full keeps producing past its limit,
// at its Spawn stat times the owner's Stat1 (a per-building impact). The state starts at the first
// population update that finds the building full and ends at the first that finds it below its
// limit, when the building raises Cleared (an owner change, leaving play) or when the skill is
// removed, which the skill system does for every owner at once: then every limit is locked again
// and every impact disposed. Per-building state lives in a small vector reserved once. Main thread
// only.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "abilities/skills/BaseSkillBehaviour.h"
#include "abilities/skills/SkillConfig.h"
#include "battle/stats/StatImpact.h"
#include "battle/stats/StatImpactHandle.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Building;
class BuildingsEventsBus;
class IImpactable;
class Population;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Skills {

class UnlimitedPopulationProduceBehaviour final
    : public BaseSkillBehaviour<UnlimitedPopulationProduceSkillConfig>,
      public platform::di::IInitializable,
      public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<ISkillBehaviour>;
    using Inject = platform::di::Inject<Gameplays::BuildingsEventsBus&, Gameplays::StatsController&>;
    UnlimitedPopulationProduceBehaviour(Gameplays::BuildingsEventsBus& buildingsEvents,
                                        Gameplays::StatsController& stats);

    void Initialize() override;
    // Unsubscribes and returns every building in the unlimited state to normal.
    void Dispose() override;

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::UnlimitedPopulation; }
    // One line per building of owner in the unlimited state: its current spawn speed.
    [[nodiscard]] std::vector<DebugSkillInfo> GetDebugSkillInfo(app::PlayerType owner) const override;
    // The building produces past its limit now.
    [[nodiscard]] bool IsUnlimited(const Gameplays::Building& building) const;

protected:
    void InternalApply(app::PlayerType owner, int level) override;
    void InternalRemove(app::PlayerType owner) override;

private:
    struct AffectedPopulation {
        Gameplays::Building* Impactable = nullptr;
        Gameplays::Population* ThePopulation = nullptr;
        platform::SubscriptionId Cleared = 0;
        Gameplays::StatImpactHandle Handle;
    };

    void OnPopulationUpdated(Gameplays::Building& building, Gameplays::Population& population, int amount);
    void RemoveUnlimitedPopulationImpact(const Gameplays::IImpactable& impactable);
    // Unsubscribes from the building's Cleared and locks its limit again.
    void RemoveUnlimitedPopulationEffect(AffectedPopulation& affected);
    void OnImpactableCleared(Gameplays::IImpactable& impactable) {
        RemoveUnlimitedPopulationImpact(impactable);
    }
    [[nodiscard]] std::size_t FindAffected(const Gameplays::IImpactable& impactable) const;
    void RemoveAll();

    Gameplays::BuildingsEventsBus& _buildingsEvents;
    Gameplays::StatsController& _statsController;
    // The buildings in the unlimited state, of every skill owner.
    std::vector<AffectedPopulation> _affectedPopulations;
    std::array<std::optional<Gameplays::StatImpact>, app::PlayerTypeExtensions::PLAYERS_COUNT> _impacts{};
    platform::SubscriptionId _populationUpdated = 0;
};

}  // namespace brevok::Skills
