/*
 * Turns five JSON documents into typed config lists and looks configs up by id. Load gives each
 * document its own Reader, whose Entries walks the list and hands each usable object, with its
 * place text and id, to a lambda. The lambda starts from a default-built config, overwrites its
 * fields with what it reads and appends it to the library. The checks here warn and carry on, so a
 * bad value costs one field and a bad entry costs only itself. Lookups scan those lists afterwards
 * and hand out pointers into them.
 */
#include "battle_rules/mechanics/common/MechanicConfigs.h"

#include <nlohmann/json.hpp>

#include "battle/levels/TemplateJsonReader.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

using json = nlohmann::json;

// Adds the shapes the mechanics' documents share to the base reader: zones, curves, fixed number
// lists, config lists and percentages. Its methods are const and keep no state between entries, so
// one reader serves a whole document.
class Reader : public TemplateJsonReader {
public:
    explicit Reader(std::string_view source) : TemplateJsonReader("MechanicConfigsLibrary", source) {}

    // Falls back as a whole when the zone is missing or not an object, and otherwise field by
    // field: a zone holding only a radius of 3 keeps the fallback's other two values.
    ActiveZoneSettings Zone(const json& value, const std::string& place, ActiveZoneSettings fallback) const {
        if (!value.contains("zone")) {
            return fallback;
        }
        const std::string at = place + ".zone";
        if (!value["zone"].is_object()) {
            Warn(at, "not an object");
            return fallback;
        }
        const json& zone = value["zone"];
        CheckKeys(zone, at, {"radius", "nonLossy", "sizeFactor"});
        ActiveZoneSettings out;
        out.ZoneRadius = Float(zone, "radius", at, fallback.ZoneRadius);
        out.NonLossyCalculationEnabled = Bool(zone, "nonLossy", at, fallback.NonLossyCalculationEnabled);
        out.ZoneSizeFactor = Float(zone, "sizeFactor", at, fallback.ZoneSizeFactor);
        // The negated comparison also rejects NaN, which a plain "<= 0" test would let through.
        // The replacement is a fixed 1, not the fallback's factor.
        if (!(out.ZoneSizeFactor > 0.0f)) {
            Warn(at + ".sizeFactor", "must be above 0, 1 used");
            out.ZoneSizeFactor = 1.0f;
        }
        // Unlike the size factor, a radius of exactly 0 is accepted.
        if (!(out.ZoneRadius >= 0.0f)) {
            Warn(at + ".radius", "must not be below 0, 0 used");
            out.ZoneRadius = 0.0f;
        }
        return out;
    }

    // [[time, value], ...], linear between keys; the fallback when missing or broken.
    platform::Curve Curve(const json& value, const char* key, const std::string& place,
                          const platform::Curve& fallback) const {
        if (!value.contains(key)) {
            return fallback;
        }
        const json& keys = value[key];
        platform::Curve curve;
        // An empty list counts as broken, so a curve read from the document has at least one key.
        bool valid = keys.is_array() && !keys.empty();
        // Stops at the first bad pair. The keys gathered until then are thrown away with the local
        // curve, so the result is either the whole list or the fallback, never a mixture.
        for (std::size_t i = 0; valid && i < keys.size(); ++i) {
            const json& entry = keys[i];
            valid = entry.is_array() && entry.size() == 2 && entry[0].is_number() && entry[1].is_number();
            if (valid) {
                curve.AddKey(platform::Keyframe{entry[0].get<float>(), entry[1].get<float>()});
            }
        }
        if (!valid) {
            Warn(place + "." + key, "needs a list of [time, value] pairs");
            return fallback;
        }
        return curve;
    }

    // N comes from the caller's array, so a float[3] demands exactly three numbers. On false the
    // array is left untouched, and callers must not read it.
    template <int N>
    bool Numbers(const json& value, const char* key, const std::string& place, float (&out)[N]) const {
        if (!value.contains(key)) {
            return false;
        }
        const json& list = value[key];
        bool valid = list.is_array() && list.size() == N;
        // Every element is checked before the first one is written, so a list such as [1, "x", 1]
        // leaves no half-filled output.
        for (std::size_t i = 0; valid && i < list.size(); ++i) {
            valid = list[i].is_number();
        }
        if (!valid) {
            Warn(place + "." + key, "needs " + std::to_string(N) + " numbers");
            return false;
        }
        for (int i = 0; i < N; ++i) {
            out[i] = list[static_cast<std::size_t>(i)].get<float>();
        }
        return true;
    }

    // The config entries of a document, each with its place; entries without an id are dropped.
    template <class Read>
    void Entries(const json* document, Read read) const {
        // A null document is an allowed absence and gives no warning, unlike the malformed root
        // below.
        if (document == nullptr) {
            return;
        }
        if (!document->is_object() || !document->contains("configs") || !(*document)["configs"].is_array()) {
            Warn("(root)", "needs a \"configs\" list");
            return;
        }
        const json& configs = (*document)["configs"];
        for (std::size_t i = 0; i < configs.size(); ++i) {
            // The index is the position in the document, so it stays right after earlier entries
            // were dropped: if entry 0 is skipped, the next one is still reported as configs[1].
            const std::string place = "configs[" + std::to_string(i) + "]";
            if (!configs[i].is_object()) {
                Warn(place, "not an object, dropped");
                continue;
            }
            // With an empty fallback, a missing id and an empty one end in the same test and are
            // both dropped. Duplicate ids are not looked for here.
            std::string id = String(configs[i], "id", place, "");
            if (id.empty()) {
                Warn(place + ".id", "missing, config dropped");
                continue;
            }
            read(configs[i], place, std::move(id));
        }
    }

    // A percentage above -100 (the factor 1 + p / 100 is divided out again when an impact goes).
    bool Percentage(const json& value, const std::string& place, float fallback, float& out) const {
        out = Float(value, "percentage", place, fallback);
        // At -100 the factor is 1 - 1 = 0, which cannot be divided out again, and below that it
        // turns negative. At -99 it is 0.01 and still reversible. The caller has to drop the
        // config on false, because out already holds the rejected value.
        if (!(out > -100.0f)) {
            Warn(place + ".percentage", "must be above -100, config dropped");
            return false;
        }
        return true;
    }
};

// A straight line over the times 0 to 1, used as the default for the turret's ray colour.
platform::Curve Linear(float from, float to) {
    return platform::Curve({platform::Keyframe{0.0f, from}, platform::Keyframe{1.0f, to}});
}

// Rises from 0 to 1 at half time and returns to 0, so an animation driven by it ends where it
// began. With linear steps between keys, time 0.25 gives 0.5.
platform::Curve Bump() {
    return platform::Curve(
        {platform::Keyframe{0.0f, 0.0f}, platform::Keyframe{0.5f, 1.0f}, platform::Keyframe{1.0f, 0.0f}});
}

// Compares whole ids, case included, in list order, so the first of two equal ids wins. The
// pointer leads into the vector and dies when that vector reallocates or is destroyed.
template <class T>
const T* FindById(const std::vector<T>& configs, std::string_view id) {
    for (const T& config : configs) {
        if (config.Id == id) {
            return &config;
        }
    }
    return nullptr;
}

}  // namespace

// The five blocks are independent: a null or malformed document leaves its own list empty and the
// others still load. Entries keep the order of their document, which DefaultShield relies on.
MechanicConfigsLibrary MechanicConfigsLibrary::Load(const json* turrets, const json* shields,
                                                    const json* propagandas, const json* zones,
                                                    const json* bonuses, std::string_view sourceFolder) {
    MechanicConfigsLibrary library;
    const std::string folder(sourceFolder);
    {
        // A named string rather than a temporary, because the reader's constructor takes only a
        // view of it and the text has to last as long as the reader.
        const std::string source = folder + "/turret_buildings";
        const Reader reader(source);
        reader.Entries(turrets, [&](const json& value, const std::string& place, std::string id) {
            // Each key read below is listed here; a new field has to be added in both places.
            reader.CheckKeys(value, place,
                             {"id", "workForNeutrals", "workWhenPopulationIsZero", "startRotationDelay",
                              "endShootingDelay", "rotationDuration", "shootingRayDuration", "zone",
                              "shotOffset", "shootingSoundKey", "baseShootingScale",
                              "baseShootingScaleCurve", "rayColorCurve"});
            TurretBuildingConfig config;
            config.Id = std::move(id);
            // Passing the field's current value as the fallback keeps the defaults in one place,
            // the struct's initialisers.
            config.WorkForNeutrals = reader.Bool(value, "workForNeutrals", place, config.WorkForNeutrals);
            config.WorkWhenPopulationIsZero =
                reader.Bool(value, "workWhenPopulationIsZero", place, config.WorkWhenPopulationIsZero);
            config.StartRotationDelay = reader.Float(value, "startRotationDelay", place, config.StartRotationDelay);
            config.EndShootingDelay = reader.Float(value, "endShootingDelay", place, config.EndShootingDelay);
            config.RotationDuration = reader.Float(value, "rotationDuration", place, config.RotationDuration);
            config.ShootingRayDuration =
                reader.Float(value, "shootingRayDuration", place, config.ShootingRayDuration);
            config.Zone = reader.Zone(value, place, config.Zone);
            config.ShotOffset = reader.Float(value, "shotOffset", place, config.ShotOffset);
            config.ShootingSoundKey = reader.String(value, "shootingSoundKey", place, config.ShootingSoundKey);
            // Not initialised on purpose: it is read only after Numbers returned true and filled
            // all three elements.
            float scale[3];
            if (reader.Numbers(value, "baseShootingScale", place, scale)) {
                config.BaseShootingScale = {scale[0], scale[1], scale[2]};
            }
            // The struct sets no keys for its curves, so their defaults are supplied here instead
            // of being taken from the config.
            config.BaseShootingScaleAnimationCurve =
                reader.Curve(value, "baseShootingScaleCurve", place, Bump());
            config.RayColorAnimationCurve = reader.Curve(value, "rayColorCurve", place, Linear(0.0f, 1.0f));
            library.Turrets.push_back(std::move(config));
        });
    }
    {
        const std::string source = folder + "/shield_buildings";
        const Reader reader(source);
        reader.Entries(shields, [&](const json& value, const std::string& place, std::string id) {
            reader.CheckKeys(value, place, {"id", "shieldAmount", "zone", "iconTweenDuration"});
            ShieldBuildingConfig config;
            config.Id = std::move(id);
            config.ShieldAmount = reader.Int(value, "shieldAmount", place, config.ShieldAmount);
            config.Zone = reader.Zone(value, place, config.Zone);
            config.IconTweenDuration = reader.Float(value, "iconTweenDuration", place, config.IconTweenDuration);
            library.Shields.push_back(std::move(config));
        });
    }
    {
        const std::string source = folder + "/propaganda_buildings";
        const Reader reader(source);
        reader.Entries(propagandas, [&](const json& value, const std::string& place, std::string id) {
            reader.CheckKeys(value, place,
                             {"id", "workWhenPopulationIsZero", "percentage", "rotationSpeed", "bumpScale",
                              "bumpCurve", "backLineWidth", "activeLineWidth", "activeLineTextureScale"});
            PropagandaBuildingConfig config;
            config.Id = std::move(id);
            // The same field serves as fallback and output. This works because the fallback is
            // passed by value, so it is copied before out is written. The return leaves only this
            // lambda call, and Entries goes on with the next config.
            if (!reader.Percentage(value, place, config.ImpactPercentage, config.ImpactPercentage)) {
                return;
            }
            config.WorkWhenPopulationIsZero =
                reader.Bool(value, "workWhenPopulationIsZero", place, config.WorkWhenPopulationIsZero);
            config.RotationSpeed = reader.Float(value, "rotationSpeed", place, config.RotationSpeed);
            // The value is the length of one turn in seconds, so 4 spins half as fast as 2, and
            // zero or less would describe no turn at all.
            if (!(config.RotationSpeed > 0.0f)) {
                reader.Warn(place + ".rotationSpeed", "must be above 0, 2 used");
                config.RotationSpeed = 2.0f;
            }
            float scale[3];
            if (reader.Numbers(value, "bumpScale", place, scale)) {
                config.BumpScale = {scale[0], scale[1], scale[2]};
            }
            config.BumpAnimationCurve = reader.Curve(value, "bumpCurve", place, Bump());
            config.BackLineWidth = reader.Float(value, "backLineWidth", place, config.BackLineWidth);
            config.ActiveLineWidth = reader.Float(value, "activeLineWidth", place, config.ActiveLineWidth);
            config.ActiveLineTextureScale =
                reader.Float(value, "activeLineTextureScale", place, config.ActiveLineTextureScale);
            library.Propagandas.push_back(std::move(config));
        });
    }
    {
        const std::string source = folder + "/movement_speed_zones";
        const Reader reader(source);
        reader.Entries(zones, [&](const json& value, const std::string& place, std::string id) {
            reader.CheckKeys(value, place, {"id", "percentage", "zone", "color"});
            MovementSpeedZoneConfig config;
            config.Id = std::move(id);
            // Checked before the remaining fields are read, so a dropped zone causes no further
            // warnings from them. The default of -30 passes and stands for the factor 0.7.
            if (!reader.Percentage(value, place, config.ImpactPercentage, config.ImpactPercentage)) {
                return;
            }
            config.Zone = reader.Zone(value, place, config.Zone);
            // All four components are required: a list of three is refused with a warning and the
            // struct's colour stays.
            float color[4];
            if (reader.Numbers(value, "color", place, color)) {
                config.Color = {color[0], color[1], color[2], color[3]};
            }
            library.Zones.push_back(std::move(config));
        });
    }
    {
        const std::string source = folder + "/additional_fighters_buildings";
        const Reader reader(source);
        reader.Entries(bonuses, [&](const json& value, const std::string& place, std::string id) {
            reader.CheckKeys(value, place, {"id", "fightersAmount", "showAnimationDelay"});
            AdditionalFightersBuildingConfig config;
            config.Id = std::move(id);
            // The amount is stored as read; this block applies no range check to it.
            config.FightersAmount = reader.Int(value, "fightersAmount", place, config.FightersAmount);
            config.ShowAnimationDelay =
                reader.Float(value, "showAnimationDelay", place, config.ShowAnimationDelay);
            library.Bonuses.push_back(std::move(config));
        });
    }
    return library;
}

// This and the four lookups below search only their own kind, so the same id may be used once in
// each list without a clash.
const TurretBuildingConfig* MechanicConfigsLibrary::FindTurret(std::string_view id) const {
    return FindById(Turrets, id);
}
const ShieldBuildingConfig* MechanicConfigsLibrary::FindShield(std::string_view id) const {
    return FindById(Shields, id);
}
const PropagandaBuildingConfig* MechanicConfigsLibrary::FindPropaganda(std::string_view id) const {
    return FindById(Propagandas, id);
}
const MovementSpeedZoneConfig* MechanicConfigsLibrary::FindZone(std::string_view id) const {
    return FindById(Zones, id);
}
const AdditionalFightersBuildingConfig* MechanicConfigsLibrary::FindBonus(std::string_view id) const {
    return FindById(Bonuses, id);
}

// The first shield in the document doubles as the default, so reordering that list changes it. The
// built-in one has 0 points. The reference is into this library and must not outlive it.
const ShieldBuildingConfig& MechanicConfigsLibrary::DefaultShield() const {
    return Shields.empty() ? _builtInShield : Shields.front();
}

}  // namespace brevok::Gameplays::BattleMechanics
