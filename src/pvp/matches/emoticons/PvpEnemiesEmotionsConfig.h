// How the bots of a PvP battle react, from configs/pvp/enemies_emotions.json: four situations, each
// a chance that it brings an emoji at all and the relative weights of its emoji
// ({"gain_base": {"probability": 0.3, "emoticons": [{"emoji": "HAPPY", "probability": 2}, ...]},
// "lose_base", "kill_enemy", "die"}). A situation roll draws twice from the PvP generator: the
// chance (a roll at or below the probability passes, so 0 passes on a roll of exactly 0 and 1
// always), then the weighted pick (made even with no emoji, which yields NONE on a pass). Load
// logs unknown keys and emoji with their place in the file and skips them.
#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "pvp/matches/emoticons/EPvpEmoji.h"

namespace brevok::Pvp {
class PvpRandom;
}

namespace brevok::Pvp::Emoticons {

class PvpEnemiesEmotionsConfig {
public:
    struct EmotionConfig {
        EPvpEmoji _emoji = EPvpEmoji::NONE;
        // Weight within its situation; the weights need not add up to 1.
        float _probability = 0.0f;

        [[nodiscard]] EPvpEmoji Emoji() const { return _emoji; }
        [[nodiscard]] float Probability() const { return _probability; }
    };

    struct EmotionsConfig {
        float _probability = 0.0f;
        std::vector<EmotionConfig> _emoticons;

        [[nodiscard]] float Probability() const { return _probability; }
        // The weighted pick over r = NextFloat() * the sum of the weights (drawn even when empty).
        [[nodiscard]] EPvpEmoji GetRandomEmoji(PvpRandom& random) const;
        // The situation roll: true (with GetRandomEmoji, maybe NONE) when NextFloat() <= probability.
        bool TryGetEmoji(PvpRandom& random, EPvpEmoji& emoji) const;
        [[nodiscard]] float WeightsSum() const;
        // Walks the list subtracting each weight from r: the first entry after which r <= 0; NONE
        // when none qualifies (an empty list).
        [[nodiscard]] EPvpEmoji PickByWeight(float r) const;
        // A roll in [0, 1) passes at or below the probability.
        [[nodiscard]] bool Passes(float roll) const { return roll <= _probability; }
    };

    [[nodiscard]] static PvpEnemiesEmotionsConfig Load(const nlohmann::json& json, std::string_view source);

    // A bot took a building from another owner.
    bool TryGetGainBaseEmoji(PvpRandom& random, EPvpEmoji& emoji) const;
    // A bot lost a building.
    bool TryGetLoseBaseEmoji(PvpRandom& random, EPvpEmoji& emoji) const;
    // A bot took the last building of an owner, who is out of the battle after it.
    bool TryGetKillEnemyEmoji(PvpRandom& random, EPvpEmoji& emoji) const;
    // A bot was eliminated.
    bool TryGeDieEmoji(PvpRandom& random, EPvpEmoji& emoji) const;

    EmotionsConfig _gainBaseConfig;
    EmotionsConfig _loseBaseConfig;
    EmotionsConfig _killEnemyConfig;
    EmotionsConfig _dieConfig;
};

}  // namespace brevok::Pvp::Emoticons
