// Reads the fields every tutorial starter config shares, "is_enabled" (default true),
// "starter_id" and "tutorial_id", from a starter's record; the reader logs bad values with
// their source.
#pragma once

#include "menu/tutorials/BaseTutorialStarter.h"
#include "platform/store/JsonRecordReader.h"

namespace Dravik::Tutorials {

inline void ReadStarterConfig(platform::JsonRecordReader& reader, BaseTutorialStarterConfig& config) {
    reader.Read("is_enabled", config._isEnabled);
    reader.Read("starter_id", config._starterId);
    reader.Read("tutorial_id", config._tutorialId);
}

}  // namespace Dravik::Tutorials
