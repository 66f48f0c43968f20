// The emoji pictures of the PvP battle, from configs/pvp/emoticons.json
// ({"emoji_configs": [{"emoji": "HAPPY", "icon_sprites": ["ui/pvp/emoji/happy", ...]}, ...]}), in
// the order the player's picker lists them. One emoji may have several drawings. Load logs every
// unknown key, unknown emoji and non-text sprite with its place in the file and skips it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "pvp/matches/emoticons/EPvpEmoji.h"

namespace brevok::Pvp {
class PvpRandom;
}

namespace brevok::Pvp::Emoticons {

class PvpEmojiConfig {
public:
    PvpEmojiConfig() = default;
    PvpEmojiConfig(EPvpEmoji emoji, std::vector<std::string> iconSprites)
        : _emoji(emoji), _iconSprites(std::move(iconSprites)) {}

    [[nodiscard]] EPvpEmoji Emoji() const { return _emoji; }
    [[nodiscard]] const std::vector<std::string>& IconSprites() const { return _iconSprites; }
    [[nodiscard]] bool HasIcons() const { return !_iconSprites.empty(); }
    // A uniform pick over the drawings (one NextInt(count) draw); the caller checks HasIcons.
    [[nodiscard]] const std::string& GetRandomIcon(PvpRandom& random) const;

private:
    EPvpEmoji _emoji = EPvpEmoji::NONE;
    std::vector<std::string> _iconSprites;
};

class PvpEmoticonsConfig {
public:
    [[nodiscard]] static PvpEmoticonsConfig Load(const nlohmann::json& json, std::string_view source);

    [[nodiscard]] const std::vector<PvpEmojiConfig>& EmojiConfigs() const { return _emojiConfigs; }
    // The first entry of the emoji; false and an empty record when there is none.
    bool TryGetConfig(EPvpEmoji emoji, PvpEmojiConfig& config) const;

    std::vector<PvpEmojiConfig> _emojiConfigs;
};

}  // namespace brevok::Pvp::Emoticons
