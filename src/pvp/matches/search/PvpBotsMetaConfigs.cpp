/*
 * Parses the two row lists from JSON and answers lookups by league distance and then by type. Load
 * runs LoadRows once per list, with a name table and row type for each, and keeps the built-in
 * single row when no rows came back. PickRow serves both row getters, and what it returns is a
 * reference into the config, so replacing the lists with SetBalance invalidates it.
 */
#include "pvp/matches/search/PvpBotsMetaConfigs.h"

#include <array>
#include <cassert>
#include <utility>

#include "platform/store/JsonRecordReader.h"
#include "pvp/matches/config/PvpJsonRanges.h"

namespace brevok::Pvp {

namespace {

// The JSON key of each core type; a key outside the table is never looked up.
constexpr std::array<std::pair<const char*, app::EUpgradeType>, 5> UpgradeTypes{{
    {"Limit", app::EUpgradeType::Limit},
    {"Start", app::EUpgradeType::Start},
    {"Spawn", app::EUpgradeType::Spawn},
    {"Speed", app::EUpgradeType::Speed},
    {"DuplicateOnSpawn", app::EUpgradeType::DuplicateOnSpawn},
}};

constexpr std::array<std::pair<const char*, Bots::SkinType>, 5> SkinTypes{{
    {"Fighter", Bots::SkinType::Fighter},
    {"Building", Bots::SkinType::Building},
    {"Color", Bots::SkinType::Color},
    {"Style", Bots::SkinType::Style},
    {"Leader", Bots::SkinType::Leader},
}};

// The first row whose delta is at least the distance, else the middle row.
template <class Row>
const Row& PickRow(const std::vector<Row>& rows, int playerLeague, int enemyLeague) {
    assert(!rows.empty() && "PvpBotsMetaConfigs: no rows to pick from");
    const int distance = enemyLeague - playerLeague;
    // With deltas -1, 0 and 2, a distance of 1 takes the row of 2, and a distance of 3 passes them
    // all and takes the middle one, index 1. Order matters: a large delta placed first would hide
    // the rows after it.
    for (const Row& row : rows) {
        if (row.LeagueDelta >= distance) {
            return row;
        }
    }
    return rows[rows.size() / 2];
}

template <class Row, class Entry, class Types>
std::vector<Row> LoadRows(const nlohmann::json& list, const std::string& source, const Types& types,
                          platform::JsonRecordReader& root, const char* key) {
    std::vector<Row> rows;
    // An empty result tells Load to keep its default row.
    if (!list.is_array()) {
        root.Warn(std::string("'") + key + "' is not a list; default kept");
        return rows;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        platform::JsonRecordReader reader(list[i], source + " " + key + "[" + std::to_string(i) + "]",
                                          "PvpBotsMetaConfigs");
        Row row;
        reader.Read("league_delta", row.LeagueDelta);
        // A row without upgrades is still added and keeps its delta, so PickRow can select it, and
        // its ranges are then all (0, 0).
        const nlohmann::json& upgrades = reader.Child("upgrades");
        if (!upgrades.is_null()) {
            platform::JsonRecordReader upgradesReader(upgrades, reader.Source() + " upgrades",
                                                      "PvpBotsMetaConfigs");
            // Walking the table rather than the JSON gives at most one entry per type, in table
            // order, and leaves out types the row does not name.
            for (const auto& [name, type] : types) {
                if (!upgrades.contains(name)) {
                    continue;
                }
                Entry entry;
                // The two entry types name their type field differently, so the branch is chosen
                // at compile time; the other one would not compile.
                if constexpr (std::is_same_v<Entry, PvpBotUpgradeData>) {
                    entry.UpgradeType = type;
                } else {
                    entry.SkinType = type;
                }
                ReadRange(upgradesReader, name, entry.UpgradeLevel);
                row._upgrades.push_back(entry);
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

glm::ivec2 PvpBotUpgradesData::GetUpgradeLevelRange(app::EUpgradeType type) const {
    for (const PvpBotUpgradeData& upgrade : _upgrades) {
        if (upgrade.UpgradeType == type) {
            return upgrade.UpgradeLevel;
        }
    }
    return {0, 0};
}

glm::ivec2 PvpBotSkinsUpgradesData::GetUpgradeLevelRange(Bots::SkinType type) const {
    for (const PvpBotSkinUpgradeData& upgrade : _upgrades) {
        if (upgrade.SkinType == type) {
            return upgrade.UpgradeLevel;
        }
    }
    // No offset: the bot then gets the player's own level, or 1 if that is lower.
    return {0, 0};
}

const PvpBotUpgradesData& PvpBotsMetaConfigs::GetBotUpgrades(int playerLeague, int enemyLeague) const {
    return PickRow(_upgradesData, playerLeague, enemyLeague);
}

const PvpBotSkinsUpgradesData& PvpBotsMetaConfigs::GetBotSkinsUpgrades(int playerLeague,
                                                                       int enemyLeague) const {
    return PickRow(_skinsUpgradesData, playerLeague, enemyLeague);
}

PvpBotsMetaConfigs PvpBotsMetaConfigs::Load(const nlohmann::json& json, const std::string& source) {
    PvpBotsMetaConfigs config;
    platform::JsonRecordReader reader(json, source, "PvpBotsMetaConfigs");
    const nlohmann::json& upgrades = reader.Child("upgrades");
    if (!upgrades.is_null()) {
        auto rows = LoadRows<PvpBotUpgradesData, PvpBotUpgradeData>(upgrades, source, UpgradeTypes, reader,
                                                                    "upgrades");
        // Keeping the default row meets PickRow's need for at least one row.
        if (!rows.empty()) {
            config._upgradesData = std::move(rows);
        }
    }
    const nlohmann::json& skins = reader.Child("skins_upgrades");
    if (!skins.is_null()) {
        auto rows = LoadRows<PvpBotSkinsUpgradesData, PvpBotSkinUpgradeData>(skins, source, SkinTypes, reader,
                                                                             "skins_upgrades");
        if (!rows.empty()) {
            config._skinsUpgradesData = std::move(rows);
        }
    }
    return config;
}

}  // namespace brevok::Pvp
