// Reads the fields of one JSON config record in turn into typed values. A missing key keeps the
// default; a value of the wrong type keeps it too, with a warning; when the reader goes, every key
// it was not asked for is logged, so a misspelt setting is seen rather than silently ignored.
// Warnings read "<owner>->Load: <source>: ...".
#pragma once

#include <set>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace platform {

class JsonRecordReader {
public:
    JsonRecordReader(const nlohmann::json& record, std::string source, std::string owner);
    ~JsonRecordReader();
    JsonRecordReader(const JsonRecordReader&) = delete;
    JsonRecordReader& operator=(const JsonRecordReader&) = delete;

    template <class T>
    void Read(const char* key, T& out) {
        const nlohmann::json* value = Find(key);
        if (value == nullptr) {
            return;
        }
        const bool fits = std::is_same_v<T, bool>          ? value->is_boolean()
                          : std::is_same_v<T, std::string> ? value->is_string()
                                                           : value->is_number();
        if (!fits) {
            Warn(std::string("'") + key + "' has the wrong type; default kept");
            return;
        }
        out = value->get<T>();
    }
    // A number of seconds that must not be negative.
    void ReadSeconds(const char* key, double& out);
    // The nested record at key (null when there is none), counted as read.
    [[nodiscard]] const nlohmann::json& Child(const char* key);
    [[nodiscard]] const std::string& Source() const { return _source; }
    void Warn(const std::string& text) const;

private:
    const nlohmann::json* Find(const char* key);

    const nlohmann::json& _record;
    std::string _source;
    std::string _owner;
    std::set<std::string> _known;
};

}  // namespace platform
