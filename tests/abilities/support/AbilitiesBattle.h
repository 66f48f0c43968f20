// A battle with the real fighter services (FighterBattle) and air drops plus the skill system and
// the leader abilities, over fake skins and bot owners, with the abilities' sounds recorded. Skins are set
// before Play, whose battle start applies them and starts the first cooldowns.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "abilities/leader/AbilitiesGameplayModuleInstaller.h"
#include "abilities/leader/AbilityCooldownTimer.h"
#include "abilities/leader/AbilityDurationTimer.h"
#include "abilities/leader/LeaderAbilityService.h"
#include "abilities/skills/SkillsGameplayModuleInstaller.h"
#include "abilities/support/AbilitiesFakes.h"
#include "battle/commands/BattleCommands.h"
#include "battle/core/BattleRandom.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/occupation/BuildingOccupyService.h"
#include "battle/reinforcements/IReinforcementPopups.h"
#include "battle/reinforcements/ReinforcementService.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/support/FighterBattle.h"
#include "battle/support/RecordingAudio.h"
#include "platform/di/Container.h"
#include "services/audio/AudioWrapper.h"

namespace abilities_testing {

class AbilitiesBattle {
public:
    // abilitiesFirst: the abilities' module is installed before the skills' one; bindFirst adds a
    // test's bindings before both.
    explicit AbilitiesBattle(bool abilitiesFirst = false,
                             std::function<void(platform::di::Container&)> bindFirst = {})
        : Battle(false, [this, abilitiesFirst, bindFirst](platform::di::Container& container) {
              if (bindFirst) {
                  bindFirst(container);
              }
              container.BindInstance<brevok::Skills::ISkillsSkinsSource>(Skins);
              container.BindInstance<brevok::Abilities::IActiveBotOwners>(Bots);
              container.BindInstance<brevok::Gameplays::IUpgradeValuesController>(Upgrades);
              container.BindInterfacesAndSelfTo<brevok::Gameplays::Reinforcements::ReinforcementService>()
                  .AsSingle();
              if (abilitiesFirst) {
                  brevok::Abilities::AbilitiesGameplayModuleInstaller().InstallBindings(container);
                  brevok::Skills::SkillsGameplayModuleInstaller().InstallBindings(container);
              } else {
                  brevok::Skills::SkillsGameplayModuleInstaller().InstallBindings(container);
                  brevok::Abilities::AbilitiesGameplayModuleInstaller().InstallBindings(container);
              }
          }) {
        _audio.Initialize();
        Resolve<brevok::Gameplays::BattleStepEvents>().Handed.Subscribe(
            [this](std::span<const brevok::Gameplays::BattleStepEvent> events) {
                if (RecordLooks) {
                    _handedLooks.insert(_handedLooks.end(), events.begin(), events.end());
                }
            });
    }
    ~AbilitiesBattle() { _audio.Dispose(); }

    template <class T>
    T& Resolve() {
        return Battle.Context.Resolve<T>();
    }
    brevok::Abilities::LeaderAbilityService& Service() {
        return Resolve<brevok::Abilities::LeaderAbilityService>();
    }
    brevok::Abilities::AbilityCooldownTimer& Cooldowns() {
        return Resolve<brevok::Abilities::AbilityCooldownTimer>();
    }
    brevok::Abilities::AbilityDurationTimer& Durations() {
        return Resolve<brevok::Abilities::AbilityDurationTimer>();
    }
    void StepSeconds(double seconds) { Battle.Context.Test().StepSeconds(seconds); }
    // frames battle frames; on the first and then every period frames each (source, target) sends
    // its whole population.
    void PlaySending(int frames, int period, std::initializer_list<std::pair<int, int>> sends) {
        auto& commands = Resolve<brevok::Gameplays::BattleCommands>();
        for (int frame = 0; frame < frames; ++frame) {
            if (frame % period == 0) {
                for (const auto& [source, target] : sends) {
                    commands.QueueSend(At(source), At(target), false);
                }
            }
            Battle.Context.Step();
        }
    }
    void Stop() {
        Resolve<brevok::Gameplays::GameplayStateController>().StopGame(brevok::Gameplays::StopType::Leave);
    }
    // Requests the owner's ability, which must be accepted.
    void Request(app::PlayerType owner, app::ESkillType type) {
        if (!Service().TryRequestAbility(owner, type)) {
            throw std::logic_error("the request was refused");
        }
    }
    brevok::Gameplays::Building& At(int index) { return Battle.At(index); }
    // A fighter of the source building's owner on a long lane toward target (it arrives only when
    // a test lands it).
    brevok::Gameplays::Fighter& Spawn(int source, int target, int amount = 1) {
        const glm::vec2 from = At(source).Position2D();
        const glm::vec2 path[] = {from, from + glm::vec2{0.0f, 1000.0f}};
        return *Resolve<brevok::Gameplays::FightersSpawner>()
                    .Spawn(At(source).Owner(), from, 0.0f, &At(source), &At(target), path, amount)
                    .TheFighter;
    }
    // The fighter arrives at target now.
    void Land(brevok::Gameplays::Fighter& fighter, int target) {
        int overflow = 0;
        Resolve<brevok::Gameplays::BuildingOccupyService>().TryOccupy(At(target), fighter, overflow);
    }
    // Overlay records of kind switched to isOn for owner's fighters since the last ForgetLooks.
    int Overlays(brevok::Gameplays::EFighterOverlay kind, bool isOn, app::PlayerType owner) {
        int count = 0;
        const auto counts = [&](const brevok::Gameplays::BattleStepEvent& event) {
            count += event.Kind == brevok::Gameplays::EBattleStepEvent::FighterOverlay &&
                     event.Effect == static_cast<int>(kind) && event.IsOn == isOn && event.Owner == owner;
        };
        for (const brevok::Gameplays::BattleStepEvent& event : _handedLooks) {
            counts(event);
        }
        for (const brevok::Gameplays::BattleStepEvent& event :
             Resolve<brevok::Gameplays::BattleStepEvents>().Pending()) {
            counts(event);
        }
        return count;
    }
    void ForgetLooks() {
        Resolve<brevok::Gameplays::BattleStepEvents>().Dispatch();
        _handedLooks.clear();
    }
    // The sounds played since the last call, by key.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> keys;
        for (const std::string& line : _backend.log) {
            if (line.rfind("play ", 0) == 0) {
                keys.push_back(line.substr(5, line.find(' ', 5) - 5));
            }
        }
        _backend.log.clear();
        return keys;
    }

    // Off for tests that count allocations.
    bool RecordLooks = true;
    FakeSkillsSkinsSource Skins;
    FakeActiveBotOwners Bots;
    FakeUpgradeValues Upgrades;
    battle_testing::FighterBattle Battle;

private:
    battle_testing::RecordingAudio _backend;
    Dravik::Audio::AudioWrapper _audio{_backend};
    std::vector<brevok::Gameplays::BattleStepEvent> _handedLooks;
};

// The two ways a running ability of the second owner ends from outside: the owner eliminated (the
// cancelled run ends at the next frame update) and the battle stopped.
struct AbilityEnding {
    const char* name;
    void (*end)(AbilitiesBattle&);
};
inline const AbilityEnding SecondOwnerEndings[] = {
    {"owner eliminated",
     [](AbilitiesBattle& battle) {
         battle.Resolve<brevok::Gameplays::ForcesBalance>().PlayerDied.Invoke(app::PlayerType::Second);
         battle.Battle.Context.Step();
     }},
    {"battle stopped", [](AbilitiesBattle& battle) { battle.Stop(); }},
};

}  // namespace abilities_testing
