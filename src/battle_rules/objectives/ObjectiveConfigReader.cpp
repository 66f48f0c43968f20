/*
 * Reads a JSON record field by field: each read looks its key up through Find, checks the kind of
 * value and writes the target only if the check passes, so a failed read leaves the caller's
 * default as it was. Find also notes each name asked for, and the destructor warns about the
 * record's other keys. A reader must therefore live until its last read, and the record must
 * outlive the reader, which holds only a reference.
 */
#include "battle_rules/objectives/ObjectiveConfigReader.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

// The kind is tested first because get<double> throws on a value that is not a number. Whole
// numbers pass too.
bool IsFinite(const nlohmann::json& value) {
    return value.is_number() && std::isfinite(value.get<double>());
}

}  // namespace

ObjectiveConfigReader::ObjectiveConfigReader(const nlohmann::json& record, std::string where,
                                             std::string_view owner)
    : _record(record), _where(std::move(where)), _owner(owner) {}

ObjectiveConfigReader::~ObjectiveConfigReader() {
    // Only an object has field names to compare; items() on an array would give its indexes, "0"
    // and "1", as names.
    if (!_record.is_object()) {
        return;
    }
    for (const auto& [name, value] : _record.items()) {
        if (!_known.contains(name)) {
            platform::Log::Warning(_owner, "Load", _where + ": '" + name + "' is not a field; ignored");
        }
    }
}

// Static, so it can be asked before a reader exists: on a config that is not a record, a reader
// would log each requested field as missing.
bool ObjectiveConfigReader::IsRecord(const nlohmann::json& config, std::string_view where,
                                     std::string_view owner) {
    if (config.is_object()) {
        return true;
    }
    platform::Log::Error(std::string(owner), "Load", std::string(where) + ": not a record; every default is kept");
    return false;
}

void ObjectiveConfigReader::Read(const char* name, float& field) {
    if (const nlohmann::json* value = Find(name)) {
        if (IsFinite(*value)) {
            field = value->get<float>();
        } else {
            Error(name, "is not a finite number");
        }
    }
}

void ObjectiveConfigReader::ReadNonNegative(const char* name, float& field) {
    if (const nlohmann::json* value = Find(name)) {
        if (IsFinite(*value) && value->get<double>() >= 0.0) {
            field = value->get<float>();
        } else {
            Error(name, "is not a number of at least 0");
        }
    }
}

void ObjectiveConfigReader::Read(const char* name, int& field) {
    if (const nlohmann::json* value = Find(name)) {
        // The JSON number 3 passes, while 3.0 is parsed as a float and is refused.
        if (value->is_number_integer()) {
            field = value->get<int>();
        } else {
            Error(name, "is not a whole number");
        }
    }
}

void ObjectiveConfigReader::Read(const char* name, std::string& field) {
    if (const nlohmann::json* value = Find(name)) {
        if (value->is_string() && !value->get<std::string>().empty()) {
            field = value->get<std::string>();
        } else {
            Error(name, "is not a template key");
        }
    }
}

void ObjectiveConfigReader::Read(const char* name, glm::vec2& field) {
    if (const nlohmann::json* value = Find(name)) {
        // The size is checked before the elements are touched: [1, 2] is read, [1, 2, 3] is
        // refused whole.
        if (value->is_array() && value->size() == 2 && IsFinite((*value)[0]) && IsFinite((*value)[1])) {
            field = {(*value)[0].get<float>(), (*value)[1].get<float>()};
        } else {
            Error(name, "is not a pair of numbers [x, y]");
        }
    }
}

const nlohmann::json* ObjectiveConfigReader::Record(const char* name) {
    const nlohmann::json* value = Find(name);
    // Find has already reported a missing key, so only a wrong kind is reported here.
    if (value != nullptr && !value->is_object()) {
        Error(name, "is not a record");
        return nullptr;
    }
    return value;
}

const nlohmann::json* ObjectiveConfigReader::Find(const char* name) {
    // Noted whatever the outcome, so a key with a bad value gets its error but no second message
    // as an unknown field.
    _known.insert(name);
    if (_record.is_object()) {
        if (const auto found = _record.find(name); found != _record.end()) {
            return &*found;
        }
    }
    Error(name, "is missing");
    return nullptr;
}

void ObjectiveConfigReader::Error(const char* name, std::string_view why) const {
    platform::Log::Error(_owner, "Load", _where + ": '" + name + "' " + std::string(why) + "; its default is kept");
}

}  // namespace brevok::Gameplays::CombatObjectives
