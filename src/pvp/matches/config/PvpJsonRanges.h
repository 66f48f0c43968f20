// Range values of the PvP config files: [x, y] arrays of two numbers; anything else keeps the
// default with a warning.
#pragma once

#include <glm/vec2.hpp>

#include "platform/store/JsonRecordReader.h"

namespace brevok::Pvp {

void ReadRange(platform::JsonRecordReader& reader, const char* key, glm::ivec2& out);
void ReadRange(platform::JsonRecordReader& reader, const char* key, glm::vec2& out);

}  // namespace brevok::Pvp
