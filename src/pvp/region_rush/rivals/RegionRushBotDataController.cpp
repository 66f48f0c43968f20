/*
 * Fills the rival container, either from saved JSON or with newly drawn rivals, and writes it
 * back. Construction runs LoadOrCreateData: TryLoadData checks the text step by step and hands the
 * records to the container, then RepairSkins replaces unknown skins. If a check fails, CreateData
 * builds a new set for the current stage from the config, the names generator and the random
 * generator. Saving takes its text from the container, so the container has to be filled first.
 */
#include "pvp/region_rush/rivals/RegionRushBotDataController.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "pvp/matches/names/INamesGenerator.h"
#include "pvp/region_rush/model/RegionRushEventsProvider.h"
#include "pvp/region_rush/model/RegionRushRandom.h"
#include "pvp/region_rush/rivals/IRegionRushSkins.h"
#include "pvp/region_rush/rivals/RegionRushBotDataContainer.h"
#include "pvp/region_rush/stages/RegionRushConfigWrapper.h"
#include "pvp/region_rush/stages/RegionRushStageController.h"

namespace brevok::RegionRush {

namespace {

constexpr const char* Owner = "RegionRushBotDataController";

}  // namespace

RegionRushBotDataController::RegionRushBotDataController(
    platform::ISettingsStore& store, RegionRushBotDataContainer& container,
    const RegionRushConfigWrapper& config, const RegionRushStageController& stages,
    Pvp::INamesGenerator& names, const IRegionRushSkins& skins, RegionRushEventsProvider& events,
    RegionRushRandom& random)
    : _store(store),
      _container(container),
      _config(config),
      _stages(stages),
      _names(names),
      _skins(skins),
      _events(events),
      _random(random) {
    // Runs last because loading uses the references bound above, and creating also needs the stage
    // controller's current index.
    LoadOrCreateData();
}

void RegionRushBotDataController::LoadOrCreateData() {
    if (!TryLoadData()) {
        CreateData();
    }
    // Tells listeners about restored rivals too; after a creation it follows the event CreateData
    // has already raised.
    _events.InvokeBotLevelChanged();
}

bool RegionRushBotDataController::TryLoadData() {
    const std::string text = _store.GetString(Key, "");
    if (text.empty()) {
        return false;
    }
    // With exceptions switched off, bad text gives a discarded value instead of a throw.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        platform::Log::Warning(Owner, "TryLoadData",
                               fmt::format("'{}' is not valid JSON; new rivals are made", Key));
        return false;
    }
    const auto items = json.is_object() ? json.find("Items") : json.end();
    if (!json.is_object() || items == json.end() || !items->is_array()) {
        platform::Log::Warning(Owner, "TryLoadData",
                               fmt::format("'{}' holds no \"Items\" array; new rivals are made", Key));
        return false;
    }
    // The count must match the config exactly: 4 saved rivals with 5 configured are dropped as a
    // whole, not topped up.
    if (static_cast<int>(items->size()) != _config.BotsCount()) {
        platform::Log::Info(Owner, "TryLoadData",
                            fmt::format("'{}' holds {} rivals, the config {}; new rivals are made", Key,
                                        items->size(), _config.BotsCount()));
        return false;
    }
    // Records are read into a local list first, so one bad record leaves the container untouched.
    std::vector<RegionRushLeaderboardData> records(items->size());
    for (std::size_t i = 0; i < items->size(); ++i) {
        if (!TryReadJson((*items)[i], records[i])) {
            platform::Log::Warning(
                Owner, "TryLoadData",
                fmt::format("'{}' rival {} is not a valid record; new rivals are made", Key, i));
            return false;
        }
    }
    _container.SetData(std::move(records));
    RepairSkins();
    return true;
}

// Works on rivals already in the container and changes just the ids that name no skin; a valid
// leader or colour is kept. An empty filter result leaves the rival with an empty id.
void RegionRushBotDataController::RepairSkins() {
    bool repaired = false;
    for (const auto& bot : _container.BotsData()) {
        std::string leader = bot->LeaderSkinId();
        std::string color = bot->ColorSkinId();
        if (!_skins.HasSkin(leader)) {
            _skins.GetFilteredSkinIds(_config.LeaderSkinFilter(), _leaderSkins);
            const std::string replacement = _leaderSkins.empty() ? std::string() : _leaderSkins.front();
            platform::Log::Warning(Owner, "TryLoadData",
                                   fmt::format("rival {}: leader skin '{}' names no skin; '{}' is used",
                                               bot->Id(), leader, replacement));
            leader = replacement;
        }
        if (!_skins.HasSkin(color)) {
            _skins.GetFilteredSkinIds(_config.ColorSkinFilter(), _colorSkins);
            const std::string player = _skins.CurrentColorSkinId();
            const auto it = std::find_if(_colorSkins.begin(), _colorSkins.end(),
                                         [&](const std::string& id) { return id != player; });
            const std::string replacement = it == _colorSkins.end() ? std::string() : *it;
            platform::Log::Warning(Owner, "TryLoadData",
                                   fmt::format("rival {}: colour skin '{}' names no skin; '{}' is used",
                                               bot->Id(), color, replacement));
            color = replacement;
        }
        // Compares with the stored ids, so a replacement equal to the old id causes no write.
        if (leader != bot->LeaderSkinId() || color != bot->ColorSkinId()) {
            bot->ChangeSkins(std::move(leader), std::move(color));
            repaired = true;
        }
    }
    // One write after the loop covers all repaired rivals.
    if (repaired) {
        SaveData();
    }
}

void RegionRushBotDataController::CreateData() {
    const RegionRushStageData& stage = _config.GetDataForStage(_stages.CurrentStageIndex());
    const glm::vec2 range = stage.LevelsPerMinuteRandomRange;
    const int count = _config.BotsCount();
    // Picks the one rival whose factor is fixed at 1, so it moves at the stage's full levels per
    // minute. The others draw theirs from the stage's range.
    const int speedLeader = _random.Range(0, count);

    _skins.GetFilteredSkinIds(_config.LeaderSkinFilter(), _leaderSkins);
    _skins.GetFilteredSkinIds(_config.ColorSkinFilter(), _colorSkins);
    const std::string player = _skins.CurrentColorSkinId();
    // The player's colour is taken out before the shuffle, so no new rival shares it.
    std::erase(_colorSkins, player);
    _random.Shuffle(_colorSkins);
    if (_leaderSkins.empty()) {
        platform::Log::Error(Owner, "CreateData", "the leader skin filter keeps no skin; rivals get none");
    }
    if (_colorSkins.empty()) {
        platform::Log::Error(Owner, "CreateData",
                             "the colour skin filter keeps no skin but the player's; rivals get none");
    }

    // A negative configured count becomes an empty list, and the loop below then does not run.
    std::vector<RegionRushLeaderboardData> records(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        RegionRushLeaderboardData& record = records[static_cast<std::size_t>(i)];
        record.Id = i;
        record.Name = _names.GenerateNickname();
        record.RandomFactor = i == speedLeader ? 1.0f : _random.RangeInclusive(range.x, range.y);
        // The guard keeps the draw from indexing an empty list. Leader skins are drawn
        // independently, so rivals may share one.
        if (!_leaderSkins.empty()) {
            record.LeaderSkinId = _leaderSkins[static_cast<std::size_t>(
                _random.Range(0, static_cast<int>(_leaderSkins.size())))];
        }
        if (!_colorSkins.empty()) {
            // Walks the shuffled colours in turn, so none repeats until all are used: with 3
            // colours, 5 rivals take 0, 1, 2, 0, 1.
            record.ColorSkinId = _colorSkins[static_cast<std::size_t>(i) % _colorSkins.size()];
        }
    }
    // The container is filled before SaveData, which serialises it, and the event comes last so
    // that listeners find the new rivals.
    _container.SetData(std::move(records));
    SaveData();
    _events.InvokeBotLevelChanged();
}

// An empty container writes empty text, which TryLoadData takes as nothing saved.
void RegionRushBotDataController::SaveData() {
    _store.SetString(Key, _container.GetSerializedData());
}

void RegionRushBotDataController::CommitData() {
    SaveData();
    _store.Save();
}

void RegionRushBotDataController::ClearData() {
    _store.DeleteKey(Key);
    _container.ClearData();
}

}  // namespace brevok::RegionRush
