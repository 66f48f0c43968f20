// The duplicate-on-spawn skill: while it is applied to an owner, the owner's DuplicateOnSpawn stat
// carries the skill's Stat1 (a sum impact), and after each completed wave of the owner one draw per
// fighter of the wave against that stat's whole current value decides how many copies join it, at
// most two: the first beside the wave's first fighter on the left, the second beside its last on
// the right. Owners without the skill never duplicate here, whatever their stat. The draws come from
// a generator seeded from the battle's, so a run repeats for its seed. Main thread only.
#pragma once

#include <array>
#include <vector>

#include "abilities/skills/BaseSkillBehaviour.h"
#include "abilities/skills/SkillConfig.h"
#include "abilities/skills/XorShift32.h"
#include "app/types/PlayerTypeExtensions.h"
#include "battle/stats/StatImpactHandle.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BattleRandom;
class CachedStat;
class FighterWaveSystem;
class StatsController;
class Wave;
class WaveFighterDuplicator;
}  // namespace brevok::Gameplays

namespace brevok::Skills {

class DuplicateOnSpawnBehaviour final : public BaseSkillBehaviour<DuplicateOnSpawnSkillConfig>,
                                        public platform::di::IInitializable,
                                        public platform::di::IDisposable {
public:
    static constexpr int MaxCopiesPerWave = 2;

    using Interfaces = platform::di::Interfaces<ISkillBehaviour>;
    using Inject = platform::di::Inject<Gameplays::FighterWaveSystem&, Gameplays::WaveFighterDuplicator&,
                                        Gameplays::StatsController&, Gameplays::BattleRandom&>;
    DuplicateOnSpawnBehaviour(Gameplays::FighterWaveSystem& waves,
                              Gameplays::WaveFighterDuplicator& duplicator, Gameplays::StatsController& stats,
                              Gameplays::BattleRandom& random);

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::DuplicateUnitOnSpawn; }

    // Subscribes to the completed waves.
    void Initialize() override;
    // Unsubscribes and removes every owner's impact.
    void Dispose() override;

    // One line "Chance: {0}%" with the owner's stat in percent; none for an owner without the skill.
    [[nodiscard]] std::vector<DebugSkillInfo> GetDebugSkillInfo(app::PlayerType owner) const override;

protected:
    void InternalApply(app::PlayerType owner, int level) override;
    void InternalRemove(app::PlayerType owner) override;

private:
    void OnWaveCreated(Gameplays::Wave& wave);
    // One draw per fighter (all of them, even past the cap), the successes capped at two.
    int GetAmountToSpawn(int fightersCount, const Gameplays::CachedStat& cachedStat);

    Gameplays::FighterWaveSystem& _fighterWaveSystem;
    Gameplays::WaveFighterDuplicator& _waveFighterDuplicator;
    Gameplays::StatsController& _statsController;
    std::array<Gameplays::StatImpactHandle, app::PlayerTypeExtensions::PLAYERS_COUNT> _impactHandles{};
    // The live DuplicateOnSpawn cell of each owner with the skill.
    std::array<Gameplays::CachedStat*, app::PlayerTypeExtensions::PLAYERS_COUNT> _cachedStats{};
    XorShift32 _statRandom;
    platform::SubscriptionId _createdSubscription = 0;
};

}  // namespace brevok::Skills
