/*
 * Hands the skills of each player's skins and leader ability to the behaviour registered for their
 * kind. Game start and updated meta stats both lead to UpdateSkills, which clears all behaviours
 * and applies everything anew. A stopped game just clears them. The behaviours are held as plain
 * pointers, so they must outlive their use here.
 */
#include "abilities/skills/SkillSystem.h"

#include <stdexcept>

#include "abilities/leader/AbilityConfig.h"
#include "abilities/skills/ISkillBehaviour.h"
#include "abilities/skills/ISkillConfig.h"
#include "abilities/skills/ISkillsSkinsSource.h"
#include "abilities/skills/SkillConfig.h"
#include "app/types/PlayerTypeExtensions.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/StatsController.h"
#include "platform/core/Log.h"

namespace brevok::Skills {

SkillSystem::SkillSystem(Gameplays::StatsController& stats, ISkillsSkinsSource& skins,
                         Gameplays::GameplayStateController& gameplayState,
                         std::vector<ISkillBehaviour*> behaviours)
    : _statsController(stats), _skins(skins), _gameplayStateController(gameplayState) {
    for (ISkillBehaviour* behaviour : behaviours) {
        // The map keeps one behaviour per kind and emplace does not replace an existing entry, so
        // a second one is reported as a setup error instead of being silently ignored. The
        // pointers are used unchecked and must not be null.
        if (!_skillBehaviours.emplace(behaviour->SkillType(), behaviour).second) {
            throw std::logic_error("SkillSystem->SkillSystem: two behaviours of skill type " +
                                   app::SkillTypeExtensions::MemberName(behaviour->SkillType()));
        }
    }
}

void SkillSystem::Initialize() {
    _subscriptions.Add(_statsController.MetaStatsUpdated, [this] { UpdateSkills(); });
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](Gameplays::StopType) { Clear(); });
    _subscriptions.Add(_gameplayStateController.GameStarted, [this] { OnGameStarted(); });
    // Catches up when the game started before this system subscribed, as that start event will not
    // come again. This path applies the skills without raising BattleSkillsApplied.
    if (IsReadyToInitialize()) {
        UpdateSkills();
    }
}

void SkillSystem::Dispose() {
    _subscriptions.Clear();
}

ISkillBehaviour* SkillSystem::FindBehaviour(app::ESkillType skillType) const {
    const auto found = _skillBehaviours.find(skillType);
    return found != _skillBehaviours.end() ? found->second : nullptr;
}

bool SkillSystem::IsReadyToInitialize() const {
    return _statsController.IsInitialized() && _gameplayStateController.IsGameStarted();
}

// The event follows the update, so its listeners find the skills already applied. Later updates
// from meta stats do not raise it.
void SkillSystem::OnGameStarted() {
    UpdateSkills();
    BattleSkillsApplied.Invoke();
}

void SkillSystem::UpdateSkills() {
    // Clearing first keeps a repeated update from applying skills on top of earlier ones, and
    // drops those of a player who no longer has skins.
    Clear();
    for (app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        if (!_skins.ContainsSkinsForPlayer(owner)) {
            continue;
        }
        // The skins are held in a local for the whole pass, and each part brings its own level, so
        // a building skin's level does not affect the fighter's skills.
        const OwnerSkinsSkills skins = _skins.GetSkinsDataByPlayer(owner);
        ApplySkinStats(owner, skins.Building);
        ApplySkinStats(owner, skins.Fighter);
        ApplySkinStats(owner, skins.Leader);
        if (skins.LeaderAbility.Ability) {
            ApplySkill(*skins.LeaderAbility.Ability, owner, skins.LeaderAbility.Level);
        }
    }
}

void SkillSystem::Clear() {
    // Every registered behaviour is cleared, whether or not a skill was applied to it.
    for (const auto& [type, behaviour] : _skillBehaviours) {
        behaviour->Clear();
    }
}

// A skin without a skill list and empty entries in the list are both passed over, so the remaining
// skills still apply.
void SkillSystem::ApplySkinStats(app::PlayerType owner, const SkinSkills& skin) {
    if (!skin.Skills) {
        return;
    }
    for (const auto& config : skin.Skills->SkillConfigs()) {
        if (config) {
            ApplySkill(*config, owner, skin.Level);
        }
    }
}

void SkillSystem::ApplySkill(const ISkillConfig& config, app::PlayerType owner, int level) {
    ISkillBehaviour* behaviour = FindBehaviour(config.SkillType());
    if (!behaviour) {
        // A skill whose behaviour is not in this build must not stop the others.
        platform::Log::Warning(
            "SkillSystem", "UpdateSkills",
            "No behaviour for skill " + app::SkillTypeExtensions::MemberName(config.SkillType()) +
                " of player " +
                std::string(app::PlayerTypeExtensions::ALL_PLAYERS_NAMES[static_cast<std::size_t>(owner)]) +
                "; skipped");
        return;
    }
    // The level is passed on unchanged; turning a skin level into a stat row is left to the
    // config, so adjusting it here as well would shift the row twice.
    behaviour->TryApply(config, owner, level);
}

}  // namespace brevok::Skills
