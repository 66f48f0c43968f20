/*
 * Builds the emoji picture list from JSON and answers lookups in it. Loading is tolerant: a bad
 * entry or sprite is reported and passed over, and the rest still loads. Entries keep the file's
 * order, and a lookup returns the first match, so a repeated emoji stays in the list but its later
 * entries are not found by TryGetConfig.
 */
#include "pvp/matches/emoticons/PvpEmoticonsConfig.h"

#include <string>

#include "platform/store/JsonRecordReader.h"
#include "pvp/matches/random/PvpRandom.h"

namespace brevok::Pvp::Emoticons {

// The index is drawn from the list's size, so an empty list has no valid index to return.
const std::string& PvpEmojiConfig::GetRandomIcon(PvpRandom& random) const {
    return _iconSprites[static_cast<std::size_t>(random.NextInt(static_cast<int>(_iconSprites.size())))];
}

PvpEmoticonsConfig PvpEmoticonsConfig::Load(const nlohmann::json& json, std::string_view source) {
    PvpEmoticonsConfig config;
    platform::JsonRecordReader root(json, std::string(source), "PvpEmoticonsConfig");
    const nlohmann::json& entries = root.Child("emoji_configs");
    if (!entries.is_array()) {
        root.Warn("'emoji_configs' is not a list; no emoji");
        return config;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The entry's index goes into the source name, so a warning points at the exact place,
        // such as "emoji_configs[2]".
        platform::JsonRecordReader reader(entries[i], std::string(source) + " emoji_configs[" + std::to_string(i) + "]",
                                          "PvpEmoticonsConfig");
        std::string name;
        reader.Read("emoji", name);
        EPvpEmoji emoji = EPvpEmoji::NONE;
        const nlohmann::json& icons = reader.Child("icon_sprites");
        if (!TryParseEmoji(name, emoji)) {
            reader.Warn("unknown emoji '" + name + "'; entry skipped");
            continue;
        }
        std::vector<std::string> sprites;
        if (icons.is_array()) {
            // Bad items are dropped one at a time: ["a", "", 5] keeps "a" and logs warnings for
            // items 1 and 2.
            for (std::size_t k = 0; k < icons.size(); ++k) {
                if (icons[k].is_string() && !icons[k].get<std::string>().empty()) {
                    sprites.push_back(icons[k].get<std::string>());
                } else {
                    reader.Warn("icon_sprites[" + std::to_string(k) + "] is not a sprite name; skipped");
                }
            }
        } else if (!icons.is_null()) {
            reader.Warn("'icon_sprites' is not a list; no drawings");
        }
        // An entry left without sprites is still added, which is why callers need HasIcons before
        // picking a picture.
        config._emojiConfigs.emplace_back(emoji, std::move(sprites));
    }
    return config;
}

// Copies the entry out, so the result does not depend on the config's lifetime; a miss overwrites
// whatever config held before.
bool PvpEmoticonsConfig::TryGetConfig(EPvpEmoji emoji, PvpEmojiConfig& config) const {
    for (const PvpEmojiConfig& entry : _emojiConfigs) {
        if (entry.Emoji() == emoji) {
            config = entry;
            return true;
        }
    }
    config = PvpEmojiConfig();
    return false;
}

}  // namespace brevok::Pvp::Emoticons
