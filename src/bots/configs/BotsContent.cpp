/*
 * Fills the bot catalogues from JSON and reports whatever it could not use. TryLoadShipped parses
 * the files one by one and hands each record to its Load method, which checks values through a
 * Reader of its own and stores the results in the member lists. Those lists are shared state:
 * presets look up debut profiles, and groups look up behaviours and presets, so the order of the
 * Load calls matters. A false result means that something was reported, not that nothing was
 * loaded, because the good parts of a record are kept.
 */
#include "bots/configs/BotsContent.h"

#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "bots/debuts/steps/WaitAndSendDebutSteps.h"
#include "bots/debuts/steps/WaitForPlayerActionDebutStep.h"
#include "bots/debuts/steps/WaitPopulationLimitDebutStep.h"
#include "bots/debuts/steps/WaitSecondsDebutStep.h"
#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace brevok::Bots {

namespace {

using nlohmann::json;

// Checks and converts the JSON values of one Load call and remembers whether anything was
// reported. The typed readers write to out on success alone, so a caller passes in a field that
// already holds its default and may ignore the result.
class Reader {
public:
    explicit Reader(std::string where) : _where(std::move(where)) {}

    // Returns false in every case, so a typed reader can report and fail in one return statement.
    // Nothing sets _clean back to true, so a single early report still shows at the end of the
    // load.
    bool Problem(const std::string& place, const std::string& text) {
        platform::Log::Warning("BotsContent", "Load", _where + place + ": " + text);
        _clean = false;
        return false;
    }
    [[nodiscard]] bool Clean() const { return _clean; }

    bool Vec2(const json& value, const std::string& place, glm::vec2& out) {
        // The array and size tests come first because indexing a const json past its end is
        // undefined. [0.5, 2] is accepted and gives (0.5, 2.0); [1] and [1, 2, 3] are refused, and
        // out stays as it was.
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
            return Problem(place, "must be [minimum, maximum]; default kept");
        }
        out = {value[0].get<float>(), value[1].get<float>()};
        return true;
    }
    bool Bool(const json& value, const std::string& place, bool& out) {
        if (!value.is_boolean()) {
            return Problem(place, "must be true or false; default kept");
        }
        out = value.get<bool>();
        return true;
    }
    bool Int(const json& value, const std::string& place, int& out) {
        // A number written with a decimal point is parsed as floating point, so 10 is accepted and
        // 10.0 is refused.
        if (!value.is_number_integer()) {
            return Problem(place, "must be an integer; default kept");
        }
        out = value.get<int>();
        return true;
    }
    bool Float(const json& value, const std::string& place, float& out) {
        // Whole numbers count as numbers here, so both 5 and 5.0 give 5.0f.
        if (!value.is_number()) {
            return Problem(place, "must be a number; default kept");
        }
        out = value.get<float>();
        return true;
    }
    bool String(const json& value, const std::string& place, std::string& out) {
        if (!value.is_string()) {
            return Problem(place, "must be a text; default kept");
        }
        out = value.get<std::string>();
        return true;
    }
    // The array under key of record; null (and logged) when it is not one.
    const json* Array(const json& record, const char* key) {
        // The key must be known to exist before the lookup, because operator[] on a const json
        // does not insert a missing key and is undefined for it. The returned pointer refers into
        // record and is valid no longer than record is.
        if (!record.is_object() || !record.contains(key) || !record[key].is_array()) {
            Problem(std::string("/") + key, "must be an array");
            return nullptr;
        }
        return &record[key];
    }

private:
    std::string _where;
    bool _clean = true;
};

// Matches the exact upper-case names. NONE is a valid value of its own, so an unknown name has to
// come back as nullopt for ReadStep to tell the two apart.
std::optional<EOwnerDebutActionType> ParseActionType(const std::string& name) {
    if (name == "NONE") {
        return EOwnerDebutActionType::NONE;
    }
    if (name == "SENT_FIGHTERS") {
        return EOwnerDebutActionType::SENT_FIGHTERS;
    }
    if (name == "ATTACK_OWNER") {
        return EOwnerDebutActionType::ATTACK_OWNER;
    }
    if (name == "CAPTURED_BUILDING") {
        return EOwnerDebutActionType::CAPTURED_BUILDING;
    }
    if (name == "LOST_BUILDING") {
        return EOwnerDebutActionType::LOST_BUILDING;
    }
    return std::nullopt;
}

// Builds one opening step: "type" picks the class, then the other keys fill its fields. Null means
// the step was reported and is to be left out; a bad value of a single key only leaves that field
// at its default.
std::unique_ptr<BaseDebutStepActionConfig> ReadStep(const json& record, const std::string& place,
                                                    Reader& reader) {
    if (!record.is_object() || !record.contains("type") || !record["type"].is_string()) {
        reader.Problem(place, "a step needs a \"type\"; step skipped");
        return nullptr;
    }
    const std::string type = record["type"].get<std::string>();
    std::unique_ptr<BaseDebutStepActionConfig> step;
    // Typed views of the object that step owns. At most one of them is set, and the key loop uses
    // them to tell which keys the chosen type accepts. WaitPopulationLimit sets none, so
    // abortWhenAttacked is the one setting it takes.
    WaitSecondsDebutStepActionConfig* seconds = nullptr;
    OwnerActionStepConfig* owner = nullptr;
    WaitAndAttackDebutStepActionConfig* attack = nullptr;
    WaitAndDefenceDebutStepActionConfig* defence = nullptr;
    if (type == "WaitSeconds") {
        auto made = std::make_unique<WaitSecondsDebutStepActionConfig>();
        // The plain pointer is taken before the move. Moving a unique_ptr hands over ownership and
        // leaves the object where it is, so the pointer stays valid while step lives.
        seconds = made.get();
        step = std::move(made);
    } else if (type == "WaitPopulationLimit") {
        step = std::make_unique<WaitPopulationLimitDebutStepActionConfig>();
    } else if (type == "WaitForPlayerAction") {
        auto made = std::make_unique<WaitForPlayerActionDebutStepActionConfig>();
        // WaitForPlayerAction and WaitAndAbort share the OwnerActionStepConfig base, so one
        // pointer serves both and they accept the same keys.
        owner = made.get();
        step = std::move(made);
    } else if (type == "WaitAndAbort") {
        auto made = std::make_unique<WaitAndAbortDebutStepActionConfig>();
        owner = made.get();
        step = std::move(made);
    } else if (type == "WaitAndAttack") {
        auto made = std::make_unique<WaitAndAttackDebutStepActionConfig>();
        attack = made.get();
        step = std::move(made);
    } else if (type == "WaitAndDefence") {
        auto made = std::make_unique<WaitAndDefenceDebutStepActionConfig>();
        defence = made.get();
        step = std::move(made);
    } else {
        reader.Problem(place, "unknown step type '" + type + "'; step skipped");
        return nullptr;
    }
    // The type is already settled, so the order of the keys does not matter. A key that belongs to
    // another step type, such as waitSeconds on a WaitAndAttack step, runs through all the
    // branches and is reported as unknown.
    for (const auto& [key, value] : record.items()) {
        const std::string at = place + "/" + key;
        if (key == "type") {
            continue;
        }
        if (key == "abortWhenAttacked") {
            reader.Bool(value, at, step->_abortWhenAttacked);
        } else if (seconds && key == "waitSeconds") {
            reader.Vec2(value, at, seconds->_waitSeconds);
        } else if (owner && key == "waitForAction") {
            // The string test guards the conversion, since get<std::string>() throws on any other
            // JSON type. A wrong type and an unknown name both end as nullopt and share one
            // message.
            const auto action = value.is_string() ? ParseActionType(value.get<std::string>()) : std::nullopt;
            if (action) {
                owner->_waitForAction = *action;
            } else {
                reader.Problem(at, "must name an owner action; default kept");
            }
        } else if (owner && key == "reactToPlayer") {
            reader.Bool(value, at, owner->_reactToPlayer);
        } else if (owner && key == "reactToEnemyBots") {
            reader.Bool(value, at, owner->_reactToEnemyBots);
        } else if (attack && key == "sourceCount") {
            reader.Int(value, at, attack->_sourceCount);
        } else if (attack && key == "nearestTargetRank") {
            reader.Int(value, at, attack->_nearestTargetRank);
        } else if (attack && key == "advantagePercent") {
            reader.Float(value, at, attack->_advantagePercent);
        } else if (attack && key == "useMainEnemyAsTarget") {
            reader.Bool(value, at, attack->_useMainEnemyAsTarget);
        } else if (attack && key == "includeNeutral") {
            reader.Bool(value, at, attack->_includeNeutral);
        } else if (attack && key == "includePlayer") {
            reader.Bool(value, at, attack->_includePlayer);
        } else if (attack && key == "includeEnemyBots") {
            reader.Bool(value, at, attack->_includeEnemyBots);
        } else if (defence && key == "sourceCount") {
            reader.Int(value, at, defence->_sourceCount);
        } else if (defence && key == "waitForIncomingAttack") {
            reader.Bool(value, at, defence->_waitForIncomingAttack);
        } else {
            reader.Problem(at, "unknown key skipped");
        }
    }
    // Checked after the loop because it needs the final values of three fields, whether read or
    // left at their defaults. Waiting for SENT_FIGHTERS with both react flags false has no owner
    // to watch, so the step is dropped; with NONE the flags are not looked at.
    if (owner && owner->_waitForAction != EOwnerDebutActionType::NONE && !owner->_reactToPlayer &&
        !owner->_reactToEnemyBots) {
        reader.Problem(place, "reacts to no owner; step skipped");
        return nullptr;
    }
    return step;
}

// Every "stepDuration" range of a version's calculation settings must be positive and finite.
bool StepDurationsAreValid(const json& settings) {
    // Walks the settings recursively, because a stepDuration may sit at any depth inside nested
    // objects and arrays. The first bad one ends the search. Other scalars fall through to true.
    if (settings.is_object()) {
        for (const auto& [key, value] : settings.items()) {
            if (key == "stepDuration") {
                if (value.is_number()) {
                    // The test is made on the float value, not on the wider number in the JSON. A
                    // value such as 1e-50 rounds to 0 as a float and is refused, although the
                    // number written is above 0.
                    if (!std::isfinite(value.get<float>()) || value.get<float>() <= 0.0f) {
                        return false;
                    }
                    continue;
                }
                // Anything that is neither a number nor a non-empty array is refused, so a
                // stepDuration given as a text, null or an object rejects the settings too.
                if (!value.is_array() || value.empty()) {
                    return false;
                }
                // Each bound has to pass by itself: [0.1, 0.2] is accepted and [0, 0.2] is not.
                // The number test comes first because get<float>() throws on a text.
                for (const json& bound : value) {
                    if (!bound.is_number() || !std::isfinite(bound.get<float>()) ||
                        bound.get<float>() <= 0.0f) {
                        return false;
                    }
                }
            } else if (!StepDurationsAreValid(value)) {
                return false;
            }
        }
    } else if (settings.is_array()) {
        for (const json& item : settings) {
            if (!StepDurationsAreValid(item)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// Reads all presets before the profiles, because profile entries are resolved by id against
// Debuts.Presets. New items are appended, so what the lists already hold stays.
bool BotsContent::LoadDebuts(const nlohmann::json& record, const std::string& source) {
    Reader reader(source);
    if (const json* presets = reader.Array(record, "presets")) {
        for (std::size_t i = 0; i < presets->size(); ++i) {
            const json& item = (*presets)[i];
            const std::string place = "/presets/" + std::to_string(i);
            auto preset = std::make_unique<BotDebutPresetConfig>();
            // The id is read ahead of the other keys, so a record without a usable one is dropped
            // before any work is done on it. The key loop below then passes over "id".
            if (!item.is_object() || !item.contains("id") ||
                !reader.String(item["id"], place + "/id", preset->Id)) {
                reader.Problem(place, "a debut preset needs an id; skipped");
                continue;
            }
            for (const auto& [key, value] : item.items()) {
                if (key == "id") {
                    continue;
                }
                if (key == "isEnabled") {
                    reader.Bool(value, place + "/isEnabled", preset->_isEnabled);
                } else if (key == "steps" && value.is_array()) {
                    for (std::size_t s = 0; s < value.size(); ++s) {
                        // A skipped step leaves no gap: if the second of three steps is refused,
                        // the preset holds the first and the third, in that order.
                        if (auto step = ReadStep(value[s], place + "/steps/" + std::to_string(s), reader)) {
                            preset->_steps.push_back(std::move(step));
                        }
                    }
                } else {
                    reader.Problem(place + "/" + key, "unknown key skipped");
                }
            }
            // The preset is stored even when some of its fields or steps were refused; only a
            // missing or bad id keeps it out.
            Debuts.Presets.push_back(std::move(preset));
        }
    }
    if (const json* profiles = reader.Array(record, "profiles")) {
        for (std::size_t i = 0; i < profiles->size(); ++i) {
            const json& item = (*profiles)[i];
            const std::string place = "/profiles/" + std::to_string(i);
            auto profile = std::make_unique<BotDebutProfileConfig>();
            if (!item.is_object() || !item.contains("id") ||
                !reader.String(item["id"], place + "/id", profile->Id)) {
                reader.Problem(place, "a debut profile needs an id; skipped");
                continue;
            }
            if (const json* entries = reader.Array(item, "entries")) {
                for (std::size_t e = 0; e < entries->size(); ++e) {
                    const json& entry = (*entries)[e];
                    const std::string at = place + "/entries/" + std::to_string(e);
                    // Starts from the defaults of the entry type. contains() is false for a value
                    // that is no object, so such an entry is appended with those defaults.
                    BotDebutProfileConfig::WeightedDebutEntry weighted;
                    std::string presetId;
                    if (entry.contains("preset") &&
                        reader.String(entry["preset"], at + "/preset", presetId) && !presetId.empty()) {
                        // The entry refers to the preset owned by Debuts instead of copying it.
                        // Presets are separate heap objects, so the pointer survives growth of the
                        // list but not removal of the preset.
                        weighted._preset = Debuts.FindPreset(presetId);
                        if (weighted._preset == nullptr) {
                            reader.Problem(at, "unknown debut preset '" + presetId + "'; entry left empty");
                        }
                    }
                    if (entry.contains("weight")) {
                        reader.Int(entry["weight"], at + "/weight", weighted._weight);
                    }
                    // Entries with an unknown preset are appended too, with a null _preset and
                    // their own weight, so code that walks _entries must expect null.
                    profile->_entries.push_back(weighted);
                }
            }
            Debuts.Profiles.push_back(std::move(profile));
        }
    }
    return reader.Clean();
}

// Reads the behaviours and appends them to the catalogue. It needs no other list, but has to run
// before LoadGroups, which rejects behaviour ids it cannot find here.
bool BotsContent::LoadBehaviours(const nlohmann::json& record, const std::string& source) {
    Reader reader(source);
    if (const json* behaviours = reader.Array(record, "behaviours")) {
        for (std::size_t i = 0; i < behaviours->size(); ++i) {
            const json& item = (*behaviours)[i];
            const std::string place = "/behaviours/" + std::to_string(i);
            auto behaviour = std::make_shared<BotBehaviourConfig>();
            if (!item.is_object() || !item.contains("id") ||
                !reader.String(item["id"], place + "/id", behaviour->Id)) {
                reader.Problem(place, "a behaviour needs an id; skipped");
                continue;
            }
            // Both ranges start from the current values of a new behaviour, and Vec2 leaves them
            // alone on bad input. SetBalance takes the two together, so a record that names just
            // one of them still passes the default for the other.
            glm::vec2 start = behaviour->StartCalculationDelay();
            glm::vec2 sending = behaviour->SendingDelay();
            for (const auto& [key, value] : item.items()) {
                if (key == "id") {
                    continue;
                }
                if (key == "startCalculationDelay") {
                    reader.Vec2(value, place + "/" + key, start);
                } else if (key == "sendingDelay") {
                    reader.Vec2(value, place + "/" + key, sending);
                } else {
                    reader.Problem(place + "/" + key, "unknown key skipped");
                }
            }
            behaviour->SetBalance(start, sending);
            Behaviours._behaviours.push_back(std::move(behaviour));
        }
    }
    return reader.Clean();
}

// Works in two passes: first the presets, then the top-level settings that refer to them by id.
// Debut profiles must already be loaded, otherwise each named debutProfile is reported as unknown
// and the preset is left without an opening.
bool BotsContent::LoadPresets(const nlohmann::json& record, const std::string& source) {
    Reader reader(source);
    if (const json* presets = reader.Array(record, "presets")) {
        for (std::size_t i = 0; i < presets->size(); ++i) {
            const json& item = (*presets)[i];
            const std::string place = "/presets/" + std::to_string(i);
            auto preset = std::make_shared<BaseBotPreset>();
            if (!item.is_object() || !item.contains("id") ||
                !reader.String(item["id"], place + "/id", preset->Id)) {
                reader.Problem(place, "a preset needs an id; skipped");
                continue;
            }
            // Marks the preset as unusable without leaving the key loop, so problems in its
            // remaining keys are reported in the same run.
            bool rejected = false;
            for (const auto& [key, value] : item.items()) {
                const std::string at = place + "/" + key;
                if (key == "id") {
                    continue;
                }
                if (key == "logic") {
                    // The version is the one key without a usable default, so a bad value rejects
                    // the whole preset instead of keeping what was there. The comparison is exact:
                    // "v3" is refused.
                    if (value.is_string() && (value == "V3" || value == "V4" || value == "V5")) {
                        preset->LogicVersion = value.get<std::string>();
                    } else {
                        reader.Problem(at, "must be \"V3\", \"V4\" or \"V5\"; preset rejected");
                        rejected = true;
                    }
                } else if (key == "waitTimeBeforeFirstDecisions") {
                    reader.Vec2(value, at, preset->_waitTimeBeforeFirstDecisions);
                } else if (key == "debutProfile") {
                    std::string id;
                    if (reader.String(value, at, id) && !id.empty()) {
                        // Stores a pointer to the profile owned by Debuts, so Debuts must outlive
                        // the presets. An unknown id leaves it null, and the preset itself is
                        // kept.
                        preset->_debutProfile = Debuts.FindProfile(id);
                        if (preset->_debutProfile == nullptr) {
                            reader.Problem(at, "unknown debut profile '" + id + "'; no opening");
                        }
                    }
                } else if (key == "abilityActivationDelay") {
                    reader.Vec2(value, at, preset->_abilityActivationDelay);
                } else if (key == "isPartialMoveEnabled") {
                    reader.Bool(value, at, preset->_isPartialMoveEnabled);
                } else if (key == "fightersInSegment") {
                    reader.Int(value, at, preset->_fightersInSegment);
                } else if (key == "isConsiderGroupToGroupIntersection") {
                    reader.Bool(value, at, preset->_isConsiderGroupToGroupIntersection);
                } else if (key == "settings") {
                    // A bad step duration rejects the whole preset, unlike most bad values here,
                    // because the settings are kept as raw JSON and BaseBotPreset relies on the
                    // loader for this check.
                    if (!StepDurationsAreValid(value)) {
                        reader.Problem(at, "a stepDuration is 0 or below, or not finite; preset rejected");
                        rejected = true;
                    }
                    // Makes a copy of the settings, because the parsed record is local to the load
                    // step in TryLoadShipped and is gone once that returns.
                    preset->VersionSettings = std::make_shared<const json>(value);
                } else {
                    reader.Problem(at, "unknown key skipped");
                }
            }
            // Catches a preset with no "logic" key at all. One that was already rejected, for
            // instance for a wrong version name, gets no second message.
            if (preset->LogicVersion.empty() && !rejected) {
                reader.Problem(place, "names no logic version; preset rejected");
                rejected = true;
            }
            if (!rejected) {
                Presets._botPresets.push_back(std::move(preset));
            }
        }
    }
    // A separate pass is needed because the JSON object iterates its keys in alphabetical order:
    // "botFallbackPreset" comes before "presets", and its id could not be found while the list was
    // still empty.
    for (const auto& [key, value] : record.items()) {
        const std::string at = "/" + key;
        if (key == "presets") {
            continue;
        }
        std::string id;
        if (key == "useBotFallback") {
            reader.Bool(value, at, Presets._useBotFallback);
        } else if (key == "botFallbackPreset") {
            if (reader.String(value, at, id)) {
                Presets._botFallbackPreset = Presets.FindPreset(id);
                if (Presets._botFallbackPreset == nullptr) {
                    reader.Problem(at, "unknown preset '" + id + "'");
                }
            }
        } else if (key == "isDebugPresetEnabled") {
            reader.Bool(value, at, Presets._isDebugPresetEnabled);
        } else if (key == "debugPreset") {
            if (reader.String(value, at, id) && !id.empty()) {
                Presets._debugPreset = Presets.FindPreset(id);
                if (Presets._debugPreset == nullptr) {
                    reader.Problem(at, "unknown preset '" + id + "'");
                }
            }
        } else {
            reader.Problem(at, "unknown key skipped");
        }
    }
    // Runs after the loop, when both the switch and the preset are known. A fallback that was
    // never named and one with an unknown id are handled alike.
    if (Presets._useBotFallback && Presets._botFallbackPreset == nullptr) {
        // The fallback stays on: the first preset stands in for a missing one.
        if (!Presets._botPresets.empty()) {
            // Only accepted presets are in the list, so the first one here may not be the first in
            // the JSON. With an empty list the fallback stays null.
            Presets._botFallbackPreset = Presets._botPresets.front().get();
        }
        reader.Problem("/botFallbackPreset", "missing; the first preset is the fallback");
    }
    if (Presets._isDebugPresetEnabled && Presets._debugPreset == nullptr) {
        Presets._isDebugPresetEnabled = false;
        reader.Problem("/debugPreset", "missing; the debug preset is off");
    }
    return reader.Clean();
}

// Reads three lists of the same shape with one lambda and one Reader, so a problem in any of them
// makes the result false. Behaviours and presets must be loaded first, because their ids are
// checked against those catalogues.
bool BotsContent::LoadGroups(const nlohmann::json& record, const std::string& source) {
    Reader reader(source);
    // known tells whether an item id exists; an empty function turns the check off. When the array
    // under key is missing, the lambda returns before SetBalance and config keeps the groups it
    // had.
    auto readGroups = [&](const char* key, BotGroupsConfig& config,
                          const std::function<bool(const std::string&)>& known) {
        const json* groups = reader.Array(record, key);
        if (groups == nullptr) {
            return;
        }
        std::vector<BaseBotGroupConfigData> result;
        for (std::size_t i = 0; i < groups->size(); ++i) {
            const json& item = (*groups)[i];
            const std::string place = std::string("/") + key + "/" + std::to_string(i);
            BaseBotGroupConfigData group;
            if (!item.is_object() || !item.contains("id") ||
                !reader.String(item["id"], place + "/id", group._id)) {
                reader.Problem(place, "a group needs an id; skipped");
                continue;
            }
            for (const auto& [field, value] : item.items()) {
                const std::string at = place + "/" + field;
                if (field == "id") {
                    continue;
                }
                if (field == "selectionMode") {
                    const auto mode =
                        value.is_string() ? ParseSelectionMode(value.get<std::string>()) : std::nullopt;
                    if (mode) {
                        group._selectionMode = *mode;
                    } else {
                        reader.Problem(at, "must name a selection mode; RANDOM kept");
                    }
                } else if (field == "items" && value.is_array()) {
                    for (const json& entry : value) {
                        if (!entry.is_string()) {
                            reader.Problem(at, "an item must be a text; skipped");
                            continue;
                        }
                        const std::string id = entry.get<std::string>();
                        // Testing known first matters, since calling an empty std::function
                        // throws. A rejected id is left out and the rest close up: from "a", "x",
                        // "b" with "x" unknown, the group keeps "a", "b" in that order, which the
                        // sequential modes depend on.
                        if (known && !known(id)) {
                            reader.Problem(at, "unknown id '" + id + "' rejected");
                            continue;
                        }
                        group._items.push_back(id);
                    }
                } else {
                    reader.Problem(at, "unknown key skipped");
                }
            }
            // An empty group is reported but kept, so a lookup by its id still finds it instead of
            // falling back to the last group.
            if (group._items.empty()) {
                reader.Problem(place, "group '" + group._id + "' holds no item");
            }
            result.push_back(std::move(group));
        }
        // Replaces the whole list once it is complete, in contrast to the other loaders, which
        // append. Group pointers obtained earlier from config are invalid after this.
        config.SetBalance(std::move(result));
    };
    readGroups("behaviourGroups", BehaviourGroups,
               [this](const std::string& id) { return Behaviours.FindBehaviour(id) != nullptr; });
    readGroups("presetGroups", PresetGroups,
               [this](const std::string& id) { return Presets.FindPreset(id) != nullptr; });
    // Skin ids are checked against the skins registry when they are drawn.
    readGroups("skinGroups", SkinGroups, nullptr);
    // Reports top-level keys that none of the three calls above has read; it changes no data.
    for (const auto& [key, value] : record.items()) {
        if (key != "behaviourGroups" && key != "presetGroups" && key != "skinGroups") {
            reader.Problem("/" + key, "unknown key skipped");
        }
    }
    return reader.Clean();
}

// Loads the shipped files from configs/bots under assetsRoot. True means that all of them parsed
// and none of the loaders reported a problem.
bool BotsContent::TryLoadShipped(const std::filesystem::path& assetsRoot) {
    const std::filesystem::path folder = assetsRoot / "configs" / "bots";
    bool clean = true;
    auto load = [&](const char* name, auto&& apply) {
        const std::filesystem::path path = folder / name;
        nlohmann::json record;
        // A file that cannot be parsed counts as a problem but does not stop the others. Records
        // that refer to its content are then reported as unknown in their turn.
        if (!platform::Json::TryParseFile(path.string(), record)) {
            clean = false;
            return;
        }
        // apply stands on the left of && so that it runs even when clean is already false. The
        // other way round, short-circuiting would skip all files after the first problem.
        clean = apply(record, path.string()) && clean;
    };
    // Debuts come before presets, which resolve debutProfile, and groups come last, because they
    // check ids against both behaviours and presets. With groups moved first, every behaviour and
    // preset item would be rejected as unknown when starting from empty catalogues.
    load("debuts.json", [this](const json& r, const std::string& s) { return LoadDebuts(r, s); });
    load("behaviours.json", [this](const json& r, const std::string& s) { return LoadBehaviours(r, s); });
    load("presets.json", [this](const json& r, const std::string& s) { return LoadPresets(r, s); });
    load("groups.json", [this](const json& r, const std::string& s) { return LoadGroups(r, s); });
    return clean;
}

}  // namespace brevok::Bots
