/*
 * Loads the catalogue's local part from JSON and holds the balance part, which arrives separately.
 * FromAssets fills only the terms and the premium percentage; SetBalance later replaces the three
 * lists. HasSameBalance lets a caller find out beforehand whether new lists differ from the stored
 * ones, using the comparison helpers below.
 */
#include "quests/battle_pass/model/BattlePassCatalogConfig.h"

#include "platform/store/Json.h"
#include "platform/store/JsonRecordReader.h"

namespace brevok::BattlePass {

namespace {

// Compares the rewards' contents, not the pointers. A null on either side gives false, even when
// both are null, so Equals is never called through a null pointer.
bool SameReward(const project::Rewards::RewardDataPtr& a, const project::Rewards::RewardDataPtr& b) {
    return a != nullptr && b != nullptr && a->Equals(b.get());
}

// Lists the fields by hand, so a field added to the season definition must be added here too, or a
// change in it goes unnoticed. Contents compare in order through ContentBinding's own equality.
bool SameSeason(const BattlePassSeasonDefinition& a, const BattlePassSeasonDefinition& b) {
    return a.Id() == b.Id() && a.AnchorUtc() == b.AnchorUtc() &&
           a.AvailableFromLevel() == b.AvailableFromLevel() && a.PremiumProductId() == b.PremiumProductId() &&
           a.DurationType() == b.DurationType() && a.DurationDays() == b.DurationDays() &&
           a.Contents() == b.Contents();
}

bool SameProgression(const BattlePassProgressionDefinition& a, const BattlePassProgressionDefinition& b) {
    // The size check also guards the loop, which uses one index for both tables: with 30 levels
    // against 31 it returns here.
    if (a.Id() != b.Id() || a.Levels().size() != b.Levels().size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.Levels().size(); ++i) {
        const BattlePassLevelDefinition& x = a.Levels()[i];
        const BattlePassLevelDefinition& y = b.Levels()[i];
        if (x.RequiredPoints() != y.RequiredPoints() || x.HardCost() != y.HardCost() ||
            !SameReward(x.FreeReward(), y.FreeReward()) ||
            !SameReward(x.PremiumReward(), y.PremiumReward())) {
            return false;
        }
    }
    return true;
}

bool SameEndless(const BattlePassEndlessRewardDefinition& a, const BattlePassEndlessRewardDefinition& b) {
    return a.Id() == b.Id() && a.RequiredPoints() == b.RequiredPoints() && SameReward(a.Reward(), b.Reward());
}

// Order counts: the same entries in another order are a different list, which matters because the
// first season is the active one. Two empty lists are equal.
template <class T, class Same>
bool SameList(const std::vector<T>& a, const std::vector<T>& b, Same same) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!same(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

BattlePassCatalogConfig BattlePassCatalogConfig::FromAssets(const std::filesystem::path& assetsRoot) {
    const std::string source = (assetsRoot / "configs" / "battle_pass.json").string();
    BattlePassCatalogConfig config;
    nlohmann::json json;
    // A file that parses but whose root is not an object, such as an array, also gives the default
    // config.
    if (!platform::Json::TryParseFile(source, json) || !json.is_object()) {
        return config;
    }
    platform::JsonRecordReader reader(json, source, "BattlePassCatalogConfig");
    reader.Read("season_end_title", config._seasonEndRewardsLocalization.TitleLocalizedString);
    reader.Read("season_end_description", config._seasonEndRewardsLocalization.DescriptionLocalizedString);
    // Read into a local because BattlePassRemoteConfigData takes its value only through the
    // constructor; without the key it stays 0.
    int percent = 0;
    reader.Read("premium_value_percent", percent);
    config._remoteConfigData = BattlePassRemoteConfigData(percent);
    return config;
}

// Replaces the lists without comparing them. References to the lists obtained earlier show the new
// contents, but references to their elements no longer hold.
void BattlePassCatalogConfig::SetBalance(Seasons_t seasons, Progressions_t progressions,
                                         EndlessRewards_t endlessRewards) {
    _seasonConfigs = std::move(seasons);
    _progressions = std::move(progressions);
    _endlessRewards = std::move(endlessRewards);
}

bool BattlePassCatalogConfig::HasSameBalance(const Seasons_t& seasons, const Progressions_t& progressions,
                                             const EndlessRewards_t& endlessRewards) const {
    return SameList(_seasonConfigs, seasons, SameSeason) &&
           SameList(_progressions, progressions, SameProgression) &&
           SameList(_endlessRewards, endlessRewards, SameEndless);
}

}  // namespace brevok::BattlePass
