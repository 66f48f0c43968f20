/*
 * Reads the preview document into two flat lists, mechanic icons and difficulty icons, and answers
 * lookups by scanning them in order. Load sends both lists through one shared walk that checks
 * their shape and hands each object entry to its own reader, so a bad entry costs only itself. The
 * switches do not affect loading; they are checked at lookup. A document that is not an object
 * gives a default config, whose switches are both off, so every lookup on it fails.
 */
#include "battle_rules/mechanics/common/BattleMechanicsConfig.h"

#include <nlohmann/json.hpp>

#include "battle/levels/TemplateJsonReader.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

using json = nlohmann::json;

// The spellings the document may use for a mechanic type. NONE has no entry, so it cannot be
// loaded from a document.
const std::vector<std::pair<std::string, EBattleMechanicType>>& MechanicTypeNames() {
    static const std::vector<std::pair<std::string, EBattleMechanicType>> names{
        {"TURRET_BUILDING", EBattleMechanicType::TURRET_BUILDING},
        {"PROPAGANDA_BUILDING", EBattleMechanicType::PROPAGANDA_BUILDING},
        {"ADDITIONAL_FIGHTERS_IN_BUILDING", EBattleMechanicType::ADDITIONAL_FIGHTERS_IN_BUILDING},
        {"SHIELD_ON_BUILDING", EBattleMechanicType::SHIELD_ON_BUILDING},
        {"SPEED_DOWN_ZONE", EBattleMechanicType::SPEED_DOWN_ZONE},
        {"SPEED_UP_ZONE", EBattleMechanicType::SPEED_UP_ZONE}};
    return names;
}

// The match is exact, including case: "turret_building" does not find TURRET_BUILDING. When
// nothing matches, out is left as it was.
template <class E>
bool FindName(const std::vector<std::pair<std::string, E>>& names, const std::string& name, E& out) {
    for (const auto& [known, value] : names) {
        if (known == name) {
            out = value;
            return true;
        }
    }
    return false;
}

}  // namespace

BattleMechanicsConfig::BattleMechanicsConfig(bool showBattleMechanicsPreview,
                                             std::vector<BattleMechanicData> mechanicsData,
                                             bool showDifficultyPreviewPreview,
                                             std::vector<LevelDifficultyPreviewData> difficultiesData)
    : _showBattleMechanicsPreview(showBattleMechanicsPreview),
      _mechanicsData(std::move(mechanicsData)),
      _showDifficultyPreviewPreview(showDifficultyPreviewPreview),
      _difficultiesData(std::move(difficultiesData)) {}

BattleMechanicsConfig BattleMechanicsConfig::Load(const json& document, std::string_view source) {
    const TemplateJsonReader reader("BattleMechanicsConfig", source);
    if (!document.is_object()) {
        reader.Warn("(root)", "not an object, no previews");
        return {};
    }
    reader.CheckKeys(document, "(root)",
                     {"showBattleMechanicsPreview", "mechanics", "showDifficultyPreview", "difficulties"});
    std::vector<BattleMechanicData> mechanics;
    std::vector<LevelDifficultyPreviewData> difficulties;
    // Walks one list of the document. A missing key is accepted silently and leaves the list
    // empty, while a key that holds something other than a list is warned about.
    const auto entries = [&](const char* key, auto read) {
        if (!document.contains(key)) {
            return;
        }
        if (!document[key].is_array()) {
            reader.Warn(key, "not a list");
            return;
        }
        for (std::size_t i = 0; i < document[key].size(); ++i) {
            // The index is the position in the document and counts skipped entries too: if
            // mechanics[0] is bad, the next one is still reported as mechanics[1].
            const std::string place = std::string(key) + "[" + std::to_string(i) + "]";
            const json& entry = document[key][i];
            if (!entry.is_object()) {
                reader.Warn(place, "not an object, skipped");
                continue;
            }
            read(entry, place);
        }
    };
    entries("mechanics", [&](const json& entry, const std::string& place) {
        reader.CheckKeys(entry, place, {"type", "icon"});
        BattleMechanicData data;
        if (!FindName(MechanicTypeNames(), reader.String(entry, "type", place, ""), data.MechanicType)) {
            reader.Warn(place + ".type", "unknown mechanic type, skipped");
            // Leaves only this entry's reader; the walk goes on with the next entry.
            return;
        }
        data.PreviewData.PreviewIconSprite = reader.String(entry, "icon", place, "");
        mechanics.push_back(std::move(data));
    });
    entries("difficulties", [&](const json& entry, const std::string& place) {
        reader.CheckKeys(entry, place, {"difficulty", "icon"});
        LevelDifficultyPreviewData data;
        // The same steps as for mechanics, with the names taken from the shared
        // StageDifficultyNames table.
        if (!FindName(StageDifficultyNames(), reader.String(entry, "difficulty", place, ""), data.StageDifficulty)) {
            reader.Warn(place + ".difficulty", "unknown stage difficulty, skipped");
            return;
        }
        data.PreviewIconSprite = reader.String(entry, "icon", place, "");
        difficulties.push_back(std::move(data));
    });
    // Both lists are kept even when their switch is off, and a missing switch falls back to off.
    return BattleMechanicsConfig(reader.Bool(document, "showBattleMechanicsPreview", "(root)", false),
                                 std::move(mechanics), reader.Bool(document, "showDifficultyPreview", "(root)", false),
                                 std::move(difficulties));
}

bool BattleMechanicsConfig::TryGetMechanicData(EBattleMechanicType mechanicType, BattleMechanicData& out) const {
    // Cleared before any check, so a caller that reuses one record does not keep the icon of an
    // earlier lookup when this one fails.
    out = {};
    if (!_showBattleMechanicsPreview) {
        return false;
    }
    // The first match wins: of two entries with the same type, the later one is loaded but not
    // returned.
    for (const BattleMechanicData& data : _mechanicsData) {
        if (data.MechanicType == mechanicType) {
            out = data;
            return true;
        }
    }
    return false;
}

bool BattleMechanicsConfig::TryGetDifficultyPreviewData(EStageDifficulty stageDifficulty,
                                                        LevelDifficultyPreviewData& out) const {
    // Reset first and scanned in document order, as in TryGetMechanicData, but behind the
    // difficulties' own switch.
    out = {};
    if (!_showDifficultyPreviewPreview) {
        return false;
    }
    for (const LevelDifficultyPreviewData& data : _difficultiesData) {
        if (data.StageDifficulty == stageDifficulty) {
            out = data;
            return true;
        }
    }
    return false;
}

}  // namespace brevok::Gameplays::BattleMechanics
