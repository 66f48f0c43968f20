/*
 * Keeps the definitions in vectors with id-to-position maps beside them, and turns a definition id
 * plus a season number into the content of a season. The constructor fills the vectors and maps,
 * and the const lookups read them afterwards. TryGetContent does the resolving, TryGetSeason fills
 * a season from its result, and the throwing variants wrap the Try ones. The Content pointers lead
 * into this object's vectors, so they hold only while the provider lives.
 */
#include "quests/battle_pass/season/BattlePassCatalogProvider.h"

#include <cassert>
#include <stdexcept>

#include "platform/core/Log.h"

namespace brevok::BattlePass {

namespace {

// Stores positions rather than pointers. emplace leaves an existing entry alone and reports false,
// so a second equal id throws out of the constructor and no provider comes to exist.
template <class T>
void Index(const std::vector<T>& items, const char* what,
           std::map<std::string, std::size_t, std::less<>>& index) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!index.emplace(items[i].Id(), i).second) {
            throw std::invalid_argument("BattlePassCatalogProvider: duplicate " + std::string(what) +
                                        " id '" + items[i].Id() + "'");
        }
    }
}

// The std::less<> comparator lets a string_view be looked up without building a std::string. An
// unknown id gives null.
template <class T>
const T* Find(const std::vector<T>& items, const std::map<std::string, std::size_t, std::less<>>& index,
              std::string_view id) {
    const auto found = index.find(id);
    return found == index.end() ? nullptr : &items[found->second];
}

}  // namespace

BattlePassCatalogProvider::BattlePassCatalogProvider(const BattlePassCatalogConfig& config)
    : _seasons(config.Seasons()),
      _progressions(config.Progressions()),
      _endlessRewards(config.EndlessRewards()) {
    // Only logged, so construction goes on and HasActiveDefinition answers false.
    if (_seasons.empty()) {
        platform::Log::Error("BattlePassCatalogProvider", "BattlePassCatalogProvider",
                             "the catalogue holds no season definition; no season can start");
    }
    Index(_seasons, "season definition", _seasonsById);
    Index(_progressions, "progression", _progressionsById);
    Index(_endlessRewards, "endless reward", _endlessRewardsById);
}

const BattlePassSeasonDefinition& BattlePassCatalogProvider::GetActiveDefinition() const {
    assert(!_seasons.empty() && "BattlePassCatalogProvider->GetActiveDefinition: the catalogue is empty");
    return _seasons.front();
}

const BattlePassSeasonDefinition& BattlePassCatalogProvider::GetDefinition(std::string_view configId) const {
    const BattlePassSeasonDefinition* definition = nullptr;
    if (!TryGetDefinition(configId, definition)) {
        throw std::out_of_range("BattlePassCatalogProvider: no season definition '" + std::string(configId) +
                                "'");
    }
    return *definition;
}

bool BattlePassCatalogProvider::TryGetDefinition(std::string_view configId,
                                                 const BattlePassSeasonDefinition*& definition) const {
    // Written on failure too: an unknown id leaves the caller's pointer null.
    definition = Find(_seasons, _seasonsById, configId);
    return definition != nullptr;
}

BattlePassSeason BattlePassCatalogProvider::GetSeason(std::string_view configId, int seasonNumber,
                                                      app::DateTime startUtc, app::DateTime endUtc) const {
    BattlePassSeason season;
    // Also fails for a known id whose definition has no contents or whose progression has no
    // levels, hence the wider message.
    if (!TryGetSeason(configId, seasonNumber, startUtc, endUtc, season)) {
        throw std::out_of_range("BattlePassCatalogProvider: season definition '" + std::string(configId) +
                                "' or its content is not in the catalogue");
    }
    return season;
}

bool BattlePassCatalogProvider::TryGetContent(std::string_view configId, int seasonNumber,
                                              Content& content) const {
    // Cleared first, so a false return leaves null pointers and nothing from an earlier lookup.
    content = {};
    const BattlePassSeasonDefinition* definition = nullptr;
    if (!TryGetDefinition(configId, definition) || definition->Contents().empty()) {
        return false;
    }
    // The bindings repeat in a cycle. With 3 contents, season 1 takes index 0 and season 4 takes
    // (3 % 3 + 3) % 3 = 0 again. Season 0 gives -1 % 3 = -1 in C++, and adding the count turns it
    // into index 2.
    const int count = static_cast<int>(definition->Contents().size());
    // Season numbers start at 1; a number below that still picks a binding.
    const int index = ((seasonNumber - 1) % count + count) % count;
    const BattlePassSeasonDefinition::ContentBinding& binding =
        definition->Contents()[static_cast<std::size_t>(index)];
    const BattlePassProgressionDefinition* progression =
        Find(_progressions, _progressionsById, binding.ProgressionId());
    const BattlePassEndlessRewardDefinition* endless =
        Find(_endlessRewards, _endlessRewardsById, binding.EndlessRewardId());
    // A progression without levels counts as missing, so a found one has at least a first level.
    if (progression == nullptr || endless == nullptr || progression->Levels().empty()) {
        return false;
    }
    content = {definition, &binding, progression, endless};
    return true;
}

bool BattlePassCatalogProvider::TryGetSeason(std::string_view configId, int seasonNumber,
                                             app::DateTime startUtc, app::DateTime endUtc,
                                             BattlePassSeason& season) const {
    Content content;
    if (!TryGetContent(configId, seasonNumber, content)) {
        return false;
    }
    // Reached only after a full lookup, so a false return leaves the caller's season untouched.
    season.DefinitionId = content.Definition->Id();
    season.Number = seasonNumber;
    season.TitleLocalizationKey = content.Binding->TitleLocalizationKey();
    season.AvailableFromLevel = content.Definition->AvailableFromLevel();
    season.PremiumProductId = content.Definition->PremiumProductId();
    season.Progression = content.Progression;
    season.EndlessReward = content.EndlessReward;
    season.StartUtc = startUtc;
    season.EndUtc = endUtc;
    return true;
}

}  // namespace brevok::BattlePass
