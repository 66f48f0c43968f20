/*
 * Looks up members of one JSON record and remembers the names found, so that Finish can warn about
 * the rest. The JSON is held by reference and must outlive the reader.
 */
#include "economy/content/ContentReader.h"

#include "platform/core/Log.h"

namespace brevok::Content {

ContentReader::ContentReader(const nlohmann::ordered_json& json, std::string className, std::string source)
    : _json(json), _className(std::move(className)), _source(std::move(source)) {
    if (!_json.is_object()) {
        Warn("not an object; defaults kept");
    }
}

const nlohmann::ordered_json* ContentReader::Find(std::string_view name) {
    if (!_json.is_object()) {
        return nullptr;
    }
    auto member = _json.find(std::string(name));
    if (member == _json.end()) {
        return nullptr;
    }
    // Noted before Read checks the type, so an ill-typed member is not reported again as unknown.
    _read.emplace(name);
    return &*member;
}

void ContentReader::Warn(const std::string& text) const {
    platform::Log::Warning(_className, "Load", _source + ": " + text);
}

void ContentReader::Finish() {
    if (!_json.is_object()) {
        return;
    }
    for (const auto& [name, value] : _json.items()) {
        if (!_read.contains(name)) {
            Warn("unknown member '" + name + "' skipped");
        }
    }
}

}  // namespace brevok::Content
