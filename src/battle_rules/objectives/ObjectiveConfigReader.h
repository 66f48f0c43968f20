// Reads the fields of one objective config record: a missing or bad field is an error naming the
// source and keeps its default, and keys the record has but nothing asked for are a warning when the
// reader goes. Messages are logged under the config's own name. Main thread (the log).
#pragma once

#include <set>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

namespace brevok::Gameplays::CombatObjectives {

class ObjectiveConfigReader {
public:
    // where names the record in messages ("configs/combat_objectives/capital"); owner is the log tag.
    ObjectiveConfigReader(const nlohmann::json& record, std::string where, std::string_view owner);
    ~ObjectiveConfigReader();
    ObjectiveConfigReader(const ObjectiveConfigReader&) = delete;
    ObjectiveConfigReader& operator=(const ObjectiveConfigReader&) = delete;

    // False (an error; every default is kept) when the config is not a record.
    static bool IsRecord(const nlohmann::json& config, std::string_view where, std::string_view owner);

    // A finite number.
    void Read(const char* name, float& field);
    // A finite number of at least 0.
    void ReadNonNegative(const char* name, float& field);
    // A whole number.
    void Read(const char* name, int& field);
    // A template's key: a text that is not empty.
    void Read(const char* name, std::string& field);
    // Two finite numbers, [x, y].
    void Read(const char* name, glm::vec2& field);
    // The nested record, or null (an error) when missing or not a record.
    const nlohmann::json* Record(const char* name);

private:
    const nlohmann::json* Find(const char* name);
    void Error(const char* name, std::string_view why) const;

    const nlohmann::json& _record;
    std::string _where;
    std::string _owner;
    std::set<std::string, std::less<>> _known;
};

}  // namespace brevok::Gameplays::CombatObjectives
