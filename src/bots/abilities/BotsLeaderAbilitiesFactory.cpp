/*
 * Chooses a leader-ability logic in two steps: the preset's version is checked first, then the
 * owner's ability type, read from the service, selects the class. The result is idle until its
 * SetLevelInfo is called. It keeps references to the service, the timer, the random source and,
 * for event logics, the bus, so these must outlive it.
 */
#include "bots/abilities/BotsLeaderAbilitiesFactory.h"

#include <stdexcept>
#include <string>

#include "bots/abilities/BotBerserkerLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotFreezeLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotInvincibilityLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotPoisonLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotProductionBoostLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotSabotageLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotShieldLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/BotSpeedBoostLeaderAbilityUsageLogicProvider.h"
#include "bots/abilities/IBotAbilityCooldownTimer.h"
#include "bots/abilities/IBotLeaderAbilityService.h"
#include "bots/configs/BaseBotPreset.h"

namespace brevok::Bots {

BotsLeaderAbilitiesFactory::BotsLeaderAbilitiesFactory(IBotLeaderAbilityService* leaderAbilityService,
                                                       IBotAbilityCooldownTimer* abilityCooldownTimer,
                                                       BotsRandom& botsRandom,
                                                       Gameplays::BuildingsEventsBus& bus)
    : _leaderAbilityService(leaderAbilityService),
      _abilityCooldownTimer(abilityCooldownTimer),
      _botsRandom(botsRandom),
      _bus(bus) {}

std::unique_ptr<IBotLeaderAbilityUsageLogicProvider> BotsLeaderAbilitiesFactory::CreateBotAbilityUseLogic(
    const BaseBotPreset& preset, app::PlayerType owner) {
    // The three versions share the same logics, so the version affects only whether the preset is
    // accepted. An unknown one throws even when the game has no ability service.
    if (preset.LogicVersion == "V5" || preset.LogicVersion == "V4" || preset.LogicVersion == "V3") {
        return CreateAbilityUsageLogicProvider(owner);
    }
    throw std::out_of_range("preset: '" + preset.Id + "' has the unknown logic version '" +
                            preset.LogicVersion + "'");
}

std::unique_ptr<IBotLeaderAbilityUsageLogicProvider>
BotsLeaderAbilitiesFactory::CreateAbilityUsageLogicProvider(app::PlayerType owner) {
    // Both pointers are optional, and a null result means that the bot has no ability logic, so
    // callers must check for it. Past this point they can be used as references.
    if (_leaderAbilityService == nullptr || _abilityCooldownTimer == nullptr) {
        return nullptr;
    }
    IBotLeaderAbilityService& service = *_leaderAbilityService;
    IBotAbilityCooldownTimer& timer = *_abilityCooldownTimer;
    // Read once, at creation: the chosen class has a fixed SkillType, so a leader changed later
    // needs a newly created logic.
    const app::ESkillType skillType = service.GetLeaderAbilityType(owner);
    switch (skillType) {
        // A leader without an ability is a normal case and yields null, unlike an unhandled type,
        // which throws below.
        case app::ESkillType::NONE:
            return nullptr;
        case app::ESkillType::LeaderInvincibility:
            return std::make_unique<BotInvincibilityLeaderAbilityUsageLogicProvider>(service, timer,
                                                                                     _botsRandom, _bus);
        case app::ESkillType::LeaderShield:
            // No bus is passed, as this logic acts on readiness rather than on a battle event.
            return std::make_unique<BotShieldLeaderAbilityUsageLogicProvider>(service, timer, _botsRandom);
        case app::ESkillType::LeaderSpeedup:
            return std::make_unique<BotSpeedBoostLeaderAbilityUsageLogicProvider>(service, timer, _botsRandom,
                                                                                  _bus);
        case app::ESkillType::LeaderBerserker:
            return std::make_unique<BotBerserkerLeaderAbilityUsageLogicProvider>(service, timer, _botsRandom,
                                                                                 _bus);
        case app::ESkillType::LeaderProductionBoost:
            return std::make_unique<BotProductionBoostLeaderAbilityUsageLogicProvider>(service, timer,
                                                                                       _botsRandom);
        case app::ESkillType::LeaderFreeze:
            return std::make_unique<BotFreezeLeaderAbilityUsageLogicProvider>(service, timer, _botsRandom,
                                                                              _bus);
        case app::ESkillType::LeaderPoison:
            return std::make_unique<BotPoisonLeaderAbilityUsageLogicProvider>(service, timer, _botsRandom);
        case app::ESkillType::LeaderSabotage:
            return std::make_unique<BotSabotageLeaderAbilityUsageLogicProvider>(service, timer, _botsRandom,
                                                                                _bus);
        // A new skill type ends up here until it gets its own case, and the exception then carries
        // its numeric value.
        default:
            break;
    }
    throw std::out_of_range("skillType: " + std::to_string(static_cast<int>(skillType)));
}

}  // namespace brevok::Bots
