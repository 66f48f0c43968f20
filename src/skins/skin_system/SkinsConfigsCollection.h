// Every skin of the game in listing order, and the default skin ids (the first id of each type is
// that type's default). Loaded from assets/configs/skins.json; load reports duplicate ids, default
// ids that name no skin and types without a default. Lives as long as the container.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "skins/skin_system/BrevokSkin.h"

namespace Quenby::SkinSystem {

class SkinsConfigsCollection {
public:
    SkinsConfigsCollection() = default;
    SkinsConfigsCollection(std::vector<std::shared_ptr<Skin>> skins, std::vector<std::string> skinByDefault)
        : _skins(std::move(skins)), _skinByDefault(std::move(skinByDefault)) {}

    // Content form: {"skin_by_default": [ids], "skins": [{"id", "type", "groups", "title",
    // "description", "is_available", "rarity", "upgrades_max_level", "costs_id", "has_card",
    // "ignore_default_selected_seen_state", "drop_rule", "availability_rule", "unlock_rule",
    // "player_level_unlock", "sprite", "is_locked" (colours), "name" and "background_color"
    // ("#RRGGBB[AA]", styles), "ability" (leaders: {"active_icon", "inactive_icon",
    // "activation_leader" (image keys), "description", "activation_phrase" (terms)})}]}.
    [[nodiscard]] static SkinsConfigsCollection Load(const nlohmann::ordered_json& json,
                                                     std::string_view source);

    [[nodiscard]] const std::vector<std::shared_ptr<Skin>>& Skins() const { return _skins; }
    [[nodiscard]] const std::vector<std::string>& SkinByDefault() const { return _skinByDefault; }
    // The first skin with that id; nullptr and "Skin with id <id> not found!" when none.
    [[nodiscard]] Skin* GetSkinById(std::string_view id) const;
    // The same search without a log.
    [[nodiscard]] Skin* FindSkin(std::string_view id) const;

private:
    std::vector<std::shared_ptr<Skin>> _skins;
    std::vector<std::string> _skinByDefault;
};

}  // namespace Quenby::SkinSystem
