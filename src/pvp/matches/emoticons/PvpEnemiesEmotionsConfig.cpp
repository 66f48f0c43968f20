/*
 * Loads the bots' reactions for four battle situations and rolls them. Load reads the situations
 * with one shared routine, and each public TryGet method passes its own situation to the same
 * roll. That roll first tests the chance and then picks an emoji by weight, taking its numbers
 * from the caller's generator, so the order and number of draws affect what later users of the
 * generator get.
 */
#include "pvp/matches/emoticons/PvpEnemiesEmotionsConfig.h"

#include <string>

#include "platform/store/JsonRecordReader.h"
#include "pvp/matches/random/PvpRandom.h"

namespace brevok::Pvp::Emoticons {

namespace {

PvpEnemiesEmotionsConfig::EmotionsConfig LoadSituation(platform::JsonRecordReader& root, const char* key,
                                                       const std::string& source) {
    PvpEnemiesEmotionsConfig::EmotionsConfig situation;
    const nlohmann::json& json = root.Child(key);
    // A missing situation is allowed: it keeps probability 0 and an empty list, so even a roll of
    // exactly 0 yields NONE.
    if (json.is_null()) {
        root.Warn(std::string("no '") + key + "'; it never brings an emoji");
        return situation;
    }
    const std::string place = source + " " + key;
    platform::JsonRecordReader reader(json, place, "PvpEnemiesEmotionsConfig");
    reader.Read("probability", situation._probability);
    const nlohmann::json& emoticons = reader.Child("emoticons");
    if (!emoticons.is_array()) {
        if (!emoticons.is_null()) {
            reader.Warn("'emoticons' is not a list; no emoji");
        }
        // The probability already read is kept, so such a situation can still pass its roll, with
        // NONE as the emoji.
        return situation;
    }
    for (std::size_t i = 0; i < emoticons.size(); ++i) {
        platform::JsonRecordReader entry(emoticons[i], place + " emoticons[" + std::to_string(i) + "]",
                                         "PvpEnemiesEmotionsConfig");
        std::string name;
        entry.Read("emoji", name);
        PvpEnemiesEmotionsConfig::EmotionConfig emotion;
        entry.Read("probability", emotion._probability);
        // The name is checked before the entry is added, so a skipped emoji leaves no weight
        // behind and the remaining ones share the whole range.
        if (!TryParseEmoji(name, emotion._emoji)) {
            entry.Warn("unknown emoji '" + name + "'; entry skipped");
            continue;
        }
        situation._emoticons.push_back(emotion);
    }
    return situation;
}

}  // namespace

// Recomputed on each call, so a change to the public list takes effect at the next pick.
float PvpEnemiesEmotionsConfig::EmotionsConfig::WeightsSum() const {
    float sum = 0.0f;
    for (const EmotionConfig& emotion : _emoticons) {
        sum += emotion.Probability();
    }
    return sum;
}

// With weights 2 and 1 the sum is 3. For r = 2.4 the first entry leaves 0.4 and the second leaves
// -0.6, so the second wins; r = 1.5 drops to -0.5 at once and picks the first. An emoji of weight
// 2 therefore comes up about twice as often as one of weight 1.
EPvpEmoji PvpEnemiesEmotionsConfig::EmotionsConfig::PickByWeight(float r) const {
    for (const EmotionConfig& emotion : _emoticons) {
        r -= emotion.Probability();
        if (r <= 0.0f) {
            return emotion.Emoji();
        }
    }
    return EPvpEmoji::NONE;
}

EPvpEmoji PvpEnemiesEmotionsConfig::EmotionsConfig::GetRandomEmoji(PvpRandom& random) const {
    return PickByWeight(random.NextFloat(WeightsSum()));
}

// The weighted pick is drawn only after the chance passes, so a failed roll asks the generator for
// one number and a passed one for two. True does not promise a visible emoji: with an empty list
// the result is NONE, which callers have to handle.
bool PvpEnemiesEmotionsConfig::EmotionsConfig::TryGetEmoji(PvpRandom& random, EPvpEmoji& emoji) const {
    if (Passes(random.NextFloat())) {
        emoji = GetRandomEmoji(random);
        return true;
    }
    emoji = EPvpEmoji::NONE;
    return false;
}

PvpEnemiesEmotionsConfig PvpEnemiesEmotionsConfig::Load(const nlohmann::json& json, std::string_view source) {
    PvpEnemiesEmotionsConfig config;
    const std::string place(source);
    platform::JsonRecordReader root(json, place, "PvpEnemiesEmotionsConfig");
    // The key strings must match the file, and a misspelt one reads as a missing situation, with a
    // warning as the sign of it.
    config._gainBaseConfig = LoadSituation(root, "gain_base", place);
    config._loseBaseConfig = LoadSituation(root, "lose_base", place);
    config._killEnemyConfig = LoadSituation(root, "kill_enemy", place);
    config._dieConfig = LoadSituation(root, "die", place);
    return config;
}

// This and the three methods below differ only in the situation they roll.
bool PvpEnemiesEmotionsConfig::TryGetGainBaseEmoji(PvpRandom& random, EPvpEmoji& emoji) const {
    return _gainBaseConfig.TryGetEmoji(random, emoji);
}

bool PvpEnemiesEmotionsConfig::TryGetLoseBaseEmoji(PvpRandom& random, EPvpEmoji& emoji) const {
    return _loseBaseConfig.TryGetEmoji(random, emoji);
}

bool PvpEnemiesEmotionsConfig::TryGetKillEnemyEmoji(PvpRandom& random, EPvpEmoji& emoji) const {
    return _killEnemyConfig.TryGetEmoji(random, emoji);
}

bool PvpEnemiesEmotionsConfig::TryGeDieEmoji(PvpRandom& random, EPvpEmoji& emoji) const {
    return _dieConfig.TryGetEmoji(random, emoji);
}

}  // namespace brevok::Pvp::Emoticons
