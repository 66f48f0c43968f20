// Bot snapshots of the shipped campaign's stages for the bot benchmarks, and the candidate list
// written the plain way for their references.
//
// A stage is built by the battle's own services from its template (positions, lanes, stats) and
// seen by the bot of the second camp some way into the battle: every camp holds the buildings
// nearest its spawn (the bot as many as asked, the others an even share of what is left), owned
// buildings are filled to between a third and nine tenths of their limit, and each camp has two
// groups in flight, the other camps' second one towards the bot.
#pragma once

#include <string_view>
#include <vector>

#include "app/types/PlayerType.h"
#include "bots/commands/BotCommand.h"
#include "bots/state/BotSimulationState.h"
#include "bots/state/BotStateUtility.h"

namespace brevok::Bots {
class BotCommandInterestService;
}

namespace bench_support {

struct CampaignBotStage {
    brevok::Bots::BotSimulationState State;
    brevok::Bots::BuildingStateInfos Infos;
    // The player and the stage's bots.
    int Camps = 0;
    // The buildings each other camp holds.
    int Share = 0;
};

// The bot whose searches the benchmarks run.
inline constexpr app::PlayerType BOT = app::PlayerType::Second;

// level: a campaign file name ("level_30"); own: the bot's buildings (at least 1, clamped to what the
// stage leaves after one building per camp). Built on first use and kept for the process; throws
// when the level does not load.
[[nodiscard]] const CampaignBotStage& CampaignStage(std::string_view level, int stage, int own);

// The bot's buildings when it holds an even share of the stage with every camp and the neutral side.
[[nodiscard]] int EvenShare(std::string_view level, int stage);

// The candidates of BotCommandsGenerator, in its order, the way one writes them without its
// scratch: the subsets of up to maxSources of the owner's non-empty buildings by nested choice
// (the highest source outermost), each subset a list of its own, into a fresh list.
void PlainCandidates(std::vector<brevok::Bots::BotCommand>& commands, const brevok::Bots::BotSimulationState& state,
                     app::PlayerType owner, int maxSources, const brevok::Bots::BotCommandInterestService& interest,
                     brevok::Bots::ECommandType mask, bool isPartialMoveEnabled);

// Same type, sources, target, partial flag and multiplier, in the same order.
[[nodiscard]] bool SameCommands(const std::vector<brevok::Bots::BotCommand>& a,
                                const std::vector<brevok::Bots::BotCommand>& b);
[[nodiscard]] bool SameCommand(const brevok::Bots::BotCommand& a, const brevok::Bots::BotCommand& b);

}  // namespace bench_support
