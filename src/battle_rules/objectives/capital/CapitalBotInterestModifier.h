// Steers the bots under the capital objective: another owner's capital attracts them, their own
// capital is held more dearly, and more so while an enemy group with fighters heads for it. Has no
// view on other buildings, on eliminated bots or while the objective is inactive. Which capitals are
// under attack is gathered once per snapshot from the groups in flight, into a list kept for it.
// Main thread only.
#pragma once

#include <array>
#include <vector>

#include "battle_rules/objectives/capital/CapitalObjectiveRuntime.h"
#include "bots/commands/IBotCommandInterestModifier.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class FighterGroup;
class FighterGroupsSystem;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::CombatObjectives {

class CapitalObjectiveConfig;

class CapitalBotInterestModifier final : public Bots::BaseBotCommandInterestModifier {
public:
    using Interfaces = platform::di::Interfaces<Bots::IBotCommandInterestModifier>;
    using Inject = platform::di::Inject<const CapitalObjectiveRuntime&, FighterGroupsSystem&,
                                        const CapitalObjectiveConfig&>;
    CapitalBotInterestModifier(const CapitalObjectiveRuntime& runtime,
                               FighterGroupsSystem& fighterGroupsSystem,
                               const CapitalObjectiveConfig& config);
    CapitalBotInterestModifier(const CapitalBotInterestModifier&) = delete;
    CapitalBotInterestModifier& operator=(const CapitalBotInterestModifier&) = delete;

    // Notes, while the objective is active, whose capitals enemy groups of at least one fighter head
    // for.
    void OnSnapshotWeightsStarted() override;
    // True for the bot's own capital (the defence factor, times the under-attack factor as noted at
    // the snapshot's start) and for any other owner's capital (the target factor).
    bool TryCalculateBuildingWeight(app::PlayerType botOwner, const Building& building,
                                    float& weight) override;

    // Whether an enemy group with fighters headed for the owner's capital when the snapshot started.
    [[nodiscard]] bool IsCapitalUnderAttack(app::PlayerType owner) const;

private:
    const CapitalObjectiveRuntime& _runtime;
    FighterGroupsSystem& _fighterGroupsSystem;
    const CapitalObjectiveConfig& _config;
    // Reserved for every group slot, so a snapshot does not allocate.
    std::vector<FighterGroup*> _groups;
    std::array<bool, CapitalObjectiveRuntime::OWNERS_COUNT> _isCapitalUnderAttack{};
};

}  // namespace brevok::Gameplays::CombatObjectives
