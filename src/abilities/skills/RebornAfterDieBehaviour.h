// The rebirth skill: the battle asks it at every fighter kill. A fighter of an owner with the skill,
// killed by another owner, comes back with the owner's chance as a ghost that flies from where it
// died to the building that sent it (at the owner's flight speed multiplier times the fighter's
// speed), which gains one population when the ghost arrives while it is still the owner's. Never
// for a fighter no building sent (a drop) or one that was moving between its owner's buildings, nor
// when the sender changed hands. The fighter dies either way. The spawn records are the spawner's
// own (a kill is decided before the despawn), so nothing is kept per fighter. The draws come from a
// generator seeded from the battle's, so a run repeats for its seed. Main thread only.
#pragma once

#include <array>
#include <optional>

#include "abilities/skills/BaseSkillBehaviour.h"
#include "abilities/skills/SkillConfig.h"
#include "abilities/skills/XorShift32.h"
#include "app/types/PlayerTypeExtensions.h"
#include "battle/fighters/IRebornAfterDieResolver.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BattleRandom;
class FightersSpawner;
}  // namespace brevok::Gameplays

namespace brevok::Skills {

class RebornAfterDieFXSystem;

class RebornAfterDieBehaviour final : public BaseSkillBehaviour<RebornAfterDieSkillConfig>,
                                      public Gameplays::IRebornAfterDieResolver {
public:
    using Interfaces = platform::di::Interfaces<ISkillBehaviour, Gameplays::IRebornAfterDieResolver>;
    using Inject =
        platform::di::Inject<Gameplays::FightersSpawner&, RebornAfterDieFXSystem&, Gameplays::BattleRandom&>;
    RebornAfterDieBehaviour(Gameplays::FightersSpawner& spawner, RebornAfterDieFXSystem& fxSystem,
                            Gameplays::BattleRandom& random);

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::REBORN_AFTER_DIE; }

    // True exactly when a ghost was started; the fighter itself is left as it is.
    bool TryReborn(Gameplays::Fighter& fighter, app::PlayerType killerOwner) override;

protected:
    void InternalApply(app::PlayerType owner, int level) override;
    void InternalRemove(app::PlayerType owner) override;

private:
    Gameplays::FightersSpawner& _fightersSpawner;
    RebornAfterDieFXSystem& _fxSystem;
    std::array<std::optional<float>, app::PlayerTypeExtensions::PLAYERS_COUNT> _chances{};
    std::array<float, app::PlayerTypeExtensions::PLAYERS_COUNT> _flightSpeedMultipliers{};
    XorShift32 _random;
};

}  // namespace brevok::Skills
