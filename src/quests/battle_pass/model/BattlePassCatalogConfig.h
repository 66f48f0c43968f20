// The battle pass's catalogue: season definitions (the first is the active one every new season is
// made from), progressions and endless rewards, all three filled by the balance sheet (they start
// empty), plus the season-end popup's terms and the local default of the premium value percentage,
// which come from configs/battle_pass.json. One per app; main thread.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "economy/rewards/RewardsViewData.h"
#include "quests/battle_pass/model/BattlePassDefinitions.h"

namespace brevok::BattlePass {

class BattlePassRemoteConfigData {
public:
    explicit BattlePassRemoteConfigData(int premiumValuePercent = 0)
        : _premiumValuePercent(premiumValuePercent) {}
    // The premium value percentage shown on the premium button when the remote value is absent.
    [[nodiscard]] int PremiumValuePercent() const { return _premiumValuePercent; }

private:
    int _premiumValuePercent = 0;
};

class BattlePassCatalogConfig {
public:
    using Seasons_t = std::vector<BattlePassSeasonDefinition>;
    using Progressions_t = std::vector<BattlePassProgressionDefinition>;
    using EndlessRewards_t = std::vector<BattlePassEndlessRewardDefinition>;

    BattlePassCatalogConfig() = default;
    BattlePassCatalogConfig(project::Rewards::LocalizationData seasonEndRewardsLocalization,
                            BattlePassRemoteConfigData remoteConfigData)
        : _seasonEndRewardsLocalization(std::move(seasonEndRewardsLocalization)),
          _remoteConfigData(remoteConfigData) {}
    BattlePassCatalogConfig(const BattlePassCatalogConfig&) = delete;
    BattlePassCatalogConfig& operator=(const BattlePassCatalogConfig&) = delete;
    BattlePassCatalogConfig(BattlePassCatalogConfig&&) = default;
    BattlePassCatalogConfig& operator=(BattlePassCatalogConfig&&) = default;

    // configs/battle_pass.json under assetsRoot: "season_end_title", "season_end_description"
    // (terms) and "premium_value_percent"; a missing or unreadable file or key is logged and left at
    // its default (empty terms, 0). The arrays stay empty for the sheet.
    [[nodiscard]] static BattlePassCatalogConfig FromAssets(const std::filesystem::path& assetsRoot);

    [[nodiscard]] const Seasons_t& Seasons() const { return _seasonConfigs; }
    [[nodiscard]] const Progressions_t& Progressions() const { return _progressions; }
    [[nodiscard]] const EndlessRewards_t& EndlessRewards() const { return _endlessRewards; }
    [[nodiscard]] const project::Rewards::LocalizationData& SeasonEndRewardsLocalization() const {
        return _seasonEndRewardsLocalization;
    }
    [[nodiscard]] const BattlePassRemoteConfigData& RemoteConfigData() const { return _remoteConfigData; }

    // Replaces the three arrays.
    void SetBalance(Seasons_t seasons, Progressions_t progressions, EndlessRewards_t endlessRewards);
    // True when the lists equal the stored arrays field by field (rewards by their own equality).
    [[nodiscard]] bool HasSameBalance(const Seasons_t& seasons, const Progressions_t& progressions,
                                      const EndlessRewards_t& endlessRewards) const;

private:
    Seasons_t _seasonConfigs;
    Progressions_t _progressions;
    EndlessRewards_t _endlessRewards;
    project::Rewards::LocalizationData _seasonEndRewardsLocalization;
    BattlePassRemoteConfigData _remoteConfigData;
};

}  // namespace brevok::BattlePass
