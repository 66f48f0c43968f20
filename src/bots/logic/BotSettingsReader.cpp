/*
 * Copies typed values out of a JSON record into variables that already hold their defaults,
 * writing only when the value has the right shape. Lookups go through Find, which also notes the
 * key in _read, and the destructor compares that set with the record. A key therefore has to be
 * asked for before the reader is destroyed, or it is reported as unknown. The record is held by
 * pointer and must outlive the reader.
 */
#include "bots/logic/BotSettingsReader.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace brevok::Bots {

using nlohmann::json;

BotSettingsReader::BotSettingsReader(const json* record, std::string where)
    : _record(record), _where(std::move(where)) {
    if (_record != nullptr && !_record->is_object()) {
        platform::Log::Warning("BotSettingsReader", "Read", _where + ": must be a record; defaults kept");
        // From here a record of the wrong kind acts like an absent one, so the destructor does not
        // report its elements as unknown keys.
        _record = nullptr;
    }
}

BotSettingsReader::~BotSettingsReader() {
    if (_record == nullptr) {
        return;
    }
    for (const auto& [key, value] : _record->items()) {
        if (!_read.contains(key)) {
            platform::Log::Warning("BotSettingsReader", "Read", _where + "/" + key + ": unknown key skipped");
        }
    }
}

const json* BotSettingsReader::Find(const char* key) {
    // Noted before the presence check, so a key with a malformed value gets its own warning but
    // not a second one as unknown.
    _read.insert(key);
    if (_record == nullptr || !_record->contains(key)) {
        return nullptr;
    }
    // The contains check above is required: operator[] on a const json must not be given a missing
    // key. The pointer leads into the record, not to a copy.
    return &(*_record)[key];
}

void BotSettingsReader::Problem(const char* key, const std::string& text) const {
    platform::Log::Warning("BotSettingsReader", "Read", _where + "/" + key + ": " + text);
}

void BotSettingsReader::Float(const char* key, float& out) {
    if (const json* value = Find(key)) {
        // Whole numbers pass too, so 3 is read as 3.0.
        if (value->is_number()) {
            out = value->get<float>();
        } else {
            Problem(key, "must be a number; default kept");
        }
    }
}

void BotSettingsReader::Int(const char* key, int& out) {
    if (const json* value = Find(key)) {
        // A number written as 2.0 is a float to the library and is refused here.
        if (value->is_number_integer()) {
            out = value->get<int>();
        } else {
            Problem(key, "must be an integer; default kept");
        }
    }
}

void BotSettingsReader::IntAtMost(const char* key, int& out, int most) {
    // Starts from the default, so the cap applies to that as well. With most = 5, a value of 8
    // becomes 5 and an absent key with default 3 stays 3. There is no lower bound.
    int value = out;
    Int(key, value);
    if (value > most) {
        Problem(key, std::to_string(value) + " is above the most of " + std::to_string(most) + "; " +
                         std::to_string(most) + " used");
        value = most;
    }
    out = value;
}

void BotSettingsReader::Bool(const char* key, bool& out) {
    if (const json* value = Find(key)) {
        if (value->is_boolean()) {
            out = value->get<bool>();
        } else {
            Problem(key, "must be true or false; default kept");
        }
    }
}

void BotSettingsReader::String(const char* key, std::string& out) {
    if (const json* value = Find(key)) {
        if (value->is_string()) {
            out = value->get<std::string>();
        } else {
            Problem(key, "must be a text; default kept");
        }
    }
}

void BotSettingsReader::Range(const char* key, glm::vec2& out) {
    if (const json* value = Find(key)) {
        if (value->is_number()) {
            // A single 2 becomes {2, 2}. The order of a pair is not checked here, unlike in
            // IntRange.
            out = {value->get<float>(), value->get<float>()};
        } else if (value->is_array() && value->size() == 2 && (*value)[0].is_number() &&
                   (*value)[1].is_number()) {
            out = {(*value)[0].get<float>(), (*value)[1].get<float>()};
        } else {
            Problem(key, "must be [minimum, maximum]; default kept");
        }
    }
}

void BotSettingsReader::IntRange(const char* key, glm::ivec2& out) {
    if (const json* value = Find(key)) {
        // The shape tests come first so that get runs only on integers. [3, 3] is accepted, [4, 2]
        // and a single number are not.
        if (value->is_array() && value->size() == 2 && (*value)[0].is_number_integer() &&
            (*value)[1].is_number_integer() && (*value)[0].get<int>() <= (*value)[1].get<int>()) {
            out = {(*value)[0].get<int>(), (*value)[1].get<int>()};
        } else {
            Problem(key, "must be [minimum, maximum] integers, minimum first; default kept");
        }
    }
}

// Only the outer key is noted as read; keys inside the nested record need a reader of their own to
// be checked.
const json* BotSettingsReader::Record(const char* key) {
    const json* value = Find(key);
    if (value != nullptr && !value->is_object()) {
        Problem(key, "must be a record; defaults kept");
        return nullptr;
    }
    return value;
}

const json* BotSettingsReader::Array(const char* key) {
    const json* value = Find(key);
    if (value != nullptr && !value->is_array()) {
        Problem(key, "must be an array; defaults kept");
        return nullptr;
    }
    return value;
}

bool BotSettingsReader::TryParseCommandType(const std::string& text, ECommandType& type) {
    // Names are matched exactly against ToString, and type is left untouched on failure. A new
    // kind has to be added to this list before presets can name it.
    for (ECommandType candidate :
         {ECommandType::None, ECommandType::Wait, ECommandType::Attack_Neutral, ECommandType::Attack_Player,
          ECommandType::Attack_EnemyBot, ECommandType::Defence, ECommandType::Attack, ECommandType::All}) {
        if (ToString(candidate) == text) {
            type = candidate;
            return true;
        }
    }
    return false;
}

}  // namespace brevok::Bots
