/*
 * Assembles a debut's send command in fixed steps: collect the strongest sources, resolve a target
 * from the strongest of them, then fill the command. The source count has to be met before a
 * target is sought, because the target rules start from the first source. The caller lends the
 * source buffer as scratch space, while the finished command owns its own list of indices.
 */
#include "bots/debuts/toolkit/DebutSendCommandBuilder.h"

#include <algorithm>
#include <vector>

#include "battle/buildings/Building.h"
#include "bots/debuts/toolkit/BotDebutTargetSelector.h"

namespace brevok::Bots {

int DebutSendCommandBuilder::ResolveTargetIndex(Buildings buildings, app::PlayerType owner,
                                                int primarySourceIndex, int nearestTargetRank,
                                                bool useMainEnemyAsTarget,
                                                bool useSecondStrongestOwnedAsTarget, bool includeNeutral,
                                                bool includePlayer, bool includeEnemyBots) {
    // This rule outranks the other two and has no fallback: with no second owned building it gives
    // -1, even if an enemy could be targeted.
    if (useSecondStrongestOwnedAsTarget) {
        return BotDebutTargetSelector::FindSecondStrongestOwnedBuildingIndex(buildings, owner,
                                                                             primarySourceIndex);
    }
    int target = -1;
    if (!useMainEnemyAsTarget) {
        target = BotDebutTargetSelector::FindNearestTargetIndex(buildings, owner, primarySourceIndex,
                                                                nearestTargetRank, includeNeutral,
                                                                includePlayer, includeEnemyBots);
    }
    // Reached with -1 either because the main enemy was asked for or because no allowed target had
    // the rank. This fallback ignores the include flags, so it can pick a building of an owner
    // they exclude.
    if (target == -1) {
        target = BotDebutTargetSelector::FindMainEnemyBuildingIndex(buildings, owner);
    }
    return target;
}

ECommandType DebutSendCommandBuilder::TypeForTarget(app::PlayerType targetOwner) {
    if (targetOwner == app::PlayerType::Player) {
        return ECommandType::Attack_Player;
    }
    if (targetOwner == app::PlayerType::Neutral) {
        return ECommandType::Attack_Neutral;
    }
    return ECommandType::Attack_EnemyBot;
}

bool DebutSendCommandBuilder::TryCreateSendCommand(Buildings buildings, app::PlayerType owner,
                                                   std::span<int> sourceBuffer, int sourceCount,
                                                   int nearestTargetRank, bool useMainEnemyAsTarget,
                                                   bool useSecondStrongestOwnedAsTarget, bool includeNeutral,
                                                   bool includePlayer, bool includeEnemyBots,
                                                   BotCommand& command) {
    // Cleared first, so after a false return the caller holds a default command, not one left from
    // an earlier call.
    command = BotCommand{};
    // The same clamp as in the collecting call, so found < wanted means too few owned buildings.
    // With sourceCount 3 and room for 2, two sources are enough; with room for 5 and two owned,
    // the send is refused.
    const int wanted = std::min(sourceCount, static_cast<int>(sourceBuffer.size()));
    const int found = BotDebutTargetSelector::CollectStrongestOwnedBuildingIndices(buildings, owner,
                                                                                   sourceCount, sourceBuffer);
    // found == 0 also covers a sourceCount of zero or an empty buffer, where wanted is 0 and the
    // first test would pass. It protects the read of sourceBuffer[0] below.
    if (found < wanted || found == 0) {
        return false;
    }
    const int target =
        ResolveTargetIndex(buildings, owner, sourceBuffer[0], nearestTargetRank, useMainEnemyAsTarget,
                           useSecondStrongestOwnedAsTarget, includeNeutral, includePlayer, includeEnemyBots);
    if (target < 0 || target >= static_cast<int>(buildings.size())) {
        return false;
    }
    // Copied into a list of its own, so the caller may reuse the buffer while the command is still
    // around. The order stays strongest first.
    auto sources = std::make_shared<std::vector<int>>();
    for (int i = 0; i < found; ++i) {
        const int index = sourceBuffer[static_cast<std::size_t>(i)];
        if (index >= 0 && index < static_cast<int>(buildings.size()) &&
            buildings[static_cast<std::size_t>(index)]->Owner() == owner) {
            sources->push_back(index);
        }
    }
    if (sources->empty()) {
        return false;
    }
    // Must be read before the move below: the braced list is evaluated left to right, and sources
    // is null once moved from.
    const int kept = static_cast<int>(sources->size());
    command = BotCommand{TypeForTarget(buildings[static_cast<std::size_t>(target)]->Owner()),
                         std::move(sources),
                         kept,
                         target,
                         false,
                         1.0f};
    return true;
}

}  // namespace brevok::Bots
