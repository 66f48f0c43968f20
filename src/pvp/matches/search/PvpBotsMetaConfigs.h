// How strong a bot of a league distance is: rows by LeagueDelta (in array order), each with level
// offset ranges per upgrade type or per skin type (upper bound exclusive). The first row whose
// delta is at least the distance applies, else the middle row. The "core_upgrades" and
// "skins_upgrades" pages replace both arrays. Loaded from configs/pvp/bots_meta.json.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "app/types/EUpgradeType.h"
#include "bots/skins/BotSkinsRegistry.h"

namespace brevok::Pvp {

struct PvpBotUpgradeData {
    app::EUpgradeType UpgradeType = app::EUpgradeType::None;
    glm::ivec2 UpgradeLevel{0, 0};
};

struct PvpBotUpgradesData {
    int LeagueDelta = 0;
    std::vector<PvpBotUpgradeData> _upgrades;
    // The range of the first entry of type; (0, 0) when it is not listed.
    [[nodiscard]] glm::ivec2 GetUpgradeLevelRange(app::EUpgradeType type) const;
};

struct PvpBotSkinUpgradeData {
    Bots::SkinType SkinType = Bots::SkinType::Fighter;
    glm::ivec2 UpgradeLevel{0, 0};
};

struct PvpBotSkinsUpgradesData {
    int LeagueDelta = 0;
    std::vector<PvpBotSkinUpgradeData> _upgrades;
    [[nodiscard]] glm::ivec2 GetUpgradeLevelRange(Bots::SkinType type) const;
};

class PvpBotsMetaConfigs {
public:
    void SetBalance(std::vector<PvpBotUpgradesData> upgrades, std::vector<PvpBotSkinsUpgradesData> skins) {
        _upgradesData = std::move(upgrades);
        _skinsUpgradesData = std::move(skins);
    }
    [[nodiscard]] const std::vector<PvpBotUpgradesData>& UpgradesData() const { return _upgradesData; }
    [[nodiscard]] const std::vector<PvpBotSkinsUpgradesData>& SkinsUpgradesData() const {
        return _skinsUpgradesData;
    }
    // The row for a bot whose opponent is in enemyLeague against a player in playerLeague; each
    // array must hold a row.
    [[nodiscard]] const PvpBotUpgradesData& GetBotUpgrades(int playerLeague, int enemyLeague) const;
    [[nodiscard]] const PvpBotSkinsUpgradesData& GetBotSkinsUpgrades(int playerLeague, int enemyLeague) const;

    [[nodiscard]] static PvpBotsMetaConfigs Load(const nlohmann::json& json, const std::string& source);

private:
    std::vector<PvpBotUpgradesData> _upgradesData{{0, {}}};
    std::vector<PvpBotSkinsUpgradesData> _skinsUpgradesData{{0, {}}};
};

}  // namespace brevok::Pvp
