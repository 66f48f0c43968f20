// The catalogue as the services read it: its own copy of the definitions taken when it is made, the
// first season definition as the active one, and the three arrays indexed by id. A catalogue holding
// a duplicate id throws std::invalid_argument (the sheet refuses such content). An empty one (a sheet
// from outside refused at the first start) is logged and has no active definition: no season starts.
// Main thread.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/time/DateTime.h"
#include "platform/di/Inject.h"
#include "quests/battle_pass/model/BattlePassCatalogConfig.h"
#include "quests/battle_pass/model/BattlePassSeason.h"

namespace brevok::BattlePass {

class BattlePassCatalogProvider {
public:
    using Inject = platform::di::Inject<const BattlePassCatalogConfig&>;
    explicit BattlePassCatalogProvider(const BattlePassCatalogConfig& config);
    BattlePassCatalogProvider(const BattlePassCatalogProvider&) = delete;
    BattlePassCatalogProvider& operator=(const BattlePassCatalogProvider&) = delete;

    [[nodiscard]] bool HasActiveDefinition() const { return !_seasons.empty(); }
    // The first definition; HasActiveDefinition must hold (asserted).
    [[nodiscard]] const BattlePassSeasonDefinition& GetActiveDefinition() const;
    // The definition of that id; throws std::out_of_range when there is none.
    [[nodiscard]] const BattlePassSeasonDefinition& GetDefinition(std::string_view configId) const;
    // False when the id is unknown.
    bool TryGetDefinition(std::string_view configId, const BattlePassSeasonDefinition*& definition) const;
    // The season of that definition and number: content binding (number - 1) mod contents, its
    // progression and endless reward; throws std::out_of_range for an unknown id.
    [[nodiscard]] BattlePassSeason GetSeason(std::string_view configId, int seasonNumber,
                                             app::DateTime startUtc, app::DateTime endUtc) const;
    // As GetSeason; false when the definition, or what its binding names, is unknown.
    bool TryGetSeason(std::string_view configId, int seasonNumber, app::DateTime startUtc,
                      app::DateTime endUtc, BattlePassSeason& season) const;

    // What TryGetSeason looks up, without copying: the definition, the chosen binding, its
    // progression and endless reward; false when any is unknown.
    struct Content {
        const BattlePassSeasonDefinition* Definition = nullptr;
        const BattlePassSeasonDefinition::ContentBinding* Binding = nullptr;
        const BattlePassProgressionDefinition* Progression = nullptr;
        const BattlePassEndlessRewardDefinition* EndlessReward = nullptr;
    };
    bool TryGetContent(std::string_view configId, int seasonNumber, Content& content) const;

private:
    BattlePassCatalogConfig::Seasons_t _seasons;
    BattlePassCatalogConfig::Progressions_t _progressions;
    BattlePassCatalogConfig::EndlessRewards_t _endlessRewards;
    std::map<std::string, std::size_t, std::less<>> _seasonsById;
    std::map<std::string, std::size_t, std::less<>> _progressionsById;
    std::map<std::string, std::size_t, std::less<>> _endlessRewardsById;
};

}  // namespace brevok::BattlePass
