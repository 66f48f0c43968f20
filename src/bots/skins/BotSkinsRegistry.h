// The skins registry and the skin records as the bots see them: skins by id and kind, each with
// its rarity. The registry is the skins subsystem's (bound in the composition; faked in tests).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/types/PlayerType.h"

namespace brevok::Bots {

enum class SkinType { Fighter = 0, Building = 1, Color = 2, Style = 3, Leader = 4 };

enum class ERarityType { COMMON = 0, UNCOMMON = 1, RARE = 2, EPIC = 3, LEGENDARY = 4 };

struct BotSkin {
    std::string Id;
    SkinType Type = SkinType::Fighter;
    ERarityType Rarity = ERarityType::COMMON;
};

// One owner's skins and their upgrade levels.
struct PlayerSkinsModel {
    BotSkin BuildingSkin;
    int BuildingSkinLevel = 0;
    BotSkin FighterSkin;
    int FighterSkinLevel = 0;
    BotSkin LeaderSkin;
    int LeaderSkinLevel = 0;
};

using PlayerSkinsDictionary = std::map<app::PlayerType, PlayerSkinsModel>;

class IBotSkinsRegistry {
public:
    virtual ~IBotSkinsRegistry() = default;
    // The registry's skin of that id and kind; false when it holds none.
    virtual bool TryGetSkinById(std::string_view id, SkinType type, BotSkin& skin) const = 0;
    [[nodiscard]] virtual BotSkin GetDefaultSkin(SkinType type) const = 0;
};

// A level-scaled balance curve (the battle's level curves): the value at a level number.
class IBotLevelCurve {
public:
    virtual ~IBotLevelCurve() = default;
    [[nodiscard]] virtual float GetValue(int levelNumber) const = 0;
};

[[nodiscard]] std::string_view ToString(SkinType type);
[[nodiscard]] std::string_view ToString(ERarityType rarity);

}  // namespace brevok::Bots
