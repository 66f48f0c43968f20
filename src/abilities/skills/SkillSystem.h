// Applies every owner's skin skills to the behaviour of each skill's kind: at a battle start, after
// every meta stats refresh (also between battles) and once at start-up when the stats are ready
// and a battle runs; removes every skill when a battle stops. Each application first removes
// everything, then goes through the owners in value order (Neutral first) and, for each owner
// with skins, its building, fighter and leader skin's skills, then the leader's ability, which
// arms that ability's behaviour for the owner. A config whose kind has no bound behaviour is
// warned about and skipped. Main thread only.
#pragma once

#include <map>
#include <vector>

#include "app/types/ESkillType.h"
#include "app/types/PlayerType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class GameplayStateController;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Skills {

class ISkillBehaviour;
class ISkillConfig;
class ISkillsSkinsSource;
struct SkinSkills;

class SkillSystem final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<Gameplays::StatsController&, ISkillsSkinsSource&,
                                        Gameplays::GameplayStateController&, std::vector<ISkillBehaviour*>>;
    // Two behaviours of one kind are a binding mistake: std::logic_error naming the kind.
    SkillSystem(Gameplays::StatsController& stats, ISkillsSkinsSource& skins,
                Gameplays::GameplayStateController& gameplayState, std::vector<ISkillBehaviour*> behaviours);
    SkillSystem(const SkillSystem&) = delete;
    SkillSystem& operator=(const SkillSystem&) = delete;

    // Subscribes to the meta stats, the battle's stop and start, then applies the skills when the
    // stats are initialized and a battle has started.
    void Initialize() override;
    void Dispose() override;

    // The behaviour of the kind; null when none is bound.
    [[nodiscard]] ISkillBehaviour* FindBehaviour(app::ESkillType skillType) const;

    // Raised at every battle start once the skills are applied: whatever needs the owners' skills
    // at the start (the leader abilities' first cooldowns) listens here instead of on GameStarted.
    platform::Event<> BattleSkillsApplied;

private:
    [[nodiscard]] bool IsReadyToInitialize() const;
    void UpdateSkills();
    void Clear();
    void ApplySkinStats(app::PlayerType owner, const SkinSkills& skin);
    void ApplySkill(const ISkillConfig& config, app::PlayerType owner, int level);
    void OnGameStarted();

    Gameplays::StatsController& _statsController;
    ISkillsSkinsSource& _skins;
    Gameplays::GameplayStateController& _gameplayStateController;
    std::map<app::ESkillType, ISkillBehaviour*> _skillBehaviours;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Skills
