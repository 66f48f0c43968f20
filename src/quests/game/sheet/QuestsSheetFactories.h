// Turn the quests sheet's cells into the game's records. Requirement types match exactly
// ("enemy_kill", "win_game"...; data "PVP", exactly, marks a PvP kind); anything else raises
// std::invalid_argument "Unknown requirement type: <type>". Reward types are ERewardType member
// names in any letter case: CURRENCY, CURRENCY_BY_LEVEL and SKINS_BOOSTER; another member raises
// "Unsupported reward type: <member>", a text that is no member "Invalid reward type: <text>".
#pragma once

#include <memory>
#include <string>

#include "platform/di/Inject.h"
#include "platform/di/Installer.h"
#include "quests/library/model/BaseRequirementData.h"
#include "quests/trophy_road/config/BaseTrophyRoadRewardData.h"

namespace brevok::Quests::BalanceSheets {

class IQuestRequirementsDataFactory {
public:
    virtual ~IQuestRequirementsDataFactory() = default;
    [[nodiscard]] virtual std::shared_ptr<Dravik::Quests::BaseRequirementData> CreateRequirementData(
        const std::string& type, int amount, const std::string& data) const = 0;
};

class IQuestRewardsDataFactory {
public:
    virtual ~IQuestRewardsDataFactory() = default;
    [[nodiscard]] virtual std::shared_ptr<const Dravik::Quests::TrophyRoad::BaseTrophyRoadRewardData>
    CreateRewardData(const std::string& type, const std::string& id, int amount) const = 0;
};

class QuestRequirementsDataFactory final : public IQuestRequirementsDataFactory {
public:
    using Interfaces = platform::di::Interfaces<IQuestRequirementsDataFactory>;
    using Inject = platform::di::Inject<>;
    [[nodiscard]] std::shared_ptr<Dravik::Quests::BaseRequirementData> CreateRequirementData(
        const std::string& type, int amount, const std::string& data) const override;
};

class TrophyRoadRewardsDataFactory final : public IQuestRewardsDataFactory {
public:
    using Interfaces = platform::di::Interfaces<IQuestRewardsDataFactory>;
    using Inject = platform::di::Inject<>;
    [[nodiscard]] std::shared_ptr<const Dravik::Quests::TrophyRoad::BaseTrophyRoadRewardData>
    CreateRewardData(const std::string& type, const std::string& id, int amount) const override;
};

// Binds the reward factory, then the requirement factory.
class QuestsBalanceSheetsFactoriesAssetInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Quests::BalanceSheets
