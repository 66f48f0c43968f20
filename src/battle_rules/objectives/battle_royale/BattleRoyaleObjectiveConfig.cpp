#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveConfig.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

class FieldReader {
public:
    FieldReader(const nlohmann::json& record, std::string_view source) : _record(record), _source(source) {}
    ~FieldReader() {
        for (const auto& [name, value] : _record.items()) {
            if (!_known.contains(name)) {
                platform::Log::Warning("BattleRoyaleObjectiveConfig", "Load",
                                       _source + ": '" + name + "' is not a setting; ignored");
            }
        }
    }
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    void Read(const char* name, float& field) {
        if (const nlohmann::json* value = Find(name)) {
            if (value->is_number() && std::isfinite(value->get<double>())) {
                field = value->get<float>();
            } else {
                Fail(name, "is not a finite number");
            }
        }
    }
    void Read(const char* name, std::string& field) {
        if (const nlohmann::json* value = Find(name)) {
            if (value->is_string() && !value->get<std::string>().empty()) {
                field = value->get<std::string>();
            } else {
                Fail(name, "is not a template key");
            }
        }
    }

private:
    const nlohmann::json* Find(const char* name) {
        _known.insert(name);
        const auto found = _record.find(name);
        if (found == _record.end()) {
            Fail(name, "is missing");
            return nullptr;
        }
        return &*found;
    }
    void Fail(const char* name, const char* why) const {
        platform::Log::Error("BattleRoyaleObjectiveConfig", "Load",
                             _source + ": '" + name + "' " + why + "; its default is kept");
    }

    const nlohmann::json& _record;
    std::string _source;
    std::set<std::string> _known;
};

}  // namespace

BattleRoyaleObjectiveConfig BattleRoyaleObjectiveConfig::Load(const nlohmann::json& json,
                                                              std::string_view source) {
    BattleRoyaleObjectiveConfig config;
    if (!json.is_object()) {
        platform::Log::Error("BattleRoyaleObjectiveConfig", "Load",
                             std::string(source) + ": not a record; every default is kept");
        return config;
    }
    FieldReader r(json, source);
    r.Read("shrinkCooldown", config.ShrinkCooldown);
    r.Read("shrinkDuration", config.ShrinkDuration);
    r.Read("initialZoneSize", config.InitialZoneSize);
    r.Read("shrinkStep", config.ShrinkStep);
    r.Read("outOfZoneDamagePerSecond", config.OutOfZoneDamagePerSecond);
    r.Read("unsafeTargetMultiplier", config.UnsafeTargetMultiplier);
    r.Read("safeTargetFromUnsafeSourceMultiplier", config.SafeTargetFromUnsafeSourceMultiplier);
    r.Read("shrinkVibrationAmplitude", config.ShrinkVibrationAmplitude);
    r.Read("shrinkVibrationFrequency", config.ShrinkVibrationFrequency);
    r.Read("zoneAppearDuration", config.ZoneAppearDuration);
    r.Read("zoneViewTemplate", config.ZoneViewTemplate);
    r.Read("deadZoneEffectTemplate", config.DeadZoneEffectTemplate);
    r.Read("deadZoneEffectInterval", config.DeadZoneEffectInterval);
    r.Read("deadZoneEffectScaleMultiplier", config.DeadZoneEffectScaleMultiplier);
    return config;
}

}  // namespace brevok::Gameplays::CombatObjectives
