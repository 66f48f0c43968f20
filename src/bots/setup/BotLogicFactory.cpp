/*
 * Maps a preset's LogicVersion to a concrete logic class, lets the container build it and returns
 * it configured, with sole ownership passing to the caller.
 */
#include "bots/setup/BotLogicFactory.h"

#include <stdexcept>

#include "battle/events/BuildingsEventsBus.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "bots/commands/BotCommandInterestService.h"
#include "bots/configs/BaseBotPreset.h"
#include "bots/logic/BotSearchTiming.h"
#include "bots/logic/PartialMoveConfigProvider.h"
#include "bots/logic/v3/BotLogicV3.h"
#include "bots/logic/v4/BotLogicV4.h"
#include "bots/logic/v5/BotLogicV5.h"
#include "bots/random/BotsRandom.h"
#include "bots/state/BotStateUtility.h"
#include "platform/di/Container.h"

namespace brevok::Bots {

std::unique_ptr<BaseBotLogic> BotLogicFactory::CreateBotLogic(const BaseBotPreset* preset,
                                                              const BotBehaviourConfig& behaviour) {
    if (preset == nullptr) {
        throw std::invalid_argument("");
    }
    std::unique_ptr<BaseBotLogic> logic;
    // The comparison is exact and case-sensitive: "V4" builds a logic, while "v4" ends in the
    // exception.
    if (preset->LogicVersion == "V3") {
        logic = _diContainer.Instantiate<V3::BotLogicV3>();
    } else if (preset->LogicVersion == "V4") {
        logic = _diContainer.Instantiate<V3::BotLogicV4>();
    } else if (preset->LogicVersion == "V5") {
        logic = _diContainer.Instantiate<BotV5::BotLogicV5>();
    } else {
        throw std::invalid_argument("");
    }
    // Behaviour and preset are not part of the instantiation, so they are handed over here, before
    // the caller gets the logic.
    logic->Setup(behaviour, *preset);
    return logic;
}

}  // namespace brevok::Bots
