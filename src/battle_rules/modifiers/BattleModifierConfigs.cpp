/*
 * Turns the battle modifier JSON into typed config objects. Load parses an entry's type, asks
 * MakeDefault for a config of that kind, then lets ReadFields copy the fields that are present
 * over the defaults through a FieldReader. The reader remembers which names were asked for and,
 * when destroyed, warns about the entry's other names. Load logs ill-typed fields and unknown
 * types and goes on, while null, NONE and duplicate entries stay in the list for
 * BattleModifierService to refuse.
 */
#include "battle_rules/modifiers/BattleModifierConfigs.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

// Reads the entry's fields into one config, logging what is ill-typed or unknown.
class FieldReader {
public:
    FieldReader(const nlohmann::json& entry, std::string where) : _entry(entry), _where(std::move(where)) {}
    // The unknown-name check sits in the destructor because the set of known names is complete
    // only after the last Read. A misspelt "bombPerWave" in a BOMBS entry is reported here and the
    // default of 2 stays. "type" is excepted since Load reads it directly, without Find.
    ~FieldReader() {
        for (const auto& [name, value] : _entry.items()) {
            if (name != "type" && !_known.contains(name)) {
                Warn("'" + name + "' is not a field of this kind; ignored");
            }
        }
    }
    // A copy would run the destructor's check too and log the same unknown names a second time.
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    // The overload is picked by the member's own type, so changing a member from float to int also
    // changes which JSON values are accepted. Here 3 and 3.0 both give 3.0f.
    void Read(const char* name, float& field) {
        if (const nlohmann::json* value = Find(name)) {
            if (value->is_number() && std::isfinite(value->get<double>())) {
                field = value->get<float>();
            } else {
                Warn(std::string("'") + name + "' is not a finite number; its default is kept");
            }
        }
    }
    void Read(const char* name, int& field) {
        if (const nlohmann::json* value = Find(name)) {
            // The JSON library stores 2.0 as a floating-point number, so it fails this test:
            // "bombsPerWave": 2.0 logs a warning and keeps the default, while 3 is taken.
            if (value->is_number_integer()) {
                field = value->get<int>();
            } else {
                Warn(std::string("'") + name + "' is not a whole number; its default is kept");
            }
        }
    }
    void Read(const char* name, bool& field) {
        if (const nlohmann::json* value = Find(name)) {
            // Numbers do not count as flags: 0 or 1 is reported and the default kept.
            if (value->is_boolean()) {
                field = value->get<bool>();
            } else {
                Warn(std::string("'") + name + "' is not true or false; its default is kept");
            }
        }
    }
    void Read(const char* name, std::string& field) {
        if (const nlohmann::json* value = Find(name)) {
            if (value->is_string()) {
                field = value->get<std::string>();
            } else {
                Warn(std::string("'") + name + "' is not a text; its default is kept");
            }
        }
    }

private:
    // Returns null only when the name is absent. A JSON null that is present comes back as a valid
    // pointer, so the callers' type tests report it as ill-typed. The pointer leads into the entry
    // itself and lasts no longer than it does.
    const nlohmann::json* Find(const char* name) {
        // Noted before the lookup, so a field with a bad value counts as known and does not get a
        // second warning from the destructor.
        _known.insert(name);
        auto found = _entry.find(name);
        return found == _entry.end() ? nullptr : &*found;
    }
    void Warn(const std::string& why) const {
        platform::Log::Warning("BattleModifiersConfig", "Load", _where + ": " + why);
    }

    // Held by reference and read again in the destructor, so the entry must outlive the reader.
    const nlohmann::json& _entry;
    std::string _where;
    std::set<std::string> _known;
};

// Maps JSON names to the members of the config's concrete class. The static casts rely on
// ModifierType() matching that class, which holds for what MakeDefault returns. A new member needs
// its own Read here; without it the member keeps its default and its name in the JSON is logged as
// ignored. Values are checked for type, not for range.
void ReadFields(FieldReader& r, BaseBattleModifierConfig& config) {
    switch (config.ModifierType()) {
        case EBattleModifierType::CARNAGE: {
            auto& c = static_cast<CarnageBattleModifierConfig&>(config);
            r.Read("attackEfficiency", c.AttackEfficiency);
            break;
        }
        case EBattleModifierType::IRON_DEFENCE: {
            auto& c = static_cast<IronDefenceBattleModifierConfig&>(config);
            r.Read("attackEfficiency", c.AttackEfficiency);
            r.Read("workOnNeutrals", c.WorkOnNeutrals);
            break;
        }
        case EBattleModifierType::FOG_OF_WAR: {
            auto& c = static_cast<FogOfWarBattleModifierConfig&>(config);
            r.Read("hideNeutrals", c.HideNeutrals);
            r.Read("hideBots", c.HideBots);
            r.Read("showOnDamage", c.ShowOnDamage);
            r.Read("rehideAfterReveal", c.RehideAfterReveal);
            break;
        }
        case EBattleModifierType::STEALTH: {
            auto& c = static_cast<StealthBattleModifierConfig&>(config);
            r.Read("isOwnFightersHidden", c.IsOwnFightersHidden);
            r.Read("fighterShowFadeDuration", c.FighterShowFadeDuration);
            r.Read("fighterHideFadeDuration", c.FighterHideFadeDuration);
            r.Read("isBuildingRevealEnabled", c.IsBuildingRevealEnabled);
            r.Read("buildingRevealRadius", c.BuildingRevealRadius);
            r.Read("isFighterRevealEnabled", c.IsFighterRevealEnabled);
            r.Read("fighterRevealRadius", c.FighterRevealRadius);
            break;
        }
        case EBattleModifierType::SLOW_DOWN:
            r.Read("speedMultiplier", static_cast<SlowDownBattleModifierConfig&>(config).SpeedMultiplier);
            break;
        case EBattleModifierType::OVERCROWDED: {
            auto& c = static_cast<OvercrowdedBattleModifierConfig&>(config);
            r.Read("limit", c.Limit);
            r.Read("clampOnActivate", c.ClampOnActivate);
            break;
        }
        case EBattleModifierType::OVERFLOW:
            r.Read("clampOnActivate", static_cast<OverflowBattleModifierConfig&>(config).ClampOnActivate);
            break;
        case EBattleModifierType::DROPSHIP: {
            auto& c = static_cast<DropshipBattleModifierConfig&>(config);
            r.Read("dropIntervalSeconds", c.DropIntervalSeconds);
            r.Read("spawnMultiplier", c.SpawnMultiplier);
            r.Read("delayBetweenBasesSeconds", c.DelayBetweenBasesSeconds);
            r.Read("showPlanes", c.ShowPlanes);
            break;
        }
        case EBattleModifierType::ROBIN_HOOD: {
            auto& c = static_cast<RobinHoodBattleModifierConfig&>(config);
            r.Read("checkIntervalSeconds", c.CheckIntervalSeconds);
            r.Read("spawnMultiplier", c.SpawnMultiplier);
            r.Read("showPlanes", c.ShowPlanes);
            break;
        }
        case EBattleModifierType::ORBITAL_STRIKE: {
            auto& c = static_cast<OrbitalStrikeBattleModifierConfig&>(config);
            r.Read("delayBeforeTargetSeconds", c.DelayBeforeTargetSeconds);
            r.Read("delayBeforeStrikeSeconds", c.DelayBeforeStrikeSeconds);
            r.Read("damagePercent", c.DamagePercent);
            r.Read("canTargetNeutrals", c.CanTargetNeutrals);
            r.Read("warningTemplate", c.WarningTemplate);
            r.Read("attackVibrationId", c.AttackVibrationId);
            break;
        }
        case EBattleModifierType::BOMBS: {
            auto& c = static_cast<BombsBattleModifierConfig&>(config);
            r.Read("spawnIntervalSeconds", c.SpawnIntervalSeconds);
            r.Read("bombsPerWave", c.BombsPerWave);
            r.Read("explosionDelaySeconds", c.ExplosionDelaySeconds);
            r.Read("canTargetNeutrals", c.CanTargetNeutrals);
            r.Read("warningTemplate", c.WarningTemplate);
            r.Read("attackVibrationId", c.AttackVibrationId);
            break;
        }
        case EBattleModifierType::TURBO_SPEED:
            r.Read("speedMultiplier", static_cast<TurboSpeedBattleModifierConfig&>(config).SpeedMultiplier);
            break;
        // NONE has no fields, and Load deals with it before it would call this function.
        case EBattleModifierType::NONE:
            break;
    }
}

}  // namespace

// The result is not const, so that Load can still write fields into it before it joins the list of
// const configs.
std::shared_ptr<BaseBattleModifierConfig> BattleModifiersConfig::MakeDefault(EBattleModifierType type) {
    switch (type) {
        case EBattleModifierType::CARNAGE: return std::make_shared<CarnageBattleModifierConfig>();
        case EBattleModifierType::IRON_DEFENCE: return std::make_shared<IronDefenceBattleModifierConfig>();
        case EBattleModifierType::FOG_OF_WAR: return std::make_shared<FogOfWarBattleModifierConfig>();
        case EBattleModifierType::STEALTH: return std::make_shared<StealthBattleModifierConfig>();
        case EBattleModifierType::SLOW_DOWN: return std::make_shared<SlowDownBattleModifierConfig>();
        case EBattleModifierType::OVERCROWDED: return std::make_shared<OvercrowdedBattleModifierConfig>();
        case EBattleModifierType::OVERFLOW: return std::make_shared<OverflowBattleModifierConfig>();
        case EBattleModifierType::DROPSHIP: return std::make_shared<DropshipBattleModifierConfig>();
        case EBattleModifierType::ROBIN_HOOD: return std::make_shared<RobinHoodBattleModifierConfig>();
        case EBattleModifierType::ORBITAL_STRIKE: return std::make_shared<OrbitalStrikeBattleModifierConfig>();
        case EBattleModifierType::BOMBS: return std::make_shared<BombsBattleModifierConfig>();
        case EBattleModifierType::TURBO_SPEED: return std::make_shared<TurboSpeedBattleModifierConfig>();
        case EBattleModifierType::NONE: break;
    }
    // Reached for NONE and for a value that matches no case, so a kind added to the enum needs a
    // case above.
    return nullptr;
}

BattleModifiersConfig BattleModifiersConfig::Defaults() {
    std::vector<std::shared_ptr<const BaseBattleModifierConfig>> modifiers;
    for (EBattleModifierType type : BattleModifierTypeExtensions::All) {
        modifiers.push_back(MakeDefault(type));
    }
    return BattleModifiersConfig(std::move(modifiers));
}

// Entries keep their order from the JSON. Repeated kinds are not merged here: both stay in the
// list, and the service constructor throws on the second.
BattleModifiersConfig BattleModifiersConfig::Load(const nlohmann::json& json, std::string_view source) {
    std::vector<std::shared_ptr<const BaseBattleModifierConfig>> modifiers;
    const auto warn = [&](const std::string& why) {
        platform::Log::Warning("BattleModifiersConfig", "Load", std::string(source) + ": " + why);
    };
    if (!json.is_object() || !json.contains("modifiers") || !json["modifiers"].is_array()) {
        warn("no \"modifiers\" array");
        return BattleModifiersConfig();
    }
    int index = 0;
    for (const nlohmann::json& entry : json["modifiers"]) {
        // The index advances for null and skipped entries as well, so the number in a warning is
        // the entry's position in the array: after a null at 0, a bad second entry is reported as
        // modifiers[1].
        const std::string where = std::string(source) + " modifiers[" + std::to_string(index++) + "]";
        if (entry.is_null()) {
            modifiers.push_back(nullptr);
            continue;
        }
        EBattleModifierType type = EBattleModifierType::NONE;
        // The is_string test must come before get<std::string>, which throws on another type.
        // Skipping an entry can leave its kind out of the list, and the service constructor throws
        // for a kind it misses.
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string() ||
            !BattleModifierTypeExtensions::TryParse(entry["type"].get<std::string>(), type)) {
            platform::Log::Warning("BattleModifiersConfig", "Load", where + ": no known \"type\"; skipped");
            continue;
        }
        if (type == EBattleModifierType::NONE) {
            // Kept so that the modifier service refuses it by its own rule.
            struct NoneConfig final : BaseBattleModifierConfig {
                [[nodiscard]] EBattleModifierType ModifierType() const override { return EBattleModifierType::NONE; }
            };
            modifiers.push_back(std::make_shared<NoneConfig>());
            continue;
        }
        std::shared_ptr<BaseBattleModifierConfig> config = MakeDefault(type);
        {
            // The block ends the reader's life right after ReadFields, so its unknown-name
            // warnings are logged before the next entry is handled.
            FieldReader reader(entry, where);
            ReadFields(reader, *config);
        }
        modifiers.push_back(std::move(config));
    }
    return BattleModifiersConfig(std::move(modifiers));
}

}  // namespace brevok::Gameplays::BattleModifiers
