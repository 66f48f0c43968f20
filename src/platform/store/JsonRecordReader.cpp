/*
 * Looks up keys in one JSON object and remembers in _known each key asked for, so the destructor
 * can warn about the rest. The record is held by reference and must outlive the reader.
 */
#include "platform/store/JsonRecordReader.h"

#include "platform/core/Log.h"

namespace platform {

JsonRecordReader::JsonRecordReader(const nlohmann::json& record, std::string source, std::string owner)
    : _record(record), _source(std::move(source)), _owner(std::move(owner)) {
    if (!_record.is_object() && !_record.is_null()) {
        Warn("expected an object");
    }
}

JsonRecordReader::~JsonRecordReader() {
    if (!_record.is_object()) {
        return;
    }
    for (const auto& [key, value] : _record.items()) {
        if (_known.count(key) == 0) {
            Warn("unknown key '" + key + "' skipped");
        }
    }
}

void JsonRecordReader::ReadSeconds(const char* key, double& out) {
    double value = out;
    // Starts from the caller's default, so a missing or mistyped key writes the same value back.
    Read(key, value);
    if (value < 0.0) {
        Warn(std::string("'") + key + "' is negative; default kept");
        return;
    }
    out = value;
}

const nlohmann::json& JsonRecordReader::Child(const char* key) {
    // One shared null value, so the returned reference stays valid when the key is missing.
    static const nlohmann::json empty;
    const nlohmann::json* value = Find(key);
    return value != nullptr ? *value : empty;
}

void JsonRecordReader::Warn(const std::string& text) const {
    Log::Warning(_owner, "Load", _source + ": " + text);
}

const nlohmann::json* JsonRecordReader::Find(const char* key) {
    // Noted before the lookup, so a key with a wrong type is not also reported as unknown.
    _known.insert(key);
    if (!_record.is_object() || !_record.contains(key)) {
        return nullptr;
    }
    return &_record.at(key);
}

}  // namespace platform
