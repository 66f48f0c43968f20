// Reading the level templates' JSON: typed fields with fallbacks, where every wrong type or unknown
// key is a warning naming the file and the place, and the reader goes on with the rest.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace brevok::Gameplays {

// The typed getters share one pattern: an absent key gives the fallback silently, a value of the
// wrong type gives it with a warning. The reader holds no parsing state, so one instance can serve
// many objects of a file.
class TemplateJsonReader {
public:
    // type names the reading class in the log; source is the file.
    TemplateJsonReader(std::string_view type, std::string_view source) : _type(type), _source(source) {}

    void Warn(const std::string& place, std::string_view text) const {
        platform::Log::Warning(std::string(_type), "Load",
                               std::string(_source) + ": " + place + ": " + std::string(text));
    }

    // Only reports: the object is not changed and reading goes on. A key newly read from the
    // templates must also be added to the caller's known list, or it is logged as skipped.
    void CheckKeys(const nlohmann::json& object, const std::string& place,
                   std::initializer_list<std::string_view> known) const {
        for (const auto& [key, value] : object.items()) {
            bool found = false;
            for (std::string_view name : known) {
                found = found || key == name;
            }
            if (!found) {
                Warn(place + "." + key, "unknown key, skipped");
            }
        }
    }

    // Whole numbers pass too, so 3 reads as 3.0f.
    float Float(const nlohmann::json& object, const char* key, const std::string& place,
                float fallback) const {
        // Must come before the lookup, because operator[] on a const json object requires the key
        // to exist. contains() is also false when the value is not an object, so that case ends in
        // the fallback.
        if (!object.contains(key)) {
            return fallback;
        }
        const nlohmann::json& value = object[key];
        if (!value.is_number()) {
            Warn(place + "." + key, "not a number");
            return fallback;
        }
        return value.get<float>();
    }

    int Int(const nlohmann::json& object, const char* key, const std::string& place, int fallback) const {
        if (!object.contains(key)) {
            return fallback;
        }
        const nlohmann::json& value = object[key];
        // Judges the stored JSON type, not the value: 3 is accepted, while 3.0 is a floating-point
        // number and gives the fallback with a warning.
        if (!value.is_number_integer()) {
            Warn(place + "." + key, "not an integer");
            return fallback;
        }
        return value.get<int>();
    }

    bool Bool(const nlohmann::json& object, const char* key, const std::string& place, bool fallback) const {
        if (!object.contains(key)) {
            return fallback;
        }
        // Only true and false pass; 0, 1 or "true" give the fallback.
        if (!object[key].is_boolean()) {
            Warn(place + "." + key, "not a bool");
            return fallback;
        }
        return object[key].get<bool>();
    }

    std::string String(const nlohmann::json& object, const char* key, const std::string& place,
                       std::string fallback) const {
        if (!object.contains(key)) {
            return fallback;
        }
        if (!object[key].is_string()) {
            Warn(place + "." + key, "not a string");
            return fallback;
        }
        // Returns a copy, so the result does not depend on the JSON document's lifetime.
        return object[key].get<std::string>();
    }

    [[nodiscard]] std::string_view Source() const { return _source; }

private:
    // Both are views, so the strings given to the constructor must outlive the reader.
    std::string_view _type;
    std::string_view _source;
};

}  // namespace brevok::Gameplays
