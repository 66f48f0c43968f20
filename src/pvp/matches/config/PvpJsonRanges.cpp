/*
 * Serves both vector types through one template. The checks come before the first write, so a bad
 * pair never leaves out half changed.
 */
#include "pvp/matches/config/PvpJsonRanges.h"

namespace brevok::Pvp {

namespace {

template <class V>
void ReadPair(platform::JsonRecordReader& reader, const char* key, V& out) {
    const nlohmann::json& value = reader.Child(key);
    // A null value keeps the default without a warning from here.
    if (value.is_null()) {
        return;
    }
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        reader.Warn(std::string("'") + key + "' is not a pair of numbers; default kept");
        return;
    }
    // Converts to the component type, so [1.9, 3] read into an ivec2 gives 1 and 3.
    out.x = value[0].get<typename V::value_type>();
    out.y = value[1].get<typename V::value_type>();
}

}  // namespace

void ReadRange(platform::JsonRecordReader& reader, const char* key, glm::ivec2& out) {
    ReadPair(reader, key, out);
}

void ReadRange(platform::JsonRecordReader& reader, const char* key, glm::vec2& out) {
    ReadPair(reader, key, out);
}

}  // namespace brevok::Pvp
