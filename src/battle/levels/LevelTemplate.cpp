/*
 * Reads a level template from parsed JSON into plain settings, without building any game object.
 * Load reads the root and passes each stage to a reader, which goes down into buildings, their
 * mechanics, speed zones and the tutorial, carrying a place string so that a warning names the
 * exact spot. Small mistakes fall back to a default or drop the one entry, while a stage that
 * cannot be used fails the whole load. References by name are checked only once the names of all
 * the stage's buildings are known.
 */
#include "battle/levels/LevelTemplate.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/types/PlayerTypeExtensions.h"
#include "battle/levels/TemplateJsonReader.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {

namespace {

using nlohmann::json;

class Reader : public TemplateJsonReader {
public:
    explicit Reader(std::string_view source) : TemplateJsonReader("LevelTemplate", source) {}

    // N comes from the array passed in, so a float[3] asks for exactly three numbers. A missing
    // key returns false without a warning, which leaves it to the caller whether that matters; a
    // value of the wrong shape warns here.
    template <int N>
    bool Vector(const json& object, const char* key, const std::string& place, float (&out)[N]) {
        if (!object.contains(key)) {
            return false;
        }
        const json& value = object[key];
        if (!value.is_array() || value.size() != N) {
            Warn(place + "." + key, "needs " + std::to_string(N) + " numbers");
            return false;
        }
        // The elements are all checked before the first one is written, so out is either filled
        // completely or left untouched. Callers pass uninitialised arrays and may read them only
        // after true.
        for (int i = 0; i < N; ++i) {
            if (!value[static_cast<std::size_t>(i)].is_number()) {
                Warn(place + "." + key, "needs " + std::to_string(N) + " numbers");
                return false;
            }
        }
        for (int i = 0; i < N; ++i) {
            out[i] = value[static_cast<std::size_t>(i)].get<float>();
        }
        return true;
    }

    CameraSettings Camera(const json& object, const std::string& place) {
        CameraSettings camera;
        // Indexing a const json object with a key it lacks is undefined in nlohmann::json, so the
        // optional parts are tested with contains before they are read.
        if (!object.contains("camera")) {
            return camera;
        }
        const json& value = object["camera"];
        // The root camera comes with an empty place and is reported as "camera"; a stage's camera
        // becomes, for example, "stages[0].camera".
        const std::string at = place.empty() ? "camera" : place + ".camera";
        if (!value.is_object()) {
            Warn(at, "not an object");
            return camera;
        }
        CheckKeys(value, at, {"position", "size", "useRelativeSize", "minSize", "maxSize"});
        float position[3];
        if (Vector(value, "position", at, position)) {
            camera.Position = {position[0], position[1], position[2]};
        }
        // The current value of the field is passed as its own fallback, so the defaults live in
        // CameraSettings alone.
        camera.Size = Float(value, "size", at, camera.Size);
        camera.UseRelativeSize = Bool(value, "useRelativeSize", at, camera.UseRelativeSize);
        camera.MinSize = Float(value, "minSize", at, camera.MinSize);
        camera.MaxSize = Float(value, "maxSize", at, camera.MaxSize);
        return camera;
    }

    app::PlayerType Owner(const json& object, const std::string& place) {
        // An absent owner takes the fallback "Neutral" and goes through the same lookup as a
        // written one.
        std::string name = String(object, "startOwner", place, "Neutral");
        const auto& names = app::PlayerTypeExtensions::ALL_PLAYERS_NAMES;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) {
                // The two lists are parallel: the name at index i belongs to the player at index
                // i, so they have to keep the same order and length.
                return app::PlayerTypeExtensions::ALL_PLAYERS[i];
            }
        }
        Warn(place + ".startOwner", "unknown owner \"" + name + "\", Neutral used");
        return app::PlayerType::Neutral;
    }

    // An empty result means no spawn point, both when the key is absent and when the type is
    // unknown; only the second case warns.
    std::optional<SpawnPoint::ESpawnType> Spawn(const json& object, const std::string& place) {
        if (!object.contains("spawn")) {
            return std::nullopt;
        }
        std::string name = String(object, "spawn", place, "");
        using Type = SpawnPoint::ESpawnType;
        // The comparison is exact and case-sensitive, so "Bot" matches and "bot" does not.
        static constexpr std::pair<std::string_view, Type> types[] = {
            {"Player", Type::Player},
            {"Bot", Type::Bot},
            {"PlayerOrBot", Type::PlayerOrBot},
            {"PlayerButOnlyOnePoint", Type::PlayerButOnlyOnePoint}};
        for (const auto& [typeName, type] : types) {
            if (typeName == name) {
                return type;
            }
        }
        Warn(place + ".spawn", "unknown spawn type \"" + name + "\", no spawn point");
        return std::nullopt;
    }

    LaneOffsets Lanes(const json& object, const std::string& place) {
        // Each offset falls back on its own: a lanes object with only secondSide 0.6 gives 1.0,
        // 0.6, 1.0, 0.4 in the order of this initialiser.
        LaneOffsets lanes{1.0f, 0.4f, 1.0f, 0.4f};
        if (!object.contains("lanes")) {
            return lanes;
        }
        const json& value = object["lanes"];
        const std::string at = place + ".lanes";
        if (!value.is_object()) {
            Warn(at, "not an object");
            return lanes;
        }
        CheckKeys(value, at, {"secondForward", "secondSide", "thirdForward", "thirdSide"});
        lanes.SecondPointForwardOffset = Float(value, "secondForward", at, lanes.SecondPointForwardOffset);
        lanes.SecondPointSideOffset = Float(value, "secondSide", at, lanes.SecondPointSideOffset);
        lanes.ThirdPointForwardOffset = Float(value, "thirdForward", at, lanes.ThirdPointForwardOffset);
        lanes.ThirdPointSideOffset = Float(value, "thirdSide", at, lanes.ThirdPointSideOffset);
        return lanes;
    }

    PopulationStatsSource Population(const json& object, const std::string& place) {
        PopulationStatsSource source;
        if (!object.contains("population")) {
            return source;
        }
        const json& value = object["population"];
        const std::string at = place + ".population";
        if (!value.is_object()) {
            Warn(at, "not an object");
            return source;
        }
        CheckKeys(value, at, {"override", "startUnitsMultiplier"});
        // Read before the override, so an override that is not an object still leaves the
        // multiplier in force.
        source.StartUnitsMultiplier = Float(value, "startUnitsMultiplier", at, 1.0f);
        if (value.contains("override")) {
            const json& data = value["override"];
            const std::string overrideAt = at + ".override";
            if (!data.is_object()) {
                Warn(overrideAt, "not an object");
                return source;
            }
            CheckKeys(data, overrideAt, {"spawnSpeed", "startAmount", "limitAmount"});
            // The presence of the object turns the override on, even when it is empty. Fields it
            // leaves out are then stored as -1, so a reader of Override has to expect that value.
            source.IsOverride = true;
            source.Override.SpawnSpeed = Float(data, "spawnSpeed", overrideAt, -1.0f);
            source.Override.StartAmount = Int(data, "startAmount", overrideAt, -1);
            source.Override.LimitAmount = Int(data, "limitAmount", overrideAt, -1);
        }
        return source;
    }

    // Returns false only when the value is not an object; a bad field is replaced or left out and
    // the building stays. The links gathered here are not yet checked against the stage, which
    // CheckLinks does later.
    bool Building(const json& value, const std::string& place, LevelTemplate::BuildingEntry& out) {
        if (!value.is_object()) {
            Warn(place, "not an object");
            return false;
        }
        CheckKeys(value, place,
                  {"name", "position", "scale", "startOwner", "spawn", "lanes", "population",
                   "colliderRadius", "skin", "turret", "shield", "propaganda", "bonus"});
        BuildingSettings& settings = out.Settings;
        settings.Name = String(value, "name", place, "");
        float position[2];
        if (Vector(value, "position", place, position)) {
            settings.Position = {position[0], position[1]};
        } else {
            Warn(place + ".position", "missing, (0, 0) used");
        }
        settings.Scale = Float(value, "scale", place, 1.0f);
        // Written as a negated comparison so that NaN is caught as well as 0 and negative values.
        if (!(settings.Scale > 0.0f)) {
            Warn(place + ".scale", "must be above 0, 1 used");
            settings.Scale = 1.0f;
        }
        settings.StartOwner = Owner(value, place);
        settings.Lanes = Lanes(value, place);
        settings.PopulationStats = Population(value, place);
        settings.ColliderRadius = Float(value, "colliderRadius", place, 0.5f);
        settings.Skin = String(value, "skin", place, "");
        Mechanics(value, place, settings.Mechanics);
        out.Spawn = Spawn(value, place);
        return true;
    }

    // A mechanic's carrier object with its config id; false (logged) when it is not one.
    bool Carrier(const json& object, const char* key, const std::string& place,
                 std::initializer_list<std::string_view> known, MechanicCarrierSettings& out) {
        // The caller must have checked that key exists, since the object is indexed directly
        // below.
        const std::string at = place + "." + key;
        const json& value = object[key];
        if (!value.is_object()) {
            Warn(at, "not an object, no mechanic");
            return false;
        }
        CheckKeys(value, at, known);
        out.Config = String(value, "config", at, "");
        if (out.Config.empty()) {
            Warn(at + ".config", "missing, no mechanic");
            return false;
        }
        // Keeps the source and the path with the settings, as in "source:
        // stages[0].buildings[2].turret", so that a later message can still point into the
        // template.
        out.Place = std::string(Source()) + ": " + at;
        return true;
    }

    void Mechanics(const json& value, const std::string& place, BuildingMechanicsSettings& out) {
        // One local serves both turret and shield. Carrier writes Config and Place before it
        // returns true, so the shield never ends up with the turret's values.
        MechanicCarrierSettings carrier;
        if (value.contains("turret") && Carrier(value, "turret", place, {"config"}, carrier)) {
            out.Turret = carrier;
        }
        if (value.contains("shield") && Carrier(value, "shield", place, {"config"}, carrier)) {
            out.Shield = carrier;
        }
        PropagandaCarrierSettings propaganda;
        if (value.contains("propaganda") &&
            Carrier(value, "propaganda", place, {"config", "links"}, propaganda)) {
            const json& entry = value["propaganda"];
            const std::string at = place + ".propaganda.links";
            if (entry.contains("links") && entry["links"].is_array()) {
                for (std::size_t i = 0; i < entry["links"].size(); ++i) {
                    const json& link = entry["links"][i];
                    if (link.is_string()) {
                        // Names are only collected here, because a link may point to a building
                        // that comes later in the list and has not been read yet.
                        propaganda.Links.push_back(link.get<std::string>());
                    } else {
                        Warn(at + "[" + std::to_string(i) + "]", "not a building name, dropped");
                    }
                }
            } else if (entry.contains("links")) {
                Warn(at, "not a list of building names, no links");
            }
            out.Propaganda = std::move(propaganda);
        }
        BonusCarrierSettings bonus;
        if (value.contains("bonus") && Carrier(value, "bonus", place, {"config", "amount"}, bonus)) {
            // Without the key, Amount keeps the default of its type; the 0 is only the fallback
            // passed for a key that is present.
            if (value["bonus"].contains("amount")) {
                bonus.Amount = Int(value["bonus"], "amount", place + ".bonus", 0);
            }
            out.Bonus = std::move(bonus);
        }
    }

    // Links name buildings of the stage, each once; the others are dropped.
    void CheckLinks(const std::string& place, const std::set<std::string>& names,
                    LevelTemplate::BuildingEntry& entry, std::size_t index) {
        if (!entry.Settings.Mechanics.Propaganda) {
            return;
        }
        // Works on a reference to the entry's own list and replaces it at the end. With buildings
        // A and B, the links A, B, A, X become A, B: the second A is a repeat and X is unknown.
        // The order of the kept links is that of the template.
        std::vector<std::string>& links = entry.Settings.Mechanics.Propaganda->Links;
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < links.size(); ++i) {
            const std::string at =
                place + ".buildings[" + std::to_string(index) + "].propaganda.links[" + std::to_string(i) + "]";
            if (!names.contains(links[i])) {
                Warn(at, "no building \"" + links[i] + "\" in the stage, dropped");
            } else if (std::find(kept.begin(), kept.end(), links[i]) != kept.end()) {
                Warn(at, "\"" + links[i] + "\" is linked twice, dropped");
            } else {
                kept.push_back(links[i]);
            }
        }
        links = std::move(kept);
    }

    void SpeedZones(const json& value, const std::string& place, std::vector<SpeedZoneSettings>& out) {
        if (!value.contains("speedZones")) {
            return;
        }
        const json& zones = value["speedZones"];
        if (!zones.is_array()) {
            Warn(place + ".speedZones", "not a list, no zones");
            return;
        }
        // A zone is dropped whole when its config, position, radius or percentage is unusable, and
        // the remaining zones are still read. This is stricter than for buildings, where a bad
        // position or scale gets a default.
        for (std::size_t i = 0; i < zones.size(); ++i) {
            const std::string at = place + ".speedZones[" + std::to_string(i) + "]";
            SpeedZoneSettings zone;
            if (!zones[i].is_object()) {
                Warn(at, "not an object, dropped");
                continue;
            }
            CheckKeys(zones[i], at, {"config", "position", "radius", "percentage"});
            zone.Config = String(zones[i], "config", at, "");
            if (zone.Config.empty()) {
                Warn(at + ".config", "missing, zone dropped");
                continue;
            }
            float position[2];
            if (!Vector(zones[i], "position", at, position)) {
                Warn(at + ".position", "missing, zone dropped");
                continue;
            }
            zone.Position = {position[0], position[1]};
            zone.Radius = Float(zones[i], "radius", at, 1.0f);
            if (!(zone.Radius > 0.0f)) {
                Warn(at + ".radius", "must be above 0, zone dropped");
                continue;
            }
            // An absent percentage leaves the zone's field as it was constructed, so it stays
            // distinct from a written 0. A written value must be strictly above the bound: -99.5
            // passes and -100 drops the zone.
            if (zones[i].contains("percentage")) {
                const float percentage = Float(zones[i], "percentage", at, 0.0f);
                if (!(percentage > -100.0f)) {
                    Warn(at + ".percentage", "must be above -100, zone dropped");
                    continue;
                }
                zone.Percentage = percentage;
            }
            zone.Place = std::string(Source()) + ": " + at;
            out.push_back(std::move(zone));
        }
    }

    // False makes Load reject the whole level. In that case out may already be partly filled,
    // which does no harm because Load gives each stage a fresh entry and discards it on failure.
    bool Stage(const json& value, const std::string& place, LevelTemplate::StageEntry& out) {
        if (!value.is_object()) {
            Warn(place, "not an object");
            return false;
        }
        CheckKeys(value, place,
                  {"camera", "hasCustomTutorial", "tutorialBuilding", "buildings", "tutorial", "speedZones"});
        out.Camera = Camera(value, place);
        out.HasCustomTutorial = Bool(value, "hasCustomTutorial", place, false);
        out.TutorialBuilding = String(value, "tutorialBuilding", place, "");
        if (!value.contains("buildings") || !value["buildings"].is_array() || value["buildings"].empty()) {
            Warn(place + ".buildings", "a stage needs at least one building");
            return false;
        }
        const json& buildings = value["buildings"];
        // Counts the entries as written, before unusable ones are dropped, so a list over the
        // limit is refused even if fewer buildings would remain.
        if (buildings.size() > static_cast<std::size_t>(LevelTemplate::MaxBuildingsPerStage)) {
            platform::Log::Error("LevelTemplate", "Load",
                                 std::string(Source()) + ": " + place + ".buildings: " +
                                     std::to_string(buildings.size()) + " buildings, at most " +
                                     std::to_string(LevelTemplate::MaxBuildingsPerStage) + " in a stage");
            return false;
        }
        std::set<std::string> names;
        for (std::size_t i = 0; i < buildings.size(); ++i) {
            const std::string at = place + ".buildings[" + std::to_string(i) + "]";
            LevelTemplate::BuildingEntry entry;
            if (!Building(buildings[i], at, entry)) {
                continue;
            }
            // A repeated name only warns, and both buildings stay. Unnamed buildings are kept too,
            // but they are not in the set, so no link or tutorialBuilding can refer to them.
            if (!entry.Settings.Name.empty() && !names.insert(entry.Settings.Name).second) {
                Warn(at + ".name", "\"" + entry.Settings.Name + "\" is used twice in the stage");
            }
            out.Buildings.push_back(std::move(entry));
        }
        // The list was not empty in the template, but every entry in it may have been dropped by
        // the loop.
        if (out.Buildings.empty()) {
            Warn(place + ".buildings", "a stage needs at least one building");
            return false;
        }
        // Needs the complete name set, hence a second pass: a link from the first building to the
        // last would otherwise be dropped as unknown.
        for (std::size_t i = 0; i < out.Buildings.size(); ++i) {
            CheckLinks(place, names, out.Buildings[i], i);
        }
        SpeedZones(value, place, out.SpeedZones);
        if (!out.TutorialBuilding.empty() && !names.contains(out.TutorialBuilding)) {
            Warn(place + ".tutorialBuilding",
                 "no building \"" + out.TutorialBuilding + "\" in the stage, ignored");
            // Clearing the name means that a tutorial building left set after loading is one of
            // the names in this stage.
            out.TutorialBuilding.clear();
        }
        if (value.contains("tutorial")) {
            LevelTutorialTemplate tutorial;
            // The tutorial gets the same name set to work with. If it does not load, the stage is
            // kept without one.
            if (LevelTutorialTemplate::Load(value["tutorial"], Source(), place + ".tutorial", names,
                                            tutorial)) {
                out.Tutorial = std::move(tutorial);
            }
        }
        return true;
    }
};

}  // namespace

bool LevelTemplate::Load(const nlohmann::json& document, std::string_view source, LevelTemplate& out) {
    Reader reader(source);
    if (!document.is_object()) {
        reader.Warn("(root)", "a level template is an object");
        return false;
    }
    reader.CheckKeys(document, "(root)", {"name", "camera", "stages", "handHint"});
    // The level is built in a local and moved to out only at the end, so each failing return
    // leaves the caller's template unchanged.
    LevelTemplate level;
    level.Name = reader.String(document, "name", "(root)", std::string(source));
    level.Camera = reader.Camera(document, "");
    if (document.contains("handHint")) {
        const json& hint = document["handHint"];
        if (!hint.is_object()) {
            reader.Warn("handHint", "not an object, ignored");
        } else {
            reader.CheckKeys(hint, "handHint", {"showDelay"});
            const float delay = reader.Float(hint, "showDelay", "handHint", 1.0f);
            if (delay < 0.0f) {
                reader.Warn("handHint.showDelay", "below 0; 1 used");
            }
            // A hint object without showDelay gives 1, a negative delay also becomes 1, and 0 is
            // kept as 0. Without a hint object the field is not touched.
            level.HandHintDelay = delay < 0.0f ? 1.0f : delay;
        }
    }
    if (!document.contains("stages") || !document["stages"].is_array() || document["stages"].empty()) {
        reader.Warn("stages", "a level needs at least one stage");
        return false;
    }
    const json& stages = document["stages"];
    for (std::size_t i = 0; i < stages.size(); ++i) {
        StageEntry stage;
        // One bad stage fails the load instead of being skipped, since skipping it would shift the
        // index of each stage behind it.
        if (!reader.Stage(stages[i], "stages[" + std::to_string(i) + "]", stage)) {
            return false;
        }
        level.Stages.push_back(std::move(stage));
    }
    out = std::move(level);
    return true;
}

}  // namespace brevok::Gameplays
